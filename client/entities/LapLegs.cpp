/*
 * Computes the lap times of a runner for both card systems, one per control and a last one to the
 * finish. Both fill methods carry the time of the last punched control forward and leave it alone
 * at a missing one, so the next lap spans the gap.
 */
#include "client/entities/LapLegs.h"

#include "client/base/OrvikEntityTypes.h"
#include "client/base/clsEmitCardData.h"
#include "client/entities/LapTimeList.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsEmitChecker.h"
#include "client/entities/clsRunnerData.h"
#include "client/entities/clsSIChecker.h"

namespace OrvikClient2::LapLegs {

namespace {

// The time of day of card time 0 when the laps can run on times of day; 0 or
// less when they run on card times.
double ClockBase(const EmitInput& in) {
  // Without a start time the laps stay on card times. Otherwise the card's zero is taken from the
  // best source known: a finish time of 37800 with a card finish time of 1800 puts it at 36000.
  if (in.startTime == kNoTime) return 0.0;
  if (!in.course.IsPunchingFinish()) return in.card.ActivateTime();
  if (in.check.FinishTime() == kNoCardTime || in.finishTime == kNoCardTime)
    return in.course.IsLiftUpStart() ? in.startTime : in.card.ActivateTime();
  // The card's zero as the runner's finish shows it.
  return in.finishTime - in.check.FinishTime();
}

}  // namespace

// A lap that is zero or negative, or has no known beginning, becomes kNoLap. The current time is
// not checked, so callers test it for kNoCardTime first.
double Lap(double current, double previous) {
  if (previous == kNoCardTime) return LapTimeList::kNoLap;
  const double difference = current - previous;
  return difference > 0 ? difference : LapTimeList::kNoLap;
}

double FillEmitLaps(const EmitInput& in, LapTimeList& laps) {
  const int n = in.course.ControlCount();
  laps.Reset(n + 1);
  const double clockBase = ClockBase(in);
  const bool clockMode = clockBase > 0;
  const double base = clockMode ? clockBase : in.card.ActivateTime();

  // In card-time mode a lift-up start begins at the card's zero; otherwise
  // the time before the first control is unknown.
  double previous = clockMode ? in.startTime : (in.course.IsLiftUpStart() ? 0.0 : kNoCardTime);
  for (int i = 1; i <= n; ++i) {
    const double controlTime = in.check.ControlTime(i);
    if (controlTime == kNoCardTime) {
      // previous stays as it is: controls at 100 and 260 with a missing one between them give the
      // later control a lap of 160.
      laps.Set(i, LapTimeList::kDisqLap);
      continue;
    }
    const double current = clockMode ? base + controlTime : controlTime;
    laps.Set(i, Lap(current, previous));
    previous = current;
  }

  double last = LapTimeList::kDisqLap;
  if (clockMode) {
    if (in.finishTime != kNoCardTime) last = Lap(in.finishTime, previous);
  } else if (in.recordTime != kNoCardTime) {
    last = Lap(in.recordTime, previous);  // a running time, like the card times
  } else if (in.finishTime != kNoCardTime) {
    // The finish is known, but only as a time of day, which cannot be set against card times.
    last = LapTimeList::kNoLap;
  } else if (in.lastLapFromCardFinish && in.check.FinishTime() != kNoCardTime &&
             Lap(in.check.FinishTime(), previous) > 0) {
    last = Lap(in.check.FinishTime(), previous);
  }
  laps.Set(n + 1, last);
  return base;
}

void FillSILaps(const SIInput& in, LapTimeList& laps) {
  const int n = in.course.ControlCount();
  laps.Reset(n + 1);
  double previous = in.check.StartPunchTime();
  // The start punch is the fallback when there is no runner, and the choice when laps are to run
  // from it.
  if (in.runner && !in.fromStartPunch) previous = in.runner->StartTime();

  for (int i = 1; i <= n; ++i) {
    const double controlTime = in.check.ControlTime(i);
    if (controlTime == kNoCardTime) {
      laps.Set(i, LapTimeList::kDisqLap);
      continue;
    }
    laps.Set(i, Lap(controlTime, previous));
    previous = controlTime;
  }

  const double finishPunch = in.check.FinishPunchTime();
  double last = 0;
  // The finish time goes first if it gives a positive lap. With previous 3000, finish time 3120
  // and finish punch 3115 the lap is 120, or 115 when laps run from the start punch.
  if (in.finishTime != kNoCardTime && Lap(in.finishTime, previous) > 0) {
    last = Lap(in.finishTime, previous);
    if (in.fromStartPunch && Lap(finishPunch, previous) > 0) last = Lap(finishPunch, previous);
  } else if (finishPunch != kNoCardTime && Lap(finishPunch, previous) > 0) {
    last = Lap(finishPunch, previous);
  } else {
    // Neither source gives a positive lap: a known finish time still means kNoLap, and only its
    // absence gives kDisqLap.
    last = in.finishTime != kNoCardTime ? LapTimeList::kNoLap : LapTimeList::kDisqLap;
  }
  laps.Set(n + 1, last);
}

}  // namespace OrvikClient2::LapLegs
