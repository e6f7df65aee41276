// A large series opened by the event manager: 5 stages, 20,000 entries in
// 40 classes, and every stage's results in the series folder. Targets:
// reading the entries and the five result files under 2 s, writing the
// entry file under 1 s, rebuilding the stage and class grids under 50 ms.
#include <benchmark/benchmark.h>

#include "bench/QtBenchmarkMain.h"

#include <QTemporaryDir>
#include <QWidget>

#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "common/TextFileWriter.h"
#include "eventmanager/multiday/basMultiDayEntryFile.h"
#include "eventmanager/multiday/clsMultiDayManager.h"
#include "eventmanager/multiday/ctlMultiClassList.h"
#include "eventmanager/multiday/ctlMultiEventList.h"

namespace {

using OrvikClient2::clsMultiDayEntryData;
using OrvikClient2::MultiDayEntryTable;
using OrvikEventManager2::clsMultiDayManager;

constexpr int kSeriesEntries = 20000;
const QStringList kStages{"D1", "D2", "D3", "D4", "D5"};

// The series folder: its definition, entry file and a result file a stage.
void WriteSeries(const QString& folder) {
  // A manager used only to write the folder. The benchmarks open their own managers on it, so what
  // they load comes from the files and not from objects left in memory.
  clsMultiDayManager creator;
  creator.DataSet(folder, nullptr, nullptr, nullptr);
  creator.setMultiDayEventName(QStringLiteral("Large Week"));
  for (int s = 0; s < kStages.size(); ++s)
    creator.AddSingleEvent(kStages[s], folder + QStringLiteral("/stage%1").arg(s), QString());
  // The benchmarks get the stages through LoadDefinitionFile, so the definition has to be on disk
  // and not only in this manager.
  creator.SaveDefinitionFile();
  MultiDayEntryTable entries;
  for (int i = 1; i <= kSeriesEntries; ++i) {
    auto entry = std::make_shared<clsMultiDayEntryData>();
    // The result loop below builds its ids with the same 100000 + i. The two must stay alike,
    // since the id is what ties a result to its entry.
    entry->setEntryId(QString::number(100000 + i));
    entry->setClassName(QStringLiteral("M%1").arg(i % 40));
    entry->setRunnerName1(QStringLiteral("Runner %1").arg(i));
    entry->setClubName1(QStringLiteral("Club %1").arg(i % 500));
    entry->setCardNumber(500000 + i);
    for (const QString& stage : kStages) {
      entry->EventEntryTable().Add(true, stage);
      // Values run from 0.4 to about 0.816 (0.4 + 599 / 1440) and start over after 600 entries, so
      // they stay below 1.
      entry->EventStartTimeTable().Add(0.4 + (i % 600) / 1440.0, stage);
    }
    entries.Add(entry, entry->ObjectId());
  }
  OrvikEventManager2::basEventManager::WriteMultiDayEntryFile(
      entries, kStages, folder + QStringLiteral("/MultiDayEntry.dat"), true, true);
  for (const QString& stage : kStages) {
    clsMultiDayManager::ResultList results;
    for (int i = 1; i <= kSeriesEntries; ++i) {
      auto result = std::make_shared<OrvikClient2::clsMultiDayEventResult>();
      result->setMultiDayEventId(stage);
      result->setMultiDayEntryId(QString::number(100000 + i));
      result->setStartNumber(i);
      result->setRunnerName1(QStringLiteral("Runner %1").arg(i));
      result->setClassName(QStringLiteral("M%1").arg(i % 40));
      // 20 + i % 40 lies between 20 and 59, so the minutes have two digits without padding. Entry
      // 45 gets class M5, the time 0:25:00 and rank 1 + 45 / 40 = 2; entry 5, of the same class,
      // has rank 1.
      result->setResult(QStringLiteral("0:%1:00").arg(20 + i % 40));
      result->setRank(1 + i / 40);
      results.Add(result);
    }
    creator.SaveEventResult(stage, results, {});
  }
  creator.PrepareTerminate();
}

struct LargeSeries {
  // The folder member is constructed before this body runs, so its path exists when the files are
  // written.
  LargeSeries() { WriteSeries(folder.path()); }
  QTemporaryDir folder;
};

LargeSeries& Series() {
  // Written once, at the first call, and shared by the benchmarks. Each calls it before its timed
  // loop, so the writing is never measured.
  static LargeSeries series;
  return series;
}

void BM_LoadEntryAndResult(benchmark::State& state) {
  clsMultiDayManager manager;
  manager.DataSet(Series().folder.path(), nullptr, nullptr, nullptr);
  manager.LoadDefinitionFile();
  // One manager serves all iterations, so the later ones load into a manager that already holds
  // the series.
  for (auto _ : state) benchmark::DoNotOptimize(manager.LoadEntryAndResult());
  state.counters["entries"] = manager.EntryDataTable().Count();
  // Counts the first stage and multiplies, which holds because WriteSeries gives every stage a
  // result for each entry: 20,000 * 5 = 100,000.
  state.counters["results"] = manager.ResultDataCount(kStages[0]) * kStages.size();
}
BENCHMARK(BM_LoadEntryAndResult)->Unit(benchmark::kMillisecond)->Iterations(3);

// The series' own entry list written back as the stage window's refresh does.
void BM_WriteSeriesEntryFile(benchmark::State& state) {
  clsMultiDayManager manager;
  manager.DataSet(Series().folder.path(), nullptr, nullptr, nullptr);
  manager.LoadDefinitionFile();
  manager.LoadEntryAndResult();
  // Written to a folder of its own, so the shared series stays as the other benchmarks expect it.
  QTemporaryDir out;
  for (auto _ : state)
    OrvikEventManager2::basEventManager::WriteMultiDayEntryFile(
        manager.EntryDataTable(), kStages, out.filePath(QStringLiteral("MultiDayEntry.dat")), true, true);
  state.counters["entries"] = manager.EntryDataTable().Count();
}
// With a fixed iteration count the library need not call the function again to find one, which
// would repeat the untimed load.
BENCHMARK(BM_WriteSeriesEntryFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RebuildStageAndClassGrids(benchmark::State& state) {
  clsMultiDayManager manager;
  manager.DataSet(Series().folder.path(), nullptr, nullptr, nullptr);
  manager.LoadDefinitionFile();
  manager.LoadEntryAndResult();
  // Declared after the manager and so destroyed before it, together with the two lists it owns as
  // their parent. The lists never outlive the manager they were given.
  QWidget window;
  auto* stages = new OrvikEventManager2::ctlMultiEventList(&window);
  auto* classes = new OrvikEventManager2::ctlMultiClassList(&window);
  stages->DataSet(&manager);
  classes->DataSet(&manager);
  window.show();
  for (auto _ : state) {
    // The lists are not called directly: the time is that of their answer to the manager's
    // notices. The loop processes no events, so painting left to the event loop is not counted.
    manager.NoticeSingleEventDataRefreshed();
    manager.NoticeClassDataRefreshed();
  }
  state.counters["classes"] = manager.MultiDayClassTable().Count();
}
BENCHMARK(BM_RebuildStageAndClassGrids)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN();
