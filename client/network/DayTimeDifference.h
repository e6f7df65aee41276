#pragma once

#include <QtGlobal>

namespace OrvikClient2 {

inline constexpr qint64 kMillisecondsPerDay = 86400000;
inline constexpr qint64 kMillisecondsPerHalfDay = kMillisecondsPerDay / 2;

// Two clocks compared by their times of day differ by a whole day too much or
// too little when midnight lies between them (23:59:58 against 00:00:01 is 3 s,
// not almost a day). Folds such a difference into the half-open range
// (-12 h, +12 h].
inline qint64 FoldDayTimeDifference(qint64 milliseconds) {
  qint64 folded = milliseconds % kMillisecondsPerDay;
  if (folded > kMillisecondsPerHalfDay) folded -= kMillisecondsPerDay;
  if (folded <= -kMillisecondsPerHalfDay) folded += kMillisecondsPerDay;
  return folded;
}

}  // namespace OrvikClient2
