/*
 * Turns the typed result and penalty into values, shows what they would give, and stocks log lines
 * and records for what differs from the runner. Times are fractions of a day with the milliseconds
 * kept apart, and -1.0 marks a record or finish time that was not given. Read comes first; its
 * values feed Preview, StockLogLines and StockChanges, and the last two must see the runner before
 * the new values reach it.
 */
#include "controls/edit/clsRunnerResultInput.h"

#include <QtMath>

#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionTextForms.h"
#include "controls/edit/SameTime.h"

namespace OrvikClientCtrl2 {

namespace {

// A quarter of a day: 6 / 24 = 0.25.
constexpr double kSixHours = 0.25;
// The last second of a day as typed without separators.
constexpr double kLastSecondNumber = 235959;
constexpr int kTypedNumberLength = 6;

}  // namespace

RunnerResultValues clsRunnerResultInput::Read(const QString& resultInput,
                                              const QString& penaltyInput,
                                              OrvikParseTime parseTime, bool enlarge) {
  RunnerResultValues values;
  const QString trimmed = resultInput.trimmed();
  // The converted text serves the "OK" test even without `enlarge`; other text then keeps the form
  // it was typed in, apart from the trimming.
  const QString upper =
      Common::CbasGeneral::ToHalfWidth(trimmed, true, true, true, true, true, false);
  if (upper == QLatin1String("OK"))
    values.Result = upper;
  else
    values.Result = enlarge ? upper : trimmed;
  double time = 0;
  int32_t milliSec = 0;
  if (Common::basCommonFunction::ParseTimeWithFraction(values.Result, time, milliSec)) {
    values.Result = QStringLiteral("OK");
    // Just one of the two times is filled and the other stays at -1.0. With optAuto, 5:30:00 is
    // about 0.229 and becomes a record time, while 6:00:00 is exactly 0.25 and becomes a finish
    // time.
    const bool isRecord =
        parseTime == optRecordTime || (parseTime == optAuto && time < kSixHours);
    (isRecord ? values.RecordTime : values.FinishTime) = time;
    (isRecord ? values.RecordMilliSec : values.FinishMilliSec) = milliSec;
  }
  // `time` and `milliSec` are reused but read only after a successful parse, so the result's time
  // cannot slip into the penalty; an unreadable penalty stays 0.
  if (Common::basCommonFunction::ParseTimeWithFraction(penaltyInput, time, milliSec)) {
    values.PenaltyTime = time;
    values.PenaltyMilliSec = milliSec;
  }
  return values;
}

QString clsRunnerResultInput::Preview(const OrvikClient2::clsRunnerData& runner,
                                      const RunnerResultValues& values) {
  return runner.NewResultExpression(values.Result, values.RecordTime, values.RecordMilliSec,
                                    values.FinishTime, values.FinishMilliSec, values.PenaltyTime,
                                    values.PenaltyMilliSec);
}

QString clsRunnerResultInput::ManualResultText(const OrvikClient2::clsRunnerData& runner,
                                               int milliSecOrder) {
  using Common::CbasGeneral::kTimePatternH;
  const QString result = runner.CompulsoryResult();
  // Read stores a typed time as "OK" plus the time, so "OK" alone would hide what was typed; the
  // times are tried first and "OK" is the last resort.
  if (!result.isEmpty() && result != QLatin1String("OK")) return result;
  const QString recordTime = runner.CompulsoryRecordTimeToString(kTimePatternH, milliSecOrder);
  if (!recordTime.isEmpty()) return recordTime;
  const QString finishTime = runner.CompulsoryFinishTimeToString(kTimePatternH, milliSecOrder);
  if (!finishTime.isEmpty()) return finishTime;
  return result;
}

// A penalty of six hours or less, such as 0:05:00, gives no notice; a larger one is taken as a
// time of day. With a start of 10:00:00, 10:30:00 gives "(+0:30:00)" and 9:59:00 gives
// "(-0:01:00)".
QString clsRunnerResultInput::PenaltyNotice(const QString& penaltyInput,
                                            const OrvikClient2::clsRunnerData* runner) {
  double time = 0;
  int32_t milliSec = 0;
  if (runner == nullptr ||
      !Common::basCommonFunction::ParseTimeWithFraction(penaltyInput, time, milliSec) ||
      time <= kSixHours)
    return QString();
  // Rounding to whole seconds absorbs the small errors of subtracting day fractions, so equal
  // times give exactly 0 below.
  const int seconds = Common::CbasGeneral::RoundHalfUp(
      (time - runner->StartListStartTime()) / Common::CbasGeneral::kOneSecond);
  if (seconds == 0) return QString();
  const QString distance = Common::CbasGeneral::FormatTimeOverDay(
      qAbs(seconds) * Common::CbasGeneral::kOneSecond, Common::CbasGeneral::kTimePatternH);
  return (seconds > 0 ? QStringLiteral("(+") : QStringLiteral("(-")) + distance +
         QLatin1Char(')');
}

bool clsRunnerResultInput::CutLongNumber(QString& input) {
  const QString typed = Common::CbasGeneral::ToHalfWidth(input.trimmed());
  // Six characters or fewer are left alone even beyond the last second, so 245959 stays.
  if (typed.size() <= kTypedNumberLength) return false;
  bool numeric = false;
  const double value = typed.toDouble(&numeric);
  // Length alone does not decide: 1234567 is cut to 123456, but 0012345 is only 12345 and stays,
  // and 12:34:56 is no plain number and stays too.
  if (!numeric || qAbs(static_cast<double>(qRound64(value))) <= kLastSecondNumber) return false;
  input = typed.left(kTypedNumberLength);
  return true;
}

bool clsRunnerResultInput::ResultChanged(const OrvikClient2::clsRunnerData& runner,
                                         const RunnerResultValues& values) {
  // The times are doubles and go through SameTime, while the whole milliseconds are compared
  // directly. The penalty counts as part of the result, so a new penalty alone gives a log line
  // and a record.
  return values.Result != runner.CompulsoryResult() ||
         !SameTime(values.RecordTime, runner.CompulsoryRecordTime()) ||
         values.RecordMilliSec != runner.CompulsoryRecordMilliSec() ||
         !SameTime(values.FinishTime, runner.CompulsoryFinishTime()) ||
         values.FinishMilliSec != runner.CompulsoryFinishMilliSec() ||
         !SameTime(values.PenaltyTime, runner.PenaltyTime()) ||
         values.PenaltyMilliSec != runner.PenaltyMilliSec();
}

void clsRunnerResultInput::StockLogLines(OrvikClient2::clsOperationData& log,
                                         const OrvikClient2::clsRunnerData& runner,
                                         const RunnerResultValues& values,
                                         const RunnerResultFlags& flags,
                                         const QString& newResultText) {
  if (ResultChanged(runner, values)) log.AddChangeResultLog(runner, newResultText);
  if (flags.NotCompete != runner.NotCompeteFlag())
    log.AddChangeNotCompeteLog(runner, flags.NotCompete);
  if (flags.SubstitutionEntry != runner.SubstitutionEntryFlag())
    log.AddChangeSubstitutionEntryLog(runner, flags.SubstitutionEntry);
  if (flags.OpenEntry != runner.OpenEntryFlag())
    log.AddChangeOpenEntryLog(runner, flags.OpenEntry);
}

// The late confirmation has no log line.
void clsRunnerResultInput::StockChanges(OrvikClient2::clsChangesData& journal,
                                        const QString& objectId,
                                        const OrvikClient2::clsRunnerData& runner,
                                        const RunnerResultValues& values,
                                        const RunnerResultFlags& flags) {
  // One record carries result, times and penalty together, so the items that did not change are
  // sent along with it.
  if (ResultChanged(runner, values))
    journal.AddCompulsoryResultEdit(objectId, values.Result, values.RecordTime,
                                    values.RecordMilliSec, values.FinishTime,
                                    values.FinishMilliSec, values.PenaltyTime,
                                    values.PenaltyMilliSec);
  if (flags.NotCompete != runner.NotCompeteFlag())
    journal.AddRunnerNotCompeteEdit(objectId, flags.NotCompete);
  if (flags.SubstitutionEntry != runner.SubstitutionEntryFlag())
    journal.AddRunnerSubstitutionEntryFlagEdit(objectId, flags.SubstitutionEntry);
  if (flags.OpenEntry != runner.OpenEntryFlag())
    journal.AddRunnerOpenEntryFlagEdit(objectId, flags.OpenEntry);
  if (flags.LateConfirmed != runner.LateConfirmedFlag())
    journal.AddRunnerLateConfirm(objectId, flags.LateConfirmed);
}

}  // namespace OrvikClientCtrl2
