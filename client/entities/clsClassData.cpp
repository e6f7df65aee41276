/*
 * Derives a class's time limit, the record time up to which its ranks are final, and the moments
 * at which places settle, and gives the texts for its settings. CalculateLimitPercentTime and
 * CalculateRankFixRecordTime store their results in members, which LimitPercentTimeFixed and the
 * text methods only read, so both must have run for those answers to be current. The settlement
 * methods instead read the result, finish and not-finish lists directly. Times are fractions of a
 * day, and special constants stand for a missing time, compared exactly because they are assigned
 * and never calculated.
 */
#include "client/entities/clsClassData.h"

#include <cmath>
#include <cstdint>

#include "client/entities/clsCourseData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Format.h"

namespace OrvikClient2 {
namespace {

constexpr double kMilliSecondsPerDay = 86400000.0;

// C++ division cuts toward zero, so a quotient with a remainder and operands of opposite sign is
// lowered by one: -7 / 2 gives -3 and becomes -4. The rounding up below relies on this.
int64_t FloorDivide(int64_t numerator, int64_t denominator) {
  const int64_t quotient = numerator / denominator;
  return (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) ? quotient - 1
                                                                                : quotient;
}

int64_t ToMilliSeconds(double days) {
  return std::llround(days * kMilliSecondsPerDay);
}

}  // namespace

void clsClassData::setClassName(const QString& name) {
  className_ = name;
  objectId_ = QStringLiteral("CLASS_") + name;
  defaultFileName_ = Common::basCommonFunction::NameToFileName(name);
}

QString clsClassData::QualifyCountToString(const QString& noneExpression) const {
  return qualifyCount_ == 0 ? noneExpression : QString::number(qualifyCount_);
}

QString clsClassData::LimitPercentToString(const QString& formatExpression,
                                           const QString& noLimitExpression) const {
  return limitPercent_ == 0 ? noLimitExpression
                            : Platform::Format::Value(limitPercent_, formatExpression);
}

QString clsClassData::LimitTimeToString(const QString& formatExpression,
                                        const QString& noLimitExpression) const {
  if (limitTime_ == kNoTime) return noLimitExpression;
  return Common::CbasGeneral::FormatTimeOverDay(limitTime_, formatExpression);
}

QString clsClassData::FinishTimeLimitToString(const QString& formatExpression,
                                              const QString& noFinishLimitExpression) const {
  if (finishTimeLimit_ == kNoTime) return noFinishLimitExpression;
  return Common::CbasGeneral::FormatTimeOverDay(finishTimeLimit_, formatExpression);
}

QString clsClassData::WinningTimeToString(const QString& formatExpression,
                                          const QString& noWinningExpression) const {
  // Here 0 marks the time as not set, unlike the limits above, which use kNoTime.
  if (winningTime_ == 0.0) return noWinningExpression;
  return Common::CbasGeneral::FormatTimeOverDay(winningTime_, formatExpression);
}

QString clsClassData::FileName() const {
  return givenFileName_.isEmpty() ? defaultFileName_ : givenFileName_;
}

void clsClassData::setGivenFileName(const QString& fileName) {
  // Only the given name is made safe here. When the result is empty, FileName falls back to the
  // name derived from the class name.
  givenFileName_ = Common::CbasGeneral::ToSafeFileName(fileName);
}

QString clsClassData::CourseName() const {
  const clsCourseData* course = CourseData();
  return course ? course->CourseName() : QString();
}

QString clsClassData::RankFixRecordTimeTypeToString() const {
  if (rankFixRecordTime_ == kNoTime) return QStringLiteral("all");
  if (rankFixRecordTime_ == kNoRecordTime) return QStringLiteral("none");
  return QStringLiteral("normal");
}

QString clsClassData::LimitPercentTimeToString(const QString& formatExpression,
                                               const QString& noLimitExpression) const {
  if (limitPercentTime_ == kNoTime) return noLimitExpression;
  return Platform::Format::Value(limitPercentTime_, formatExpression);
}

// The class keeps ownership of the list; the caller gets a plain pointer, null when the point is
// not in this class.
clsInterTimeList* clsClassData::IntermediateTimeList(const QString& pointObjectId) const {
  const auto* list = interTimeLists_.Find(pointObjectId);
  return list ? list->get() : nullptr;
}

clsInterTimeList* clsClassData::IntermediateTimeList(int position) const {
  // Positions count from 1.
  if (position < 1 || position > interTimeLists_.Count()) return nullptr;
  return interTimeLists_.Item(position).get();
}

// The point must not be null, since its object id becomes the key under which the list is found
// again.
void clsClassData::AddInterPoint(int orderIndex, const std::shared_ptr<clsInterPointData>& point) {
  auto list = std::make_unique<clsInterTimeList>();
  list->setIntermediatePointData(point);
  list->setIntermediateOrderIndex(orderIndex);
  list->Init();
  interTimeLists_.Add(std::move(list), point->ObjectId());
}

QString clsClassData::OptionValue(const QString& fieldName) const {
  const QString* value = optionValues_.Find(fieldName);
  return value ? *value : QString();
}

// Without a winner a set percentage is not known yet, although the limit then
// reads as none.
bool clsClassData::LimitPercentTimeFixed() const {
  const bool noWinner = firstPlaceRecordTime_ == kNoRecordTime;
  if (limitPercentTime_ == kNoTime && (limitPercent_ == 0 || !noWinner)) return true;
  if (noWinner) return false;
  // Nobody who counts is still out, so the winner's time can no longer be beaten.
  if (rankFixRecordTime_ == kNoTime) return true;
  // Everyone still competing has been out at least rankFixRecordTime_. With a winner at 35 minutes
  // and the last starter out for 40, nobody can lower the winner's time. The value kNoRecordTime
  // is below any real record time and so gives false.
  return firstPlaceRecordTime_ <= rankFixRecordTime_;
}

void clsClassData::CalculateLimitPercentTime() {
  // While the flag is off, the winner's time and the limit keep their earlier values.
  if (!resultListRefreshed_) return;
  // The ranking is refreshed before the first place is read, so the limit follows the current
  // winner.
  resultList_.RefreshClassRank();
  const clsRunnerData* winner = resultList_.FirstPlace();
  if (winner == nullptr) {
    firstPlaceRecordTime_ = kNoRecordTime;
    limitPercentTime_ = kNoTime;
    return;
  }
  firstPlaceRecordTime_ = winner->RecordTime();
  limitPercentTime_ = limitPercent_ == 0 ? kNoTime : RoundedLimitPercentTime();
}

// The quotient of the limit by the unit is taken on whole milliseconds, so a
// limit that is an exact multiple of the unit is never moved by the inexact
// form of day fractions.
double clsClassData::RoundedLimitPercentTime() const {
  const double unrounded = limitPercent_ * firstPlaceRecordTime_ / 100.0;
  const int64_t unit = ToMilliSeconds(limitRoundUnit_);
  // A unit of 0, or one that rounds to 0 milliseconds, means no rounding and would otherwise be a
  // division by zero.
  if (unit == 0) return unrounded;
  // Both sides carry the factor 100 of the percentage, which keeps the quotient exact. With 150
  // percent, a winner at 40:10 (2,410,000 ms) and a unit of one minute, it is 361,500,000 /
  // 6,000,000 = 60.25 units: 60 when rounded off or down, 61 when rounded up.
  const int64_t numerator = limitPercent_ * ToMilliSeconds(firstPlaceRecordTime_);  // 100 x ms
  const int64_t denominator = 100 * unit;
  switch (limitRoundType_) {
    case ortRoundOff:
      // Adding half a unit before the floor rounds halves up; doubling both sides keeps that half
      // a whole number.
      return static_cast<double>(FloorDivide(2 * numerator + denominator, 2 * denominator)) *
             limitRoundUnit_;
    case ortRoundDown:
      return static_cast<double>(FloorDivide(numerator, denominator)) * limitRoundUnit_;
    case ortRoundUp:
      // The negated floor of the negated value is the ceiling, so an exact multiple stays as it
      // is.
      return static_cast<double>(-FloorDivide(-numerator, denominator)) * limitRoundUnit_;
    default:
      return unrounded;
  }
}

void clsClassData::CalculateRankFixRecordTime(double baseTime) {
  // Tested before the course, so once nobody is out all ranks are final even where legs without
  // timing are allowed.
  if (notFinishList_.Count() == 0) {
    rankFixRecordTime_ = kNoTime;
    return;
  }
  const clsCourseData* course = CourseData();
  // With an untimed leg the time since the start is no lower bound for a runner's record time, so
  // no rank can be fixed while someone is out.
  if (course && course->AllowNoTimingLeg()) {
    rankFixRecordTime_ = kNoRecordTime;
    return;
  }
  const clsRunnerData* lastOut = notFinishList_.LastCompetingRunner();
  if (lastOut == nullptr) {
    rankFixRecordTime_ = kNoTime;
    return;
  }
  const double elapsed = baseTime - lastOut->StartTime();
  // A last start at 10:30 and a base time of 11:10 give 40 minutes: record times up to that are
  // final. A last start not yet passed fixes nothing.
  rankFixRecordTime_ = elapsed > 0 ? elapsed : kNoRecordTime;
}

void clsClassData::RefreshIntermediateTimeRanks() {
  if (!interTimeListRefreshed_) return;
  for (const auto& list : interTimeLists_) {
    // The class flag opens the pass; each list's own flag then limits the work to rankings that
    // need it.
    if (list->NeedRefreshRankFlag()) list->RefreshRank();
  }
}

double clsClassData::WinnerSettlementTime() const {
  // The codes are negative so that they cannot be taken for a time of day.
  constexpr double kNoWinner = -1.0, kNotKnown = -2.0, kSettled = -3.0;
  const clsRunnerData* winner = resultList_.FirstPlace();
  const int runnersOut = notFinishList_.Count();
  if (winner == nullptr) return runnersOut == 0 ? kNoWinner : kNotKnown;
  if (runnersOut == 0 || winner->RankFixFlag()) return kSettled;
  const double lastStart = notFinishList_.RunnerData(runnersOut)->StartTime();
  // The last starter reaches the winner's time at this moment: a last start at 11:00 and a winner
  // at 35 minutes give 11:35.
  return lastStart == kNoTime ? kNotKnown : lastStart + winner->RecordTime();
}

double clsClassData::RankSettlementTime(int rankIndex) const {
  constexpr double kNotKnown = -2.0, kSettled = -3.0;
  const int runnersOut = notFinishList_.Count();
  // With nobody out every place is settled, even one beyond the end of the result list.
  if (runnersOut == 0) return kSettled;
  // This also guards the lookup below, which needs an entry at rankIndex, counted from 1.
  if (finishList_.Count() < rankIndex || resultList_.Count() < rankIndex) return kNotKnown;
  const clsRunnerData* runner = resultList_.RunnerData(rankIndex);
  // A disqualified runner's time holds no place, so it cannot tell when the place settles.
  if (runner->DisqualifyFlag()) return kNotKnown;
  if (runner->RankFixFlag()) return kSettled;
  const double lastStart = notFinishList_.RunnerData(runnersOut)->StartTime();
  return lastStart == kNoTime ? kNotKnown : lastStart + runner->RecordTime();
}

}  // namespace OrvikClient2
