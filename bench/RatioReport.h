#pragma once

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

// A benchmark's mean time set beside a plain reference on the same data,
// measured in the same run.
namespace BenchSupport {

inline double Ms(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

// Counters: `name` the mean per iteration, "reference_ms" and their "ratio".
inline void ReportRatio(benchmark::State& state, const char* name, double total, double reference) {
  const double mean = total / static_cast<double>(state.iterations());
  state.counters[name] = mean;
  state.counters["reference_ms"] = reference;
  state.counters["ratio"] = mean / reference;
}

}  // namespace BenchSupport
