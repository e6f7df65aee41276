/*
 * Hands the inherited class value window one box with its read, check and write functions, where a
 * stored 0 and an empty box stand for each other.
 */
#include "eventmanager/classes/frmQualifyCount.h"

#include "controls/shell/ControlFactory.h"
#include "eventmanager/classes/ManagerBoxRules.h"

namespace OrvikEventManager2 {

using OrvikClient2::clsManagerClass;

frmQualifyCount::frmQualifyCount(QWidget* parent)
    : ClassValueWindow(
          parent,
          {QStringLiteral("frmQualifyCount"), "RES_WINDOW_QUALIFY_COUNT_SETTING",
           "RES_QUALIFY_COUNT_MESSAGE", nullptr, 3, 2700, 975,
           {{QStringLiteral("txtData"), QStringLiteral("lblPattern"), "RES_WINDOW_QUALIFY_COUNT", 1080,
             855}}},
          {{[](const clsManagerClass& record) {
              // A 0 has to become an empty text here, unlike in the prize count window, which
              // shows it as "0".
              return record.QualifyCount() == 0 ? QString() : QString::number(record.QualifyCount());
            },
            ManagerBoxRules::NumberText,
            [](clsManagerClass& record, const QString& text) {
              // An emptied box has to arrive as 0, which the reading function above turns into an
              // empty box again.
              record.setQualifyCount(ManagerBoxRules::WholeNumberOf(text));
            }}}) {}

ORVIK_REGISTER_CONTROL(frmQualifyCount)

}  // namespace OrvikEventManager2
