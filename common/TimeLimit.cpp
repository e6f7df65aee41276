/*
 * Compares day fractions after rounding each to whole milliseconds.
 */
#include "common/TimeLimit.h"

#include <cmath>

namespace Common::TimeLimit {

namespace {
constexpr double kDayInMilliseconds = 86400000.0;

int64_t WholeMilliseconds(double days) {
  return std::llround(days * kDayInMilliseconds);
}
}  // namespace

bool IsPast(double limit, double time, int64_t milliSec) {
  // Limit 0.5 is 43200000 ms: time 0.5 with milliSec 1 is past it, with 0 not.
  return WholeMilliseconds(time) + milliSec > WholeMilliseconds(limit);
}

}  // namespace Common::TimeLimit
