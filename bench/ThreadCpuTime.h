#pragma once

#include <ctime>

namespace BenchTime {

// The calling thread's CPU time in seconds. The benchmarks compare two sides
// measured in one run on a shared machine: time spent waiting for a core
// would count against whichever side it happened to fall on.
inline double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

template <class Action>
double CpuSecondsOf(Action action) {
  const double start = ThreadCpuSeconds();
  action();
  return ThreadCpuSeconds() - start;
}

}  // namespace BenchTime
