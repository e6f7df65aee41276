/*
 * Moves the start times of a group of competitors by a common amount. The entry functions turn
 * typed text into times, Candidates gathers the competitors whose start lies in a range, Refusal
 * checks them all, and Stock records the new times. Stock checks nothing itself, so Refusal must
 * have returned nullopt for the same candidates and amount first. Times and amounts are fractions
 * of a day: 0.0625 is one hour and a half.
 */
#include "controls/setup/RunnerStartMove.h"

#include <cmath>

#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsLockData.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"
#include "platform/DateText.h"
#include "platform/NumberText.h"

namespace OrvikClientCtrl2::RunnerStartMove {

namespace {

using Common::CbasGeneral::kNoTime;

constexpr double kStartMoveLastHours = 2.0;
constexpr double kStartMoveLastMinutes = 999.0;
constexpr double kStartMoveHoursPerDay = 24.0;
constexpr double kStartMoveMinutesPerDay = 1440.0;

QString StartMoveTimeText(double time) {
  return Common::CbasGeneral::FormatTimeOverDay(time, Common::CbasGeneral::kTimePatternH);
}

// The start number in brackets and the name, as the refusals name a competitor.
QString StartMoveRunnerText(const OrvikClient2::clsRunnerData& runner) {
  return runner.StartNumberToString(QStringLiteral("(000)")) + QLatin1Char(' ') +
         runner.RunnerName();
}

QString StartMoveRefusal(const char* key, const OrvikClient2::clsRunnerData& runner) {
  return Common::basCommonFunction::GetResourceText(key) + QLatin1Char('\n') +
         StartMoveRunnerText(runner);
}

// The replay refuses a time beyond ten days, and ten days means no start.
bool StartMoveTimeAccepted(double time) {
  // The upper limit is excluded because a sum of exactly ten days would read as no start.
  return time >= 0 && time < kNoTime;
}

}  // namespace

std::optional<QString> RangeEntry(const QString& text) {
  // An empty entry is accepted as it is; nullopt is kept for text that gives no time.
  if (text.isEmpty()) return text;
  const QString normalised =
      Common::CbasGeneral::FormatTimeText(text, false, Common::CbasGeneral::kTimePatternH);
  if (!Platform::DateText::IsDate(normalised)) return std::nullopt;
  return normalised;
}

std::optional<QString> AmountEntry(const QString& text) {
  if (text.isEmpty()) return text;
  const std::optional<double> number =
      Platform::NumberText::ToNumber(Common::CbasGeneral::ToHalfWidth(text));
  if (number && *number < 0) return std::nullopt;
  // Fractions are cut off before the unit is chosen, so 2.9 counts as 2 and means two hours.
  const double whole = number ? std::floor(*number) : 0;
  // Small numbers are hours and larger ones minutes: "2" gives 2 / 24 of a day, two hours, while
  // "3" gives 3 / 1440, three minutes, and "90" an hour and a half. From 1000 on, the text is read
  // as a time like a range entry.
  if (number && whole <= kStartMoveLastHours)
    return StartMoveTimeText(whole / kStartMoveHoursPerDay);
  if (number && whole <= kStartMoveLastMinutes)
    return StartMoveTimeText(whole / kStartMoveMinutesPerDay);
  return RangeEntry(text);
}

QString FinalEntry(const QString& text) {
  if (text.isEmpty()) return text;
  return Common::CbasGeneral::FormatTimeText(text, false, Common::CbasGeneral::kTimePatternHH);
}

double EntryTime(const QString& finalText) {
  return Common::CbasGeneral::TextToDate(finalText, -1.0);
}

QStringList AllClassIds(const OrvikClient2::clsMainData& mainData) {
  QStringList ids;
  for (const auto& classData : *mainData.ClassDataTable()) ids << classData->ObjectId();
  return ids;
}

QList<OrvikClient2::clsRunnerData*> Candidates(const OrvikClient2::clsMainData& mainData,
                                               const QStringList& classIds, bool withoutClass,
                                               double from, double to) {
  QList<OrvikClient2::clsRunnerData*> taken;
  const auto take = [&](OrvikClient2::clsRunnerData* runner) {
    const double start = runner->StartListStartTime();
    // Both ends of the range count. The test for no start stands apart, since a range reaching ten
    // days would otherwise take in competitors without one.
    if (start != kNoTime && start >= from && start <= to) taken << runner;
  };
  for (const QString& classId : classIds) {
    const OrvikClient2::clsClassData* classData = mainData.ClassData(classId);
    // An identity that no longer leads to a class is passed over.
    if (classData == nullptr) continue;
    const OrvikClient2::clsStartList& startList = classData->StartList();
    for (int index = 1; index <= startList.Count(); ++index) take(startList.RunnerData(index));
  }
  // Competitors without a class are searched for in the full table, and those with a class are
  // skipped there, as they come in through the start lists. The result keeps class order first,
  // then table order.
  if (withoutClass)
    for (const auto& runner : *mainData.RunnerDataTable())
      if (runner->ClassData() == nullptr) take(runner.get());
  return taken;
}

std::optional<QString> Refusal(const QList<OrvikClient2::clsRunnerData*>& candidates,
                               const OrvikClient2::clsLockData& locks, double amount) {
  // Locks are checked for the whole group before any time, so a locked last competitor is reported
  // ahead of an earlier one whose time would not fit.
  for (const OrvikClient2::clsRunnerData* runner : candidates)
    if (locks.IsLocked(runner->ObjectId()))
      return StartMoveRefusal("RES_WINDOW_LOCK_FAILED", *runner);
  for (const OrvikClient2::clsRunnerData* runner : candidates)
    if (!StartMoveTimeAccepted(runner->StartListStartTime() + amount))
      return StartMoveRefusal("RES_START_MOVE_OUT_OF_RANGE", *runner);
  return std::nullopt;
}

void Stock(const QList<OrvikClient2::clsRunnerData*>& candidates, double amount,
           OrvikClient2::clsOperationData& log, OrvikClient2::clsChangesData& journal) {
  for (const OrvikClient2::clsRunnerData* runner : candidates) {
    // The new time is worked out once, so the log and the journal receive the same value.
    const double newTime = runner->StartListStartTime() + amount;
    log.AddChangeStartTimeLog(*runner, newTime);
    journal.AddRunnerStartListStartTimeEdit(runner->ObjectId(), newTime, 0);
  }
}

}  // namespace OrvikClientCtrl2::RunnerStartMove
