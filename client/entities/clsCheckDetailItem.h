#pragma once

#include <cstdint>

namespace OrvikClient2 {

// One line of a course check's detail list: a punch that stands for a control,
// a control that was not punched, or a punch that stands for no control.
// Times are date values in days; -1 means no time.
class clsCheckDetailItem {
 public:
  // 1..N a course control; 0 a useless punch; -1 the start punch of a lift-up
  // start; -2 the finish, punched or missing; -3 the race end of an Emit card
  // on a free-order course.
  int32_t ControlIndex = 0;
  // The punched code; -1 for a missing control.
  int32_t UnitCode = 0;
  // Emit: the punch's time on the card clock; -1 for a missing control and
  // for every SPORTident item.
  double CardTime = 0.0;
  // The punch's time since the start.
  double CheckTime = 0.0;
  // The punch's time of day.
  double CheckHour = 0.0;
  bool NoPunchFlag = false;
  bool UselessPunchFlag = false;
  // The punch's place on the card, 1..PunchCount; -1 for a missing control.
  int32_t PunchIndex = 0;
};

}  // namespace OrvikClient2
