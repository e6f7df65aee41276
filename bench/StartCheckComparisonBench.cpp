// The start check's comparison on the large event of 20,000 competitors with
// 15,000 start cards and 1,000 confirmed start numbers (target under
// 100 ms), beside a plain reference measured in the same run: one pass over
// the competitors and one card-index look-up per start card, with nothing
// sorted or formatted.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QHash>

#include "bench/LargeEvent.h"
#include "bench/QtBenchmarkMain.h"
#include "controls/cardreader/StartCheckComparison.h"

namespace {

constexpr int kStartCards = 15000;
constexpr int kStartNumbers = 1000;
constexpr double kTargetMs = 100.0;

LargeEvent::LoadedEvent& Event() {
  static LargeEvent::LoadedEvent event(QDir(LargeEvent::EventFolder().path()));
  return event;
}

struct Evidence {
  OrvikClientCtrl2::StartCheckComparison::NumberList cards;
  OrvikClientCtrl2::StartCheckComparison::NumberList numbers;
  Evidence() {
    // The first 15,000 competitors' cards, then 1,000 start numbers of others.
    for (int n = 1; n <= kStartCards; ++n) cards.Add(1000000 + n, QString::number(1000000 + n));
    for (int n = kStartCards + 1; n <= kStartCards + kStartNumbers; ++n) numbers.Add(n, QString::number(n));
  }
};

void BM_StartCheckComparison(benchmark::State& state) {
  LargeEvent::LoadedEvent& event = Event();
  const Evidence evidence;
  const OrvikClientCtrl2::StartCheckComparison::Texts texts{QStringLiteral("undecided"), QStringLiteral("unknown")};
  OrvikClientCtrl2::StartCheckComparison comparison;
  qint64 comparisonNs = 0;
  qint64 referenceNs = 0;
  int reached = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    comparison.Compare(event.main, evidence.cards, evidence.numbers, texts);
    comparisonNs += timer.nsecsElapsed();

    timer.restart();
    QHash<const OrvikClient2::clsRunnerData*, int> seen;
    for (const auto& runner : *event.main.RunnerDataTable()) seen.insert(runner.get(), 0);
    reached = 0;
    for (int32_t number : evidence.cards)
      if (const auto* holders = event.main.RunnerListFromCardNumber(number)) reached += holders->Count();
    benchmark::DoNotOptimize(reached);
    referenceNs += timer.nsecsElapsed();
  }
  const double iterations = static_cast<double>(state.iterations());
  const double ms = comparisonNs / 1e6 / iterations;
  const double referenceMs = referenceNs / 1e6 / iterations;
  state.counters["ms"] = ms;
  state.counters["reference_ms"] = referenceMs;
  state.counters["ratio"] = referenceMs > 0 ? ms / referenceMs : 0;
  state.counters["target_ms"] = kTargetMs;
  state.counters["do_dns"] = comparison.DoDns().size();
  state.counters["start_lines"] = comparison.StartLines().size();
}
BENCHMARK(BM_StartCheckComparison)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_BENCHMARK_MAIN()
