/*
 * Works out the texts of one finish list row cell by cell from the runner's present state and
 * stores nothing, so a text is as current as the runner when it is asked for.
 */
#include "controls/resultviews/FinishListRows.h"

#include "client/base/OrvikEntityTypes.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "controls/resultviews/RunnerRowCells.h"
#include "platform/DateSerial.h"

namespace OrvikClientCtrl2 {

QString FinishListRows::Cell(const OrvikClient2::clsRunnerData& runner, int cell) {
  switch (cell) {
    case 0: {
      const QString clockTime = runner.FinishTimeToString(Common::CbasGeneral::kTimePatternH, -1);
      const bool lateMark =
          !runner.LateConfirmedFlag() && runner.LatePossibilityFlag() && runner.PenaltyTime() == 0;
      return lateMark ? QStringLiteral("? ") + clockTime : clockTime;
    }
    case 1:
      return MinutesOfDay(runner);
    case 2:
      return RunnerRowCells::StartNumberCell(runner);
    case 3:
      return runner.ClassName();
    case 4:
      return runner.RunnerName();
    case 5:
      return runner.ClubName();
    case 6:
      return runner.ResultToString(-1, false);
    default:
      return QString();
  }
}

bool FinishListRows::IsListed(const OrvikClient2::clsRunnerData& runner) {
  // The time is tested besides the status, as the list is ordered by finish time and a runner
  // without one has no place in it.
  return runner.Status() == OrvikClient2::OrvikRunnerStatus::orsFinish &&
         runner.FinishTime() != OrvikClient2::kNoRecordTime;
}

QString FinishListRows::MinutesOfDay(const OrvikClient2::clsRunnerData& runner) {
  // An empty clock text stands for no finish time and is caught before the time is split into
  // parts.
  if (runner.FinishTimeToString(Common::CbasGeneral::kTimePatternH, -1).isEmpty()) return QString();
  // Only the time of day counts, also for a finish a day or more on.
  const Platform::DateSerial::DateParts parts = Platform::DateSerial::Split(runner.FinishTime());
  // Hours and minutes become one number of at least three digits: 10:23 gives 60 * 10 + 23 = 623,
  // and 00:05 gives "005". The seconds come from the runner's own formatting and are appended with
  // their colon.
  return QStringLiteral("%1").arg(60 * parts.hour + parts.minute, 3, 10, QLatin1Char('0')) +
         runner.FinishTimeToString(QStringLiteral("\\:ss"), 1);
}

}  // namespace OrvikClientCtrl2
