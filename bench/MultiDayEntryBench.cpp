// The multi-day entry list of a large series: 20,000 entries over 5
// stages written as "MultiDayEntry.dat" and read back, and the 20,000
// entries of one stage put into that stage's document with direct saving
// (connected to a stage folder of 20,000 competitors). Target: under 1 s each.
#include <benchmark/benchmark.h>

#include "bench/QtBenchmarkMain.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>

#include "bench/LargeEventNode.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/multiday/basMultiDayEntryFile.h"

namespace {

using OrvikClient2::clsMultiDayEntryData;
using OrvikClient2::MultiDayEntryTable;

constexpr int kSeriesEntries = 20000;
// The first stage is the one BM_ApplyStageEntries puts into the document.
const QStringList kStages{"E1", "E2", "E3", "E4", "E5"};

// Builds the same table on each call: ids 100001 to 120000 and classes M0 to M39 with 500 entries
// each, every entry taking part in all five stages.
MultiDayEntryTable SeriesEntries() {
  MultiDayEntryTable entries;
  for (int i = 1; i <= kSeriesEntries; ++i) {
    auto entry = std::make_shared<clsMultiDayEntryData>();
    entry->setEntryId(QString::number(100000 + i));
    entry->setClassName(QStringLiteral("M%1").arg(i % 40));
    entry->setRunnerName1(QStringLiteral("Runner %1").arg(i));
    entry->setClubName1(QStringLiteral("Club %1, North").arg(i % 500));
    entry->setCardNumber(500000 + i);
    for (int s = 0; s < kStages.size(); ++s) {
      entry->EventEntryTable().Add(true, kStages[s]);
      // Whole days plus a fraction: each stage lies one day after the one before, and within a day
      // the starts run from 09:36 to 19:35, a minute apart.
      entry->EventStartTimeTable().Add(0.4 + (i % 600) / 1440.0 + s, kStages[s]);
    }
    entries.Add(entry, entry->ObjectId());
  }
  return entries;
}

void BM_WriteEntryFile(benchmark::State& state) {
  // Built once before the loop, so only the writing is timed; each pass writes to the same path
  // again.
  const MultiDayEntryTable entries = SeriesEntries();
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("MultiDayEntry.dat"));
  for (auto _ : state)
    OrvikEventManager2::basEventManager::WriteMultiDayEntryFile(entries, kStages, path, true, true);
  state.counters["entries"] = entries.Count();
}
BENCHMARK(BM_WriteEntryFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadEntryFile(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("MultiDayEntry.dat"));
  // The file to read is written once, untimed, with the same options as in BM_WriteEntryFile.
  OrvikEventManager2::basEventManager::WriteMultiDayEntryFile(SeriesEntries(), kStages, path, true, true);
  int read = 0;
  for (auto _ : state) {
    // An empty table for each pass keeps the count that of a single read; freeing it is part of
    // the time.
    MultiDayEntryTable entries;
    QStringList errors;
    OrvikEventManager2::basEventManager::ReadMultiDayEntryFile(path, entries, errors);
    read = entries.Count();
  }
  state.counters["entries"] = read;
}
BENCHMARK(BM_ReadEntryFile)->Unit(benchmark::kMillisecond)->Iterations(3);

// state.range(0): 1 saves directly, 0 only changes the document (the
// figure that shows what writing the start list adds).
void BM_ApplyStageEntries(benchmark::State& state) {
  // The folder outlives the passes, so with direct saving the second pass opens what the first one
  // left there.
  QTemporaryDir folder;
  const QDir dir(folder.path());
  LargeEvent::WriteEvent(dir);
  LargeEvent::WriteTable(dir, "Event.dat", {QStringLiteral("EVENT_NAME_1 = Large")});
  double total = 0;
  int runners = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MultiDayEntryTable entries = SeriesEntries();
    // Declared before the document so that it is destroyed after it, as the document is given a
    // pointer to it.
    QWidget owner;
    OrvikEventManager2::clsSingleEventManager document;
    document.DataSet(folder.path(), &owner, nullptr);
    document.Connect();
    state.ResumeTiming();
    QElapsedTimer timer;
    timer.start();
    document.ApplyEntryDataTable(kStages[0], entries, true, false, state.range(0) == 1, nullptr);
    // Covers the apply call alone. The benchmark's own time also includes destroying the document
    // and the entries, as timing has resumed by the end of the pass.
    total += timer.nsecsElapsed() / 1e6;
    state.PauseTiming();
    // Read while the document is still connected, before it is shut down.
    runners = document.RunnerTable().Count();
    document.Disconnect();
    document.PrepareTerminate();
    state.ResumeTiming();
  }
  state.counters["apply_ms"] = total / static_cast<double>(state.iterations());
  state.counters["runners"] = runners;
}
// Each argument calls the function anew, with a temporary folder of its own, so the run without
// saving does not see the files of the run with it.
BENCHMARK(BM_ApplyStageEntries)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN();
