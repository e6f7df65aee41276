/*
 * Applies change lines that carry older command names, mostly Japanese, to the runners of the main
 * data. GotChangesData finds the handler by the command in field 3 and the runner by the start
 * number in field 4, then marks the main data for a refresh. The handlers read the remaining
 * fields by position, and those that alter a runner's times or entry mostly end with CheckStatus,
 * so it runs once all values are in place. Lines with an unknown command or runner are passed
 * over, while certain numbers out of range raise an error.
 */
#include "client/data/clsOldVersionData.h"

#include <cmath>
#include <limits>
#include <optional>

#include "client/base/OrvikEntityTypes.h"
#include "client/base/basObjectId.h"
#include "client/data/RecordFreeText.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/CclsSplit.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

const QString kDidNotStartResult = QStringLiteral("DNS");
// Marks a field whose value the line leaves alone. An empty field is different: an empty penalty
// sets the penalty to 0.
const QString kUnchanged = QStringLiteral("*");
// Compared exactly, so any other text, an empty one included, reads as false.
const QString kTrue = QStringLiteral("True");
// A corrected time from this time of day on is a finish time; below it, a running time.
constexpr long long kFirstFinishSecond = 8 * 3600;

// A typed time normalised to hh:nn:ss and read as a date-time; Default when it is none.
double TimeValue(const QString& text, double defaultValue) {
  return Common::CbasGeneral::TextToDate(Common::CbasGeneral::FormatTimeText(text, true),
                                         defaultValue);
}

// A start or finish time of day: none unless above 0.
double TimeOfDayOrNone(const QString& text, double none) {
  const double time = TimeValue(text, none);
  return time > 0 ? time : none;
}

// A result text as the desks typed it, in half-width capitals.
QString HalfWidthResult(const QString& text) {
  return Common::CbasGeneral::ToHalfWidth(text, true, true, true, true, true, false);
}

// Empty when the number does not fit, which leaves the choice to the caller: runner lookups fall
// back to 0, WholeNumberOrOverflow raises.
std::optional<int32_t> RoundedNumberOf(const QString& text) {
  return Platform::Rounding::ToLongHalfEven(Common::CbasGeneral::VariantToNumber(QVariant(text)));
}

int32_t WholeNumberOrOverflow(const QString& text) {
  const auto number = RoundedNumberOf(text);
  if (!number)
    throw Platform::RuntimeError(Platform::ErrorCode::Overflow,
                                 QStringLiteral("A number out of range: ") + text);
  return *number;
}

}  // namespace

// The keys must match field 3 character for character. Some contain full-width letters, such as Ｅ
// and ＩＤ, and retyping those in half width would make the lines go unrecognised and be ignored.
clsOldVersionData::clsOldVersionData()
    : commands_{
          {QStringLiteral("計セン記録変更"), &clsOldVersionData::ResultCorrection},
          {QStringLiteral("自動計時データ"), &clsOldVersionData::AutomaticTiming},
          {QStringLiteral("手動計時データ"), &clsOldVersionData::ManualTiming},
          {QStringLiteral("欠席"), &clsOldVersionData::Absent},
          {QStringLiteral("参考記録"), &clsOldVersionData::ReferenceOnly},
          {QStringLiteral("代走"), &clsOldVersionData::Substitute},
          {QStringLiteral("Ｅカードログ"), &clsOldVersionData::CardLog},
          {QStringLiteral("スタート時刻変更"), &clsOldVersionData::StartTimeChange},
          {QStringLiteral("参加者オプションデータ"), &clsOldVersionData::CompetitorOption},
          {QStringLiteral("次走者ＩＤ"), &clsOldVersionData::NextRunner},
          {QStringLiteral("エントリー変更"), &clsOldVersionData::EntryChange},
          {QStringLiteral("中間情報"), &clsOldVersionData::Intermediate},
      } {}

// The refresh is marked only after the handler returns, so a line that raises does not request
// one.
void clsOldVersionData::GotChangesData(const Common::CclsSplit& lineData, bool) {
  if (!mainData_) return;
  const auto command = commands_.constFind(lineData.Value(3));
  if (command == commands_.cend()) return;
  clsRunnerData* runner = RunnerOfStartNumber(lineData.Value(4));
  if (!runner) return;
  (this->*command.value())(*runner, lineData);
  // The main data's refresh ranks what the line changed.
  mainData_->MarkRefreshPending();
}

// A start number that does not fit is looked up as 0; the result may be null, and the caller then
// ignores the line.
clsRunnerData* clsOldVersionData::RunnerOfStartNumber(const QString& text) const {
  return mainData_->RunnerData(basObjectId::RunnerObjectId(RoundedNumberOf(text).value_or(0)));
}

// Field 5 holds a time or a result text and field 6 the penalty, and each can be changed without
// the other.
void clsOldVersionData::ResultCorrection(clsRunnerData& runner, const Common::CclsSplit& lineData) {
  const QString resultText = lineData.Value(5);
  const QString penaltyText = lineData.Value(6);
  // NaN marks text that is no time; 0.0 could not serve, since it is itself a readable time.
  const double time = TimeValue(resultText, std::numeric_limits<double>::quiet_NaN());
  const double penalty =
      penaltyText.isEmpty() || penaltyText == kUnchanged
          ? 0.0
          : Common::CbasGeneral::TextToTime(Common::CbasGeneral::FormatTimeText(penaltyText, true),
                                            false, false, 0.0);
  if (!std::isnan(time)) {
    // Rounding to whole seconds keeps 8:00:00, a third of a day, from falling just below the
    // limit. For example, 0:45:30 gives 2730 seconds and is stored as a running time, while
    // 10:15:00 gives 36900, is at least 28800 and is stored as a finish time.
    if (std::llround(time * 86400.0) >= kFirstFinishSecond)
      runner.SetCompulsoryTime(QStringLiteral("OK"), kNoRecordTime, 0, time, 0);
    else
      runner.SetCompulsoryTime(QStringLiteral("OK"), time, 0, kNoRecordTime, 0);
  } else if (resultText != kUnchanged) {
    // A result without times, such as a disqualification.
    runner.SetCompulsoryTime(HalfWidthResult(resultText), kNoRecordTime, 0, kNoRecordTime, 0);
  }
  // With * in field 5 and a time in field 6, this is the only change to the runner.
  if (penaltyText != kUnchanged) runner.SetPenaltyTime(penalty, 0);
  runner.CheckStatus(false);
}

void clsOldVersionData::AutomaticTiming(clsRunnerData& runner, const Common::CclsSplit& lineData) {
  Timing(runner, lineData, true);
}

void clsOldVersionData::ManualTiming(clsRunnerData& runner, const Common::CclsSplit& lineData) {
  Timing(runner, lineData, false);
}

// Automatic lines fill the secondary time and manual ones the primary. A compulsory result other
// than DNS is left standing.
void clsOldVersionData::Timing(clsRunnerData& runner, const Common::CclsSplit& lineData,
                               bool automatic) {
  const QString resultText = lineData.Value(5);
  const QString result = resultText.isEmpty() ? resultText : HalfWidthResult(resultText);
  // The two kinds differ on zero: a field that reads as 0 counts as no time in an automatic line
  // but stays 0 in a manual one.
  const auto read = [automatic](const QString& text) {
    return automatic ? TimeOfDayOrNone(text, kNoRecordTime) : TimeValue(text, kNoRecordTime);
  };
  const double recordTime = read(lineData.Value(6));
  const double finishTime = read(lineData.Value(7));
  // A time shows the runner did start after all.
  if (runner.CompulsoryResult() == kDidNotStartResult)
    runner.SetCompulsoryTime(QString(), kNoRecordTime, 0, kNoRecordTime, 0);
  if (automatic)
    runner.SetSecondaryTime(result, recordTime, 0, finishTime, 0);
  else
    runner.SetPrimaryTime(result, recordTime, 0, finishTime, 0);
  runner.CheckStatus(false);
}

// Stored as a compulsory result, which Timing lifts again if a timing line for the same runner
// comes later. The order of the lines therefore matters.
void clsOldVersionData::Absent(clsRunnerData& runner, const Common::CclsSplit&) {
  runner.SetCompulsoryTime(kDidNotStartResult, kNoRecordTime, 0, kNoRecordTime, 0);
  runner.CheckStatus(false);
}

void clsOldVersionData::ReferenceOnly(clsRunnerData& runner, const Common::CclsSplit& lineData) {
  runner.setNotCompeteFlag(lineData.Value(5) == kTrue);
  runner.CheckStatus(false);
}

// The second names are emptied and the age is set to 0 because they describe the person replaced
// and would otherwise stay attached to the substitute.
void clsOldVersionData::Substitute(clsRunnerData& runner, const Common::CclsSplit& lineData) {
  runner.setNotCompeteFlag(lineData.Value(5) == kTrue);
  runner.setRunnerName1(RecordFreeText(lineData, 6));
  runner.setRunnerName2(QString());
  runner.setClubName1(RecordFreeText(lineData, 7));
  runner.setClubName2(QString());
  runner.setAge(0);
  runner.CheckStatus(false);
}

// Having an entry in the table makes the command known; the runner stays unchanged, though the
// refresh is still marked.
void clsOldVersionData::CardLog(clsRunnerData&, const Common::CclsSplit&) {}

// Text that gives no time above 0 removes the list start time.
void clsOldVersionData::StartTimeChange(clsRunnerData& runner, const Common::CclsSplit& lineData) {
  runner.setStartListStartTime(TimeOfDayOrNone(lineData.Value(5), kNoTime));
  runner.CheckStatus(false);
}

// Field 5 names the option and decides where its value is: field 6 for milliseconds, field 8 for
// the next runner. Other options are ignored.
void clsOldVersionData::CompetitorOption(clsRunnerData& runner, const Common::CclsSplit& lineData) {
  const QString option = lineData.Value(5);
  if (option == QStringLiteral("ミリ秒")) {
    // Read and checked before the runner is touched, so 1000 or a negative value raises and
    // changes nothing.
    const int32_t milliSec = WholeNumberOrOverflow(lineData.Value(6));
    if (milliSec < 0 || milliSec > 999)
      throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                   QStringLiteral("Milliseconds out of range: %1").arg(milliSec));
    // The setter takes the whole primary time, so the other four values are read back and passed
    // in again; only the finish milliseconds change.
    runner.SetPrimaryTime(runner.PrimaryResult(), runner.PrimaryRecordTime(),
                          runner.PrimaryRecordMilliSec(), runner.PrimaryFinishTime(), milliSec);
    runner.CheckStatus(false);
  } else if (option == QLatin1String("NEXT_RUNNER")) {
    LinkNextRunner(runner, lineData.Value(8));
  }
}

void clsOldVersionData::NextRunner(clsRunnerData& runner, const Common::CclsSplit& lineData) {
  LinkNextRunner(runner, lineData.Value(5));
}

// Links two legs of a relay in both directions, or ends the runner's link when the number finds
// nobody. The loop test comes before the first change, so a refused link leaves the existing ones
// intact.
void clsOldVersionData::LinkNextRunner(clsRunnerData& runner, const QString& startNumberText) {
  const clsMainData::RunnerTable& table = *mainData_->RunnerDataTable();
  // The table's own pointer object is fetched here because the link setters take that and not a
  // bare runner.
  const auto* next =
      table.Find(basObjectId::RunnerObjectId(RoundedNumberOf(startNumberText).value_or(0)));
  if (!next) {
    DetachNextRunner(runner);
    return;
  }
  // A runner's check hands on to its next leg, so a chain that came back to
  // the runner would recheck for ever: such a link is refused. The walk is
  // bounded in case earlier links already hold a loop.
  qsizetype steps = 0;
  // With legs A to B to C, linking C to A walks A, B, C, meets the runner and raises. Linking a
  // runner to itself raises at the first step. In a loop that does not contain the runner, the
  // step count passes the table size and ends the walk.
  for (const clsRunnerData* leg = next->get(); leg; leg = leg->AfterRunnerData())
    if (leg == &runner || ++steps > table.Count())
      throw Platform::RuntimeError(
          Platform::ErrorCode::InvalidArgument,
          QStringLiteral("The next runner would close a loop of legs: ") + (*next)->ObjectId());
  const auto* self = table.Find(runner.ObjectId());
  if (!self) return;
  // The runner's former next leg and the next runner's former previous leg
  // let go, so both sides of every link agree.
  if (runner.AfterRunnerData() != next->get()) DetachNextRunner(runner);
  // If 1 leads to 2 and 3 leads to 4, linking 1 to 4 has just freed 2, and this step frees 3. When
  // the former previous leg is the runner itself, the link is simply set again below.
  if (clsRunnerData* former = (*next)->BeforeRunnerData(); former && former != &runner)
    former->setAfterRunnerData(nullptr);
  // Both directions are set before the next runner is checked, so the check sees its new previous
  // leg. Its list start time goes because a later leg starts at the change-over, the rule
  // EntryChange keeps too.
  runner.setAfterRunnerData(*next);
  (*next)->setBeforeRunnerData(*self);
  (*next)->setStartListStartTime(kNoTime);
  (*next)->CheckStatus(false);
}

// Does nothing without a next leg. The follower is rechecked once it has no previous leg, and the
// runner's own link is dropped last; the runner itself is not rechecked here.
void clsOldVersionData::DetachNextRunner(clsRunnerData& runner) {
  clsRunnerData* after = runner.AfterRunnerData();
  if (!after) return;
  after->setBeforeRunnerData(nullptr);
  after->CheckStatus(false);
  runner.setAfterRunnerData(nullptr);
}

void clsOldVersionData::EntryChange(clsRunnerData& runner, const Common::CclsSplit& lineData) {
  // A later leg of a relay team starts at the change-over, whatever the line says.
  const double start =
      runner.BeforeRunnerData() ? kNoTime : TimeOfDayOrNone(lineData.Value(5), kNoTime);
  // Converted before the first setter, so an age out of range raises while the entry is still
  // unchanged.
  const int32_t age = WholeNumberOrOverflow(lineData.Value(8));
  runner.setStartListStartTime(start);
  runner.setRunnerName1(RecordFreeText(lineData, 6));
  runner.setRunnerName2(RecordFreeText(lineData, 7));
  runner.setAge(age);
  runner.setClubName1(RecordFreeText(lineData, 9));
  runner.CheckStatus(false);
}

void clsOldVersionData::Intermediate(clsRunnerData& runner, const Common::CclsSplit& lineData) {
  // The point id is the shared prefix followed by field 5; a line naming an unknown point is
  // ignored.
  const clsInterPointData* point =
      mainData_->IntermediatePointData(basObjectId::kPointPrefix + lineData.Value(5));
  if (!point) return;
  // The time is stored under the point's index, and text that is no time is stored as 0.0.
  runner.setIntermediateTime(point->PointIndex(), TimeValue(lineData.Value(6), 0.0));
}

}  // namespace OrvikClient2
