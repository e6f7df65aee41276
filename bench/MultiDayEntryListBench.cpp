// The entry list and the totals of a large series: 20,000 entries over 5
// stages in 300 classes, every entry with a result at every stage. Targets:
// opening the entry list window under 1 s; each of the four orders under
// 100 ms; a class filter and a scroll from top to bottom under 300 ms each;
// the totals (CalcMultiDayResult) under 200 ms; the series XML under 2 s.
// Beside the opening, one read of every cell's text (what fitting the columns
// to all rows must read, "reference_ms"); beside an order, one plain sort of
// the entries by the order's key. Every change of the list is timed whole,
// from the choice to the grid drawn, the change back included.
//
// The refill of the whole list (a class chosen, then all classes again), of
// 25,000 and of 40,000 entries, in turn in the same run: the 25,000 under
// 300 ms ("refill_ms"), and linear, 40,000 within 1.8 times 25,000
// ("growth"); "ratio" is a refill of 25,000 over one read of every cell's
// text of the same rows.
#include <benchmark/benchmark.h>

#include "bench/QtBenchmarkMain.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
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
constexpr int kRefillEntries = 25000;
constexpr int kLargerRefillEntries = 40000;
constexpr double kRefillTargetMs = 300;
constexpr double kRefillGrowthTarget = 1.8;
const QStringList kListStages{"D1", "D2", "D3", "D4", "D5"};

// The series in memory: the manager's tables filled as its files would.
struct LargeEntryList {
  explicit LargeEntryList(int entries) {
    manager.DataSet(folder.path(), nullptr, nullptr, nullptr);
    manager.setMultiDayEventName(QStringLiteral("Large Week"));
    for (const QString& stage : kListStages) manager.AddSingleEvent(stage, folder.path() + u'/' + stage, stage);
    for (int c = 0; c < kListClasses; ++c) {
      auto multiDayClass = std::make_shared<OrvikClient2::clsMultiDayClassData>();
      multiDayClass->setClassName(QStringLiteral("C%1").arg(c));
      manager.MultiDayClassTable().Add(multiDayClass, multiDayClass->ObjectId());
    }
    for (int i = 1; i <= entries; ++i) {
      auto entry = std::make_shared<clsMultiDayEntryData>();
      entry->setEntryId(QString::number(i));
      entry->setClassName(QStringLiteral("C%1").arg(i % kListClasses));
      entry->setRunnerName1(QStringLiteral("Runner %1").arg((i * 7919) % entries));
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

LargeEntryList& List(int entries = kListEntries) {
  static std::map<int, std::unique_ptr<LargeEntryList>> lists;
  std::unique_ptr<LargeEntryList>& list = lists[entries];
  if (!list) list = std::make_unique<LargeEntryList>(entries);
  return *list;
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

// Milliseconds from the choice of `index` in `combo` to the grid drawn.
double ChoiceMs(const frmMultiEventEntryList& window, QComboBox& combo, int index) {
  QElapsedTimer timer;
  timer.start();
  combo.setCurrentIndex(index);
  window.Grid()->viewport()->repaint();
  return Ms(timer);
}

// One order (0 to 3) or, for 4, a class of the middle of the list: each
// iteration changes the list to it and back, both timed.
void BM_EntryListReorder(benchmark::State& state) {
  frmMultiEventEntryList window;
  window.DataSet(&List().manager);
  window.show();
  const int choice = static_cast<int>(state.range(0));
  QComboBox& combo = choice < 4 ? *window.OrderCombo() : *window.ClassCombo();
  const int away = choice < 4 ? (choice + 1) % 4 : 0;
  const int chosen = choice < 4 ? choice : kListClasses / 2;
  ChoiceMs(window, combo, away);
  double total = 0;
  double back = 0;
  int rows = 0;
  for (auto _ : state) {
    total += ChoiceMs(window, combo, chosen);
    rows = window.RowCount() - 1;
    back += ChoiceMs(window, combo, away);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["rows"] = rows;
  state.counters["back_ms"] = back / iterations;
  if (choice < 4) {
    BenchSupport::ReportRatio(state, "reorder_ms", total, PlainSortMs(choice));
    state.counters["target_ms"] = 100;
  } else {
    state.counters["filter_ms"] = total / iterations;
    state.counters["target_ms"] = 300;
  }
}
BENCHMARK(BM_EntryListReorder)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole list refilled after a class was shown, as the user waits for it.
struct RefillWindow {
  explicit RefillWindow(int entries) {
    window.DataSet(&List(entries).manager);
    window.show();
    window.Grid()->viewport()->repaint();
  }
  double RefillMs() {
    ChoiceMs(window, *window.ClassCombo(), kListClasses / 2);
    return ChoiceMs(window, *window.ClassCombo(), 0);
  }
  frmMultiEventEntryList window;
};

void BM_EntryListRefill(benchmark::State& state) {
  RefillWindow smaller(kRefillEntries);
  RefillWindow larger(kLargerRefillEntries);
  double smallerMs = 0;
  double largerMs = 0;
  double reference = 0;
  for (auto _ : state) {
    smallerMs += smaller.RefillMs();
    largerMs += larger.RefillMs();
    reference += ReadEveryCellMs(smaller.window);
  }
  const double iterations = static_cast<double>(state.iterations());
  BenchSupport::ReportRatio(state, "refill_ms", smallerMs, reference / iterations);
  state.counters["rows"] = smaller.window.RowCount() - 1;
  state.counters["larger_rows"] = larger.window.RowCount() - 1;
  state.counters["larger_refill_ms"] = largerMs / iterations;
  state.counters["growth"] = largerMs / smallerMs;
  state.counters["target_ms"] = kRefillTargetMs;
  state.counters["target_growth"] = kRefillGrowthTarget;
}
BENCHMARK(BM_EntryListRefill)->Unit(benchmark::kMillisecond)->Iterations(3);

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
