#pragma once

#include <cstdint>

namespace Common::TimeLimit {

// True when a time with its milliseconds lies past a limit. Both are day
// fractions that stand for whole milliseconds: a running time taken as
// finish minus start often lies a hair off the second it stands for, so
// they are compared as whole milliseconds, and a time equal to its limit is
// within it. The milliseconds may be negative (a finish whose fraction is
// below its start's).
bool IsPast(double limit, double time, int64_t milliSec = 0);

}  // namespace Common::TimeLimit
