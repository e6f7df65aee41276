// The main data of a large event: 20,000 competitors in 300 classes on 100
// courses, written as table files into a temporary folder. Measures the
// initial load (reading the files and filling every table), the peak memory
// of the process after it ("peak_kB", from VmHWM) and the competitor search
// over 1,000 key words; the search's "ratio" counter is its time divided by a
// plain case-blind scan of the first names measured in the same run.
#include <benchmark/benchmark.h>

#include "bench/QtBenchmarkMain.h"

#include <QCoreApplication>
#include <chrono>

#include "bench/LargeEvent.h"
#include "client/data/RunnerSearch.h"
#include "client/entities/clsRunnerData.h"

namespace {

using namespace OrvikClient2;
using namespace LargeEvent;

constexpr int kQueries = 1000;

void BM_LoadInitData(benchmark::State& state) {
  const QDir dir(EventFolder().path());
  int runners = 0;
  for (auto _ : state) {
    LoadedEvent event(dir);
    runners = event.main.RunnerDataTable()->Count();
    benchmark::DoNotOptimize(runners);
  }
  state.counters["runners"] = runners;
  state.counters["peak_kB"] = static_cast<double>(PeakMemoryKb());
}
BENCHMARK(BM_LoadInitData)->Unit(benchmark::kMillisecond)->Iterations(3);

// Start numbers, card numbers, names, clubs and patterns, in turn.
QStringList Queries() {
  QStringList queries;
  for (int q = 0; q < kQueries; ++q) {
    const int n = (q * 7919) % kRunners + 1;
    switch (q % 5) {
      case 0: queries << QString::number(n); break;
      case 1: queries << QString::number(1000000 + n); break;
      case 2: queries << QStringLiteral("runner %1").arg(n); break;
      case 3: queries << QStringLiteral("club %1").arg(n % 500); break;
      default: queries << QStringLiteral("RUNNER %1?*").arg(n % 100); break;
    }
  }
  return queries;
}

void BM_SearchResult(benchmark::State& state) {
  const LoadedEvent event{QDir(EventFolder().path())};
  const auto& runners = *event.main.RunnerDataTable();
  const QStringList queries = Queries();
  double searchSeconds = 0;
  double referenceSeconds = 0;
  long found = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (const QString& query : queries)
      found += RunnerSearch::SearchResult(runners, query, nullptr).size();
    const auto middle = std::chrono::steady_clock::now();
    for (const QString& query : queries) {
      QStringList plain;
      for (const auto& runner : runners)
        if (runner->RunnerName1().contains(query, Qt::CaseInsensitive)) plain << runner->ObjectId();
      benchmark::DoNotOptimize(plain);
    }
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    searchSeconds += std::chrono::duration<double>(middle - start).count();
    referenceSeconds += std::chrono::duration<double>(end - middle).count();
  }
  state.counters["queries"] = kQueries;
  state.counters["found"] = static_cast<double>(found) / state.iterations();
  state.counters["ratio"] = referenceSeconds > 0 ? searchSeconds / referenceSeconds : 0;
  state.counters["peak_kB"] = static_cast<double>(PeakMemoryKb());
}
BENCHMARK(BM_SearchResult)->Unit(benchmark::kMillisecond)->Iterations(2)->UseManualTime();

}  // namespace

ORVIK_QT_BENCHMARK_MAIN()
