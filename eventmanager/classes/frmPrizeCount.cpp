/*
 * Sets up the inherited class value window with one box by handing its base three functions: one
 * reads the stored count as text, one checks what was typed and one writes the number back to the
 * record.
 */
#include "eventmanager/classes/frmPrizeCount.h"

#include "controls/shell/ControlFactory.h"
#include "eventmanager/classes/ManagerBoxRules.h"

namespace OrvikEventManager2 {

using OrvikClient2::clsManagerClass;

frmPrizeCount::frmPrizeCount(QWidget* parent)
    : ClassValueWindow(
          parent,
          {QStringLiteral("frmPrizeCount"), "RES_WINDOW_PRIZE_COUNT_SETTING", "RES_PRIZE_COUNT_MESSAGE",
           nullptr, 3, 2700, 975,
           {{QStringLiteral("txtData"), QStringLiteral("lblPattern"), "RES_WINDOW_PRIZE_COUNT", 1080, 855}}},
          {{[](const clsManagerClass& record) { return QString::number(record.PrizeCount()); },
            ManagerBoxRules::NumberText,
            [](clsManagerClass& record, const QString& text) {
              // Halves go to the even neighbour, so a typed 2.5 is stored as 2 and 3.5 as 4.
              record.setPrizeCount(ManagerBoxRules::WholeNumberOf(text));
            }}}) {}

ORVIK_REGISTER_CONTROL(frmPrizeCount)

}  // namespace OrvikEventManager2
