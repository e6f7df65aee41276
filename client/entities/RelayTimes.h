#pragma once

#include <cmath>

namespace OrvikClient2::RelayTimes {

inline constexpr double kSecondsPerDay = 86400.0;

// Relay totals are sums of whole seconds kept as day fractions, added in each
// team's own order, so a total often lies a hair off the second it stands
// for. These give the second it stands for; ToWholeSecond builds the value
// as a time of day built from hours, minutes and seconds is built.
inline double WholeSeconds(double days) {
  return std::floor(days * kSecondsPerDay + 0.5);
}
inline double ToWholeSecond(double days) {
  return WholeSeconds(days) / kSecondsPerDay;
}

}  // namespace OrvikClient2::RelayTimes
