// The main data of a large event: 20,000 competitors in 300 classes on 100
// courses, written as table files into a temporary folder. Measures the
// initial load (reading the files and filling every table), the peak memory
// of the process after it ("peak_kB", from VmHWM) and the competitor search
// over 1,000 key words. The search reports its time per key word ("ms_per_query"),
// the first key word after the load, which also builds every runner's search
// texts and the search's index of them ("first_ms"), and "ratio": its time
// divided by a plain scan of the same key words over precomputed keys (each
// runner's normalised texts joined into one string, in one array), measured
// in the same run, both in CPU time of the measuring thread. "changed_ms" is
// the time of a search right after one runner's values were dropped, as every
// card read does. The search is given the card data, as the data system does.
#include <benchmark/benchmark.h>

#include "bench/QtBenchmarkMain.h"

#include <QCoreApplication>
#include <QStringMatcher>

#include "bench/LargeEvent.h"
#include "bench/ThreadCpuTime.h"
#include "client/entities/RunnerSearch.h"
#include "client/entities/RunnerSearchIndex.h"
#include "client/entities/clsRunnerData.h"

namespace {

using namespace OrvikClient2;
using namespace LargeEvent;

constexpr int kQueries = 1000;
constexpr int kQueriesAfterChange = 200;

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

// Each runner's searchable texts, normalised and joined once, beside its ObjectId.
struct PrecomputedKeys {
  QStringList keys;
  QStringList ids;
};

PrecomputedKeys KeysOf(const clsMainData::RunnerTable& runners) {
  PrecomputedKeys precomputed;
  for (const auto& runner : runners) {
    QStringList texts{runner->RunnerName1(),  runner->RunnerName2(),
                      runner->ClubName1(),    runner->ClubName2(),
                      runner->CountryName1(), runner->CountryName2(),
                      runner->ResultToString(-1, false), runner->SecondaryResult()};
    for (QString& text : texts) text = RunnerSearch::Normalised(text);
    precomputed.keys << texts.join(QLatin1Char('\n'));
    precomputed.ids << runner->ObjectId();
  }
  return precomputed;
}

// The card data as the data system hands it to the search: this event has
// no read cards, but numbers from 10000 on still look at every card list.
class NoReadCards : public CardItemSource {
 public:
  const clsCardItem* CardItem(const QString&) const override { return nullptr; }
};

double SecondsSince(double start) {
  return BenchTime::ThreadCpuSeconds() - start;
}

// Searches, each right after another runner's values were dropped (they stay
// the same, so the results do not change).
double SecondsOfSearchesAfterChanges(RunnerSearchIndex& index,
                                     const clsMainData::RunnerTable& runners,
                                     const QStringList& queries, const CardItemSource& cards) {
  const double start = BenchTime::ThreadCpuSeconds();
  for (int q = 0; q < kQueriesAfterChange; ++q) {
    clsRunnerData& runner = *runners.Item(1 + (q * 104729) % runners.Count());
    runner.setRunnerName1(runner.RunnerName1());
    benchmark::DoNotOptimize(RunnerSearch::SearchResult(index, runners, queries[q], &cards));
  }
  return SecondsSince(start);
}

void BM_SearchResult(benchmark::State& state) {
  const LoadedEvent event{QDir(EventFolder().path())};
  const auto& runners = *event.main.RunnerDataTable();
  const QStringList queries = Queries();
  RunnerSearchIndex index;
  const NoReadCards cards;
  const double firstStart = BenchTime::ThreadCpuSeconds();
  benchmark::DoNotOptimize(RunnerSearch::SearchResult(index, runners, queries.first(), &cards));
  const double firstSeconds = SecondsSince(firstStart);
  const PrecomputedKeys precomputed = KeysOf(runners);
  double searchSeconds = 0;
  double referenceSeconds = 0;
  long found = 0;
  for (auto _ : state) {
    const double start = BenchTime::ThreadCpuSeconds();
    for (const QString& query : queries)
      found += RunnerSearch::SearchResult(index, runners, query, &cards).size();
    const double seconds = SecondsSince(start);
    const double referenceStart = BenchTime::ThreadCpuSeconds();
    for (const QString& query : queries) {
      const QStringMatcher matcher(RunnerSearch::Normalised(query));
      QStringList plain;
      for (qsizetype i = 0; i < precomputed.keys.size(); ++i)
        if (matcher.indexIn(precomputed.keys[i]) >= 0) plain << precomputed.ids[i];
      benchmark::DoNotOptimize(plain);
    }
    referenceSeconds += SecondsSince(referenceStart);
    state.SetIterationTime(seconds);
    searchSeconds += seconds;
  }
  const double afterChangeSeconds =
      SecondsOfSearchesAfterChanges(index, runners, queries, cards);
  state.counters["queries"] = kQueries;
  state.counters["found"] = static_cast<double>(found) / state.iterations();
  state.counters["ms_per_query"] = 1000 * searchSeconds / state.iterations() / kQueries;
  state.counters["first_ms"] = 1000 * firstSeconds;
  state.counters["changed_ms"] = 1000 * afterChangeSeconds / kQueriesAfterChange;
  state.counters["ratio"] = referenceSeconds > 0 ? searchSeconds / referenceSeconds : 0;
  state.counters["peak_kB"] = static_cast<double>(PeakMemoryKb());
}
BENCHMARK(BM_SearchResult)->Unit(benchmark::kMillisecond)->Iterations(2)->UseManualTime();

}  // namespace

ORVIK_QT_BENCHMARK_MAIN()
