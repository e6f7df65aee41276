#include "eventmanager/classes/frmWinningTime.h"

#include "common/CbasGeneralTime.h"
#include "controls/shell/ControlFactory.h"
#include "eventmanager/classes/ManagerBoxRules.h"

namespace OrvikEventManager2 {

using OrvikClient2::clsManagerClass;

// An emptied box, or one that reads as no time, clears the winning time.
frmWinningTime::frmWinningTime(QWidget* parent)
    : ClassValueWindow(
          parent,
          {QStringLiteral("frmWinningTime"), "RES_WINDOW_WINNING_TIME_SETTING", "RES_WINNING_TIME_MESSAGE",
           nullptr, 3, 2700, 975,
           {{QStringLiteral("txtData"), QStringLiteral("lblPattern"), "RES_WINNING_TIME", 1080, 855}}},
          {{[](const clsManagerClass& record) {
              return record.WinningTimeToString(Common::CbasGeneral::kTimePatternH, QString());
            },
            ManagerBoxRules::DurationText,
            [](clsManagerClass& record, const QString& text) {
              record.setWinningTime(ManagerBoxRules::TimeOf(text));
            }}}) {}

ORVIK_REGISTER_CONTROL(frmWinningTime)

}  // namespace OrvikEventManager2
