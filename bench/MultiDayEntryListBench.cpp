// The entry list and the totals of a large series: 20,000 entries over 5
// stages in 300 classes, every entry with a result at every stage. Targets:
// opening the entry list window under 1 s; each of the four orders under
// 100 ms; a class filter and a scroll from top to bottom under 300 ms each;
// the totals (CalcMultiDayResult) under 200 ms; the series XML under 2 s.
// Beside the opening, one read of every cell's text (what fitting the columns
// to all rows must read, "reference_ms"); beside an order, one plain sort of
// the entries by the order's key.
#include <benchmark/benchmark.h>

#include "bench/QtBenchmarkMain.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QTableView>
#include <algorithm>
#include <QTemporaryDir>
#include <memory>

#include "bench/GridScrolling.h"
#include "bench/RatioReport.h"
#include "client/multiday/clsMultiDayClassData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayEventResult.h"
#include "client/multiday/clsMultiDayResultData.h"
#include "client/multiday/clsMultiDayXmlData.h"
#include "eventmanager/multiday/clsMultiDayManager.h"
#include "eventmanager/multiday/frmMultiEventEntryList.h"

namespace {

using OrvikClient2::clsMultiDayEntryData;
using OrvikEventManager2::clsMultiDayManager;
using OrvikEventManager2::frmMultiEventEntryList;

constexpr int kListEntries = 20000;
constexpr int kListClasses = 300;
const QStringList kListStages{"D1", "D2", "D3", "D4", "D5"};

// The series in memory: the manager's tables filled as its files would.
struct LargeEntryList {
  LargeEntryList() {
    manager.DataSet(folder.path(), nullptr, nullptr, nullptr);
    manager.setMultiDayEventName(QStringLiteral("Large Week"));
    for (const QString& stage : kListStages) manager.AddSingleEvent(stage, folder.path() + u'/' + stage, stage);
    for (int c = 0; c < kListClasses; ++c) {
      auto multiDayClass = std::make_shared<OrvikClient2::clsMultiDayClassData>();
      multiDayClass->setClassName(QStringLiteral("C%1").arg(c));
      manager.MultiDayClassTable().Add(multiDayClass, multiDayClass->ObjectId());
    }
    for (int i = 1; i <= kListEntries; ++i) {
      auto entry = std::make_shared<clsMultiDayEntryData>();
      entry->setEntryId(QString::number(i));
      entry->setClassName(QStringLiteral("C%1").arg(i % kListClasses));
      entry->setRunnerName1(QStringLiteral("Runner %1").arg((i * 7919) % kListEntries));
      entry->setClubName1(QStringLiteral("Club %1").arg(i % 700));
      entry->setCardNumber(500000 + i);
      for (const QString& stage : kListStages) {
        entry->EventEntryTable().Add(true, stage);
        entry->EventStartTimeTable().Add(0.4 + (i % 600) / 1440.0, stage);
        auto result = std::make_shared<OrvikClient2::clsMultiDayEventResult>();
        result->setMultiDayEventId(stage);
        result->setMultiDayEntryId(entry->EntryId());
        result->setClassName(entry->ClassName());
        result->setResult(QStringLiteral("0:%1:%2").arg(20 + i % 40).arg(i % 60, 2, 10, QLatin1Char('0')));
        result->setRank(1 + i / kListClasses);
        entry->setEventResult(stage, result);
      }
      manager.EntryDataTable().Add(entry, entry->ObjectId());
      manager.MultiDayClassTable().Item(1 + i % kListClasses)->EntryTable().Add(entry, entry->ObjectId());
    }
  }
  QTemporaryDir folder;
  clsMultiDayManager manager;
};

LargeEntryList& List() {
  static LargeEntryList list;
  return list;
}

using BenchSupport::Ms;

// Every cell's text of the window's grid read once.
double ReadEveryCellMs(const frmMultiEventEntryList& window) {
  QElapsedTimer timer;
  timer.start();
  qsizetype characters = 0;
  for (int row = 1; row < window.RowCount(); ++row)
    for (int column = 0; column < window.ColumnCount(); ++column) characters += window.CellText(row, column).size();
  benchmark::DoNotOptimize(characters);
  return Ms(timer);
}

// The entries sorted by the key of `order` (0 entry id, 1 class, 2 club, 3 name).
double PlainSortMs(int order) {
  QElapsedTimer timer;
  timer.start();
  std::vector<std::pair<QString, const clsMultiDayEntryData*>> keyed;
  for (const auto& entry : List().manager.EntryDataTable()) {
    const QString key = order == 1   ? entry->ClassName()
                        : order == 2 ? entry->ClubName1()
                        : order == 3 ? entry->RunnerName1()
                                     : QString();
    keyed.emplace_back(key + entry->EntryId().rightJustified(10, u'0'), entry.get());
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  benchmark::DoNotOptimize(keyed.data());
  return Ms(timer);
}

void BM_OpenEntryListWindow(benchmark::State& state) {
  clsMultiDayManager& manager = List().manager;
  double total = 0;
  double reference = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    frmMultiEventEntryList window;
    window.DataSet(&manager);
    window.show();
    window.Grid()->viewport()->repaint();
    total += Ms(timer);
    state.PauseTiming();
    reference += ReadEveryCellMs(window);
    state.ResumeTiming();
  }
  BenchSupport::ReportRatio(state, "open_ms", total, reference / static_cast<double>(state.iterations()));
  state.counters["target_ms"] = 1000;
}
BENCHMARK(BM_OpenEntryListWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

// One order (0 to 3) or, for 4, a class of the middle of the list.
void BM_EntryListReorder(benchmark::State& state) {
  frmMultiEventEntryList window;
  window.DataSet(&List().manager);
  window.show();
  const int choice = static_cast<int>(state.range(0));
  double total = 0;
  for (auto _ : state) {
    // Away and back, so every iteration refills.
    state.PauseTiming();
    if (choice < 4)
      window.OrderCombo()->setCurrentIndex((choice + 1) % 4);
    else
      window.ClassCombo()->setCurrentIndex(0);
    state.ResumeTiming();
    QElapsedTimer timer;
    timer.start();
    if (choice < 4)
      window.OrderCombo()->setCurrentIndex(choice);
    else
      window.ClassCombo()->setCurrentIndex(kListClasses / 2);
    window.Grid()->viewport()->repaint();
    total += Ms(timer);
  }
  state.counters["rows"] = window.RowCount() - 1;
  if (choice < 4) {
    BenchSupport::ReportRatio(state, "reorder_ms", total, PlainSortMs(choice));
    state.counters["target_ms"] = 100;
  } else {
    state.counters["filter_ms"] = total / static_cast<double>(state.iterations());
    state.counters["target_ms"] = 300;
  }
}
BENCHMARK(BM_EntryListReorder)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EntryListScroll(benchmark::State& state) {
  frmMultiEventEntryList window;
  window.DataSet(&List().manager);
  window.show();
  BenchSupport::ScrollThroughPages(state, *window.Grid());
}
BENCHMARK(BM_EntryListScroll)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SeriesTotals(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(List().manager.SumUpResults());
  state.counters["max_stages"] = List().manager.SumUpResults()->MaxResultEventCount();
}
BENCHMARK(BM_SeriesTotals)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PrepareMultiDayXmlData(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(List().manager.PrepareMultiDayXmlData());
}
BENCHMARK(BM_PrepareMultiDayXmlData)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN();
