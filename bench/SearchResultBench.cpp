// The search result window listing all 20,000 competitors of the large
// event: it opens (filled, laid out and painted), refills after a batch of
// 100 result changes replayed on the root, and scrolls from the top to the
// bottom a page at a time. Target: open under 300 ms and refill under 50 ms.
// Beside the open and the refill runs their floor, in the same iterations:
// the same cells formatted into a plain table ("floor_ms"); "ratio_to_floor"
// is the window's time over the floor's.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTableView>
#include <memory>
#include <vector>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "bench/ShownWindow.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/frmSearchResult.h"

namespace {

using OrvikClientCtrl2::frmSearchResult;
using OrvikClientCtrl2::SearchResultTable;

constexpr int kBatchChanges = 100;
constexpr double kDaySecond = 1.0 / 86400.0;

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node;
  return node;
}

OrvikClient2::clsDataSystem& DataSystem() {
  return *Node().ClientSystem().DataSystemObject();
}

QStringList EveryCompetitor() {
  QStringList objectIds;
  const auto& runners = *DataSystem().MainDataObject()->RunnerDataTable();
  for (int position = 1; position <= runners.Count(); ++position)
    objectIds << runners.Item(position)->ObjectId();
  return objectIds;
}

// The floor: the window's cells of every listed competitor in a plain table.
qint64 FormatCellsNs(const QStringList& objectIds) {
  QElapsedTimer timer;
  timer.start();
  const OrvikClient2::clsMainData& main = *DataSystem().MainDataObject();
  std::vector<SearchResultTable::Row> table(objectIds.size());
  for (qsizetype position = 0; position < objectIds.size(); ++position)
    if (const auto* runner = main.RunnerData(objectIds[position]))
      table[position] = frmSearchResult::RowTexts(*runner);
  benchmark::DoNotOptimize(table.data());
  return timer.nsecsElapsed();
}

void ReportFloor(benchmark::State& state, qint64 windowNs, qint64 floorNs) {
  const double iterations = static_cast<double>(state.iterations());
  state.counters["floor_ms"] = floorNs / 1e6 / iterations;
  state.counters["ratio_to_floor"] = static_cast<double>(windowNs) / floorNs;
}

std::unique_ptr<frmSearchResult> OpenWindow(const QStringList& objectIds) {
  auto window = std::make_unique<frmSearchResult>();
  window->DataSet(&Node().ClientSystem(), objectIds);
  BenchSupport::ShowExposed(*window);
  window->repaint();
  return window;
}

void BM_OpenSearchResult(benchmark::State& state) {
  if (!Node().Connected()) {
    state.SkipWithError("the event did not open");
    return;
  }
  const QStringList objectIds = EveryCompetitor();
  qint64 windowNs = 0;
  qint64 floorNs = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    auto window = OpenWindow(objectIds);
    windowNs += timer.nsecsElapsed();
    state.PauseTiming();
    window.reset();
    floorNs += FormatCellsNs(objectIds);
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(objectIds.size());
  ReportFloor(state, windowNs, floorNs);
}
BENCHMARK(BM_OpenSearchResult)->Unit(benchmark::kMillisecond);

// Each batch gives 100 competitors spread over the list a new result; the
// time is that of the window's refill alone, inside the data system's
// refresh event.
void BM_RefillAfterResultBatch(benchmark::State& state) {
  if (!Node().Connected()) {
    state.SkipWithError("the event did not open");
    return;
  }
  const QStringList objectIds = EveryCompetitor();
  OrvikClient2::clsDataSystem& data = DataSystem();
  QElapsedTimer refill;
  qint64 refillNs = -1;
  QObject::connect(&data, &OrvikClient2::clsDataSystem::FinishRefreshEvent,
                   [&] { refill.start(); });
  auto window = OpenWindow(objectIds);
  QObject::connect(&data, &OrvikClient2::clsDataSystem::FinishRefreshEvent,
                   [&] { refillNs = refill.nsecsElapsed(); });
  qint64 windowNs = 0;
  qint64 floorNs = 0;
  int batch = 0;
  for (auto _ : state) {
    ++batch;
    for (int change = 0; change < kBatchChanges; ++change) {
      const QString& runner = objectIds[(change * 199 + batch) % objectIds.size()];
      data.ChangesDataObject()->AddGotPrimaryTime(runner, QStringLiteral("OK"),
                                                  (1800 + batch) * kDaySecond, 0,
                                                  (39600 + batch) * kDaySecond, 0);
    }
    refillNs = -1;
    data.ChangesDataObject()->FlashStock();
    while (refillNs < 0) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    window->repaint();
    state.SetIterationTime(refillNs / 1e9);
    windowNs += refillNs;
    floorNs += FormatCellsNs(objectIds);
  }
  QObject::disconnect(&data, &OrvikClient2::clsDataSystem::FinishRefreshEvent, nullptr, nullptr);
  ReportFloor(state, windowNs, floorNs);
}
BENCHMARK(BM_RefillAfterResultBatch)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_ScrollTopToBottom(benchmark::State& state) {
  if (!Node().Connected()) {
    state.SkipWithError("the event did not open");
    return;
  }
  auto window = OpenWindow(EveryCompetitor());
  QScrollBar& bar = *window->Grid()->verticalScrollBar();
  int pages = 0;
  for (auto _ : state) {
    pages = 0;
    bar.setValue(bar.minimum());
    window->Grid()->viewport()->repaint();
    while (bar.value() < bar.maximum()) {
      bar.triggerAction(QAbstractSlider::SliderPageStepAdd);
      window->Grid()->viewport()->repaint();
      ++pages;
    }
  }
  state.counters["pages"] = pages;
}
BENCHMARK(BM_ScrollTopToBottom)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
