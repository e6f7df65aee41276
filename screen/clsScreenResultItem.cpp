/*
 * Makes the line of one runner for finish, score and intermediate pages, and carries it between
 * nodes as delimited text. Each of the three setters first copies the names through CopyNames,
 * then sets rank, result and time behind. The helpers at the top work out the gap to the leader in
 * days, and TimeBehindText turns it into signed text.
 */
#include "screen/clsScreenResultItem.h"

#include "client/entities/clsClassData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsInterTimeList.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsScoreRunnerData.h"
#include "common/CbasGeneralText.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionTextForms.h"
#include "screen/ScreenLineText.h"

namespace OrvikScreen2 {

namespace {
// Marks a missing time; it has to be ruled out before subtracting, or it would pass for a real
// value.
constexpr double kNoTime = -1;
// One second as a fraction of a day, 1/86400.
constexpr double kOneSecond = 0.000011574074074074073;

QString WithoutZeroHour(const QString& text) {
  return Common::CbasGeneral::CutLeft(text, 2, QStringLiteral("0:"));
}

// A disqualified runner may still have a recorded time, but it counts for no gap.
bool HasResultTime(const OrvikClient2::clsRunnerData& runner) {
  return !runner.DisqualifyFlag() && runner.RecordTime() != kNoTime;
}

// Empty when the runner has no class, the class has no leader, or either of the two has no valid
// time.
QString FinishTimeBehind(const OrvikClient2::clsRunnerData& runner) {
  const OrvikClient2::clsClassData* classData = runner.ClassData();
  if (!HasResultTime(runner) || classData == nullptr) return QString();
  const OrvikClient2::clsRunnerData* leader = classData->ResultList().FirstPlace();
  if (leader == nullptr || !HasResultTime(*leader)) return QString();
  double difference = runner.RecordTime() - leader->RecordTime();
  // Milliseconds are kept apart from RecordTime, so a second is borrowed when the runner's are
  // lower. Leader 1800 s and 800 ms, runner 1805 s and 300 ms: the difference of 5 s becomes 4,
  // the full seconds of the true 4.5.
  if (runner.RecordMilliSec() - leader->RecordMilliSec() < 0) difference -= kOneSecond;
  return TimeBehindText(difference);
}

QString PointTimeBehind(const OrvikClient2::clsInterPointData& point,
                        const OrvikClient2::clsRunnerData& runner) {
  const int pointIndex = point.PointIndex();
  const OrvikClient2::clsClassData* classData = runner.ClassData();
  if (runner.IntermediateRecordTime(pointIndex) == kNoTime || classData == nullptr) return QString();
  const OrvikClient2::clsInterTimeList* list = classData->IntermediateTimeList(point.ObjectId());
  // The list counts from 1, so its first runner exists only when the count is not zero.
  if (list == nullptr || list->Count() == 0) return QString();
  const double leaderTime = list->RunnerData(1)->IntermediateRecordTime(pointIndex);
  if (leaderTime == kNoTime) return QString();
  return TimeBehindText(runner.IntermediateRecordTime(pointIndex) - leaderTime);
}
}  // namespace

// The leader's own difference is 0 and gives no text. The sign is set apart from the absolute
// value, and trimming keeps padding from coming between the two.
QString TimeBehindText(double differenceInDays) {
  if (differenceInDays == 0) return QString();
  const QString sign = differenceInDays > 0 ? QStringLiteral("+") : QStringLiteral("-");
  return sign + Common::basCommonFunction::FormatLapTime(std::abs(differenceInDays), true).trimmed();
}

// Leaves rank, result and time behind to the caller. Colour and emphasis are reset, so
// highlighting a line must come after its setter.
void clsScreenResultItem::CopyNames(const OrvikClient2::clsRunnerData& runner) {
  RunnerObjectId = runner.ObjectId();
  RunnerName = runner.RunnerName();
  RunnerName1 = runner.RunnerName1();
  RunnerName2 = runner.RunnerName2();
  ClubName = runner.ClubName();
  ClubName1 = runner.ClubName1();
  ClubName2 = runner.ClubName2();
  CountryName = runner.CountryName();
  CountryName1 = runner.CountryName1();
  CountryName2 = runner.CountryName2();
  Memo = runner.Memo();
  ForeColor = kWhite;
  StrongFlag = false;
}

void clsScreenResultItem::setRunnerDataObject(const OrvikClient2::clsRunnerData& runner) {
  CopyNames(runner);
  RankToString = runner.RankToString();
  ResultToString = WithoutZeroHour(runner.ResultToString(-1, false));
  TopDiff = FinishTimeBehind(runner);
}

void clsScreenResultItem::setScoreRunnerDataObject(
    const OrvikClient2::clsScoreRunnerData& scoreRunner) {
  // Without a runner object the names stay as they were, empty on a new line, while rank and
  // result are still set.
  if (const OrvikClient2::clsRunnerData* runner = scoreRunner.RunnerDataObject())
    CopyNames(*runner);
  RankToString = scoreRunner.RankToString();
  ResultToString = scoreRunner.Result();
  TopDiff.clear();
}

void clsScreenResultItem::setRunnerDataObjectForInter(const OrvikClient2::clsInterPointData& point,
                                                      const OrvikClient2::clsRunnerData& runner) {
  CopyNames(runner);
  RankToString = runner.IntermediateRankToString(point.PointIndex());
  ResultToString = WithoutZeroHour(runner.IntermediateRecordTimeToString(point.PointIndex()));
  TopDiff = PointTimeBehind(point, runner);
}

// Sixteen fields whose order is the contract with setSerializedExpression. The time behind must
// stay last, as the reader treats it as optional.
QString clsScreenResultItem::SerializedExpression() const {
  return QStringList{RunnerObjectId, RunnerName1,   RunnerName2,
                     RunnerName,     ClubName1,     ClubName2,
                     ClubName,       CountryName1,  CountryName2,
                     CountryName,    RankToString,  ResultToString,
                     Memo,           QString::number(ForeColor), ScreenLineText::FlagText(StrongFlag),
                     TopDiff}
      .join(Common::DelimiterTokens::kResultScreenFieldDelimiter);
}

// The first fifteen fields are required. Members are written while reading, so a false result may
// leave the line partly changed.
bool clsScreenResultItem::setSerializedExpression(const QString& text) {
  ScreenLineText::FieldReader reader(text);
  reader.Text(RunnerObjectId).Text(RunnerName1).Text(RunnerName2).Text(RunnerName);
  reader.Text(ClubName1).Text(ClubName2).Text(ClubName);
  reader.Text(CountryName1).Text(CountryName2).Text(CountryName);
  reader.Text(RankToString).Text(ResultToString).Text(Memo).Number(ForeColor).Flag(StrongFlag);
  if (!reader.Ok()) return false;
  // The older line text ends before the time behind the leader.
  if (reader.Count() > 15) reader.Text(TopDiff);
  else TopDiff.clear();
  return reader.Ok();
}

}  // namespace OrvikScreen2
