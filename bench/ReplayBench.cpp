// Replay of the change journal into the main data of a large event (20,000
// competitors): the initial replay of a 300,000-line journal of timing and
// field records ("lines_per_s", and the process's peak memory "peak_kB" from
// VmHWM), and one more live batch of a single read card, replayed and then
// refreshed, as every node does for each card read during the race.
#include <benchmark/benchmark.h>

#include "bench/QtBenchmarkMain.h"

#include <QCoreApplication>

#include "bench/LargeEvent.h"
#include "client/data/MainChangesReplay.h"
#include "common/CclsSplit.h"

namespace {

using namespace OrvikClient2;
using namespace LargeEvent;

constexpr int kJournalLines = 300000;

// A finish time, a phone number edit or a name edit, in turn, spread over
// every competitor.
QString JournalRecord(int line) {
  const int runner = (line * 7919) % kRunners + 1;
  const QString prefix = QStringLiteral("2026/12/17 09:05:03,K%1,MAIN,").arg(line);
  switch (line % 3) {
    case 0:
      return prefix + QStringLiteral("GOT_PRIMARY_TIME,RUNNER_%1,OK,0:%2:00,0,11:%2:00,0")
                          .arg(runner)
                          .arg(20 + line % 40);
    case 1:
      return prefix +
             QStringLiteral("RUNNER_PHONE_NUMBER_EDIT,RUNNER_%1,+47 %2").arg(runner).arg(line);
    default:
      return prefix + QStringLiteral("RUNNER_NAME_EDIT,RUNNER_%1,Runner %1,,Club %2,,NOR,,0,")
                          .arg(runner)
                          .arg(line % 500);
  }
}

std::vector<Common::CclsSplit> Journal() {
  std::vector<Common::CclsSplit> lines(kJournalLines);
  for (int i = 0; i < kJournalLines; ++i)
    lines[i].setExpression(QStringLiteral(","), JournalRecord(i));
  return lines;
}

void BM_InitialReplay(benchmark::State& state) {
  const std::vector<Common::CclsSplit> journal = Journal();
  MainChangesReplay replay;
  for (auto _ : state) {
    state.PauseTiming();
    auto event = std::make_unique<LoadedEvent>(QDir(EventFolder().path()));
    state.ResumeTiming();
    for (const auto& line : journal) replay.Apply(event->main, line, true);
    event->main.CheckRefreshEvent(true);
    event->main.ClearFlag();
    state.PauseTiming();
    event.reset();
    state.ResumeTiming();
  }
  state.counters["lines_per_s"] = benchmark::Counter(
      static_cast<double>(kJournalLines) * state.iterations(), benchmark::Counter::kIsRate);
  state.counters["peak_kB"] = static_cast<double>(PeakMemoryKb());
}
BENCHMARK(BM_InitialReplay)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_OneCardBatch(benchmark::State& state) {
  LoadedEvent event{QDir(EventFolder().path())};
  MainChangesReplay replay;
  for (const auto& line : Journal()) replay.Apply(event.main, line, true);
  event.main.CheckRefreshEvent(true);
  event.main.ClearFlag();
  int card = 0;
  for (auto _ : state) {
    Common::CclsSplit line;
    line.setExpression(QStringLiteral(","), JournalRecord(3 * (++card % 10000)));
    replay.Apply(event.main, line, false);
    event.main.CheckRefreshEvent(false);
    event.main.ClearFlag();
  }
}
BENCHMARK(BM_OneCardBatch)->Unit(benchmark::kMicrosecond);

}  // namespace

ORVIK_QT_BENCHMARK_MAIN()
