#pragma once

namespace OrvikClient2 {

class LapTimeList;
class clsCourseData;
class clsEmitCardData;
class clsEmitChecker;
class clsRunnerData;
class clsSIChecker;

// The laps of a checked card, leg by leg: from the start to the first
// control, control to control, and from the last control to the finish. A
// control that was not punched gets a disqualifying lap and the next punched
// control's lap spans both legs.
namespace LapLegs {

// current - previous when the previous time is known (not -1) and the
// difference is positive; otherwise no lap.
double Lap(double current, double previous);

struct EmitInput {
  const clsEmitChecker& check;
  const clsCourseData& course;
  const clsEmitCardData& card;
  double startTime;   // 10.0 for none
  double finishTime;  // -1 for none
  double recordTime;  // -1 for none
  // Without a record or finish time, the last lap may end at the card's own
  // finish punch.
  bool lastLapFromCardFinish;
};

// Fills the laps of an Emit card. A known time of day for the card's zero
// (clock mode) gives laps between times of day; otherwise the laps run on
// card times. Returns the time of day taken for card time 0.
double FillEmitLaps(const EmitInput& input, LapTimeList& laps);

struct SIInput {
  const clsSIChecker& check;
  const clsCourseData& course;
  const clsRunnerData* runner;
  double finishTime;  // -1 for none
  // The laps run from the card's start punch to its finish punch instead of
  // the runner's start and finish.
  bool fromStartPunch;
};

void FillSILaps(const SIInput& input, LapTimeList& laps);

}  // namespace LapLegs
}  // namespace OrvikClient2
