#include "client/entities/SIModifiedTimes.h"

#include <cmath>
#include <optional>

#include "client/base/OrvikEntityTypes.h"
#include "client/base/clsSICardData.h"
#include "client/entities/clsRunnerData.h"

namespace OrvikClient2 {

namespace {

constexpr double kHalfDay = 0.5;
constexpr double kHour = 1.0 / 24.0;
// Times compared for "at least" allow for the rounding of times built from
// hours, minutes and seconds; far below a millisecond.
constexpr double kTolerance = 1e-9;

bool AtLeast(double value, double bound) { return value >= bound - kTolerance; }

// The time of day modulo 12 hours; no time stays no time.
double BelowNoon(double time) {
  if (time < kHalfDay) return time;
  return time - std::floor(time / kHalfDay) * kHalfDay;
}

// The fewest half-days to add to `time` so that it is no longer 2 hours or
// more before `reference` (computed, not counted, so any reference ends).
double HalfDaysToReach(double reference, double time) {
  const double gap = reference - time - 2 * kHour;
  if (!AtLeast(gap, 0)) return 0;
  return (std::floor((gap + kTolerance) / kHalfDay) + 1) * kHalfDay;
}

// The check time moved by half-days into (reference - 11 h, reference + 1 h].
double CheckTimeNearReference(double reference, double check) {
  if (reference < check) {
    const double over = check - reference - kHour;
    if (over <= kTolerance) return check;
    return check - std::ceil((over - kTolerance) / kHalfDay) * kHalfDay;
  }
  const double under = reference - check - 11 * kHour;
  if (!AtLeast(under, 0)) return check;
  return check + (std::floor((under + kTolerance) / kHalfDay) + 1) * kHalfDay;
}

// The start reference of a 12-hour card: the runner's start, else the
// card's start placed from 5:00 to before 17:00; none without either.
std::optional<double> StartReference(const clsSICardData& card, const clsRunnerData* runner) {
  if (runner && runner->StartTime() != kNoTime) return runner->StartTime();
  if (card.StartTime() == kNoCardTime) return std::nullopt;
  double reference = card.StartTime();
  if (reference >= kHalfDay) reference -= kHalfDay;
  if (reference < 5 * kHour) reference += kHalfDay;
  return reference;
}

}  // namespace

void SIModifiedTimes::Fix(const clsSICardData& card, const clsRunnerData* runner,
                          bool overnightFlag) {
  Copy(card);
  if (card.CardNumber() <= kLastTwelveHourCard) {
    FixTwelveHourCard(card, runner);
  } else {
    if (overnightFlag) FixOvernight(card, runner);
    TakeStartAndFinishRecords(card);
  }
}

void SIModifiedTimes::Copy(const clsSICardData& card) {
  StartTime = card.StartTime();
  StartMilliSec = card.StartMilliSec();
  FinishTime = card.FinishTime();
  FinishMilliSec = card.FinishMilliSec();
  CheckTime = card.CheckTime();
  const int count = card.PunchCount();
  PunchTimes.assign(count + 1, 0.0);
  PunchMilliSecs.assign(count + 1, 0);
  for (int i = 1; i <= count; ++i) {
    PunchTimes[i] = card.PunchTime(i);
    PunchMilliSecs[i] = static_cast<int32_t>(std::lround(card.PunchMilliSec(i)));
  }
}

void SIModifiedTimes::FixTwelveHourCard(const clsSICardData& card, const clsRunnerData* runner) {
  const std::optional<double> reference = StartReference(card, runner);
  if (!reference) return;

  if (StartTime != kNoCardTime) StartTime = BelowNoon(StartTime);
  if (FinishTime != kNoCardTime) FinishTime = BelowNoon(FinishTime);
  CheckTime = BelowNoon(CheckTime);
  for (size_t i = 1; i < PunchTimes.size(); ++i) PunchTimes[i] = BelowNoon(PunchTimes[i]);

  // Half-days passed: enough before the first punch to bring it near the
  // reference, then one more each time a punch lies an hour or more before
  // the punch before it.
  double halfDays = 0;
  double previous = kNoCardTime;
  for (size_t i = 1; i < PunchTimes.size(); ++i) {
    const double reduced = PunchTimes[i];
    if (reduced == kNoCardTime) continue;
    if (previous == kNoCardTime) {
      halfDays = HalfDaysToReach(*reference, reduced);
    } else if (AtLeast(previous - reduced, kHour)) {
      halfDays += kHalfDay;
    }
    previous = reduced;
    PunchTimes[i] = reduced + halfDays;
  }

  TakeStartAndFinishRecords(card);
  if (CheckTime != kNoCardTime) CheckTime = CheckTimeNearReference(*reference, CheckTime);
}

void SIModifiedTimes::FixOvernight(const clsSICardData& card, const clsRunnerData* runner) {
  double days = 0;
  double previous = kNoCardTime;
  if (card.StartTime() == kNoCardTime && runner && runner->StartTime() != kNoTime)
    previous = runner->StartTime();
  for (size_t i = 1; i < PunchTimes.size(); ++i) {
    const double time = PunchTimes[i];
    if (time == kNoCardTime) continue;
    if (previous == kNoCardTime) {
      previous = time;
      continue;
    }
    if (AtLeast(previous - time, kHour)) days += 1;
    previous = time;
    PunchTimes[i] = time + days;
  }
}

void SIModifiedTimes::TakeStartAndFinishRecords(const clsSICardData& card) {
  const int count = card.PunchCount();
  if (count == 0) return;
  if (card.ControlCode(1) == clsSICardData::kStartCode) {
    StartTime = PunchTimes[1];
    StartMilliSec = PunchMilliSecs[1];
  }
  if (card.ControlCode(count) == clsSICardData::kFinishCode) {
    FinishTime = PunchTimes[count];
    FinishMilliSec = PunchMilliSecs[count];
  }
}

}  // namespace OrvikClient2
