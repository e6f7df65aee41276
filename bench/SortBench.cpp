// The sorted list against std::stable_sort plus a rank pass over the same
// keys, measured in the same run; the "ratio" counter is list time divided by
// reference time, both in CPU time of the measuring thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "bench/ThreadCpuTime.h"
#include "common/CclsSort.h"

namespace {

enum class Order { Random, Ascending, Descending };

constexpr int kLines = 100000;

std::vector<double> Keys(Order order) {
  std::vector<double> keys(kLines);
  std::mt19937 random(7);
  // Whole seconds over about two hours, as finish times of a large event, so that ties occur.
  std::uniform_int_distribution<int> seconds(0, 7200);
  for (int i = 0; i < kLines; ++i) {
    switch (order) {
      case Order::Random:
        keys[i] = seconds(random) / 86400.0;
        break;
      case Order::Ascending:
        keys[i] = i;
        break;
      case Order::Descending:
        keys[i] = kLines - i;
        break;
    }
  }
  return keys;
}

std::vector<int> ReferenceRanks(const std::vector<double>& keys) {
  std::vector<std::pair<double, int>> lines;
  lines.reserve(keys.size());
  for (int i = 0; i < static_cast<int>(keys.size()); ++i) lines.emplace_back(keys[i], i);
  std::stable_sort(lines.begin(), lines.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int> ranks(lines.size());
  for (size_t p = 0; p < lines.size(); ++p)
    ranks[p] =
        p > 0 && lines[p].first == lines[p - 1].first ? ranks[p - 1] : static_cast<int>(p) + 1;
  return ranks;
}

void BuildSortedList(const std::vector<double>& keys) {
  Common::CclsSort sort;
  for (int i = 0; i < static_cast<int>(keys.size()); ++i) sort.AddLong(keys[i], i);
  sort.CalcRankOrder();
  benchmark::DoNotOptimize(sort.LineObject(sort.Count()).RankOrder);
}

void BM_SortedListInsertAndRank(benchmark::State& state) {
  const std::vector<double> keys = Keys(static_cast<Order>(state.range(0)));
  double listSeconds = 0.0;
  double referenceSeconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    referenceSeconds +=
        BenchTime::CpuSecondsOf([&] { benchmark::DoNotOptimize(ReferenceRanks(keys)); });
    state.ResumeTiming();
    listSeconds += BenchTime::CpuSecondsOf([&] { BuildSortedList(keys); });
  }
  state.counters["lines"] = kLines;
  state.counters["reference_ms"] =
      1000.0 * referenceSeconds / static_cast<double>(state.iterations());
  state.counters["ratio"] = listSeconds / referenceSeconds;
}

}  // namespace

BENCHMARK(BM_SortedListInsertAndRank)
    ->ArgName("order")
    ->Arg(static_cast<int>(Order::Random))
    ->Arg(static_cast<int>(Order::Ascending))
    ->Arg(static_cast<int>(Order::Descending))
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
