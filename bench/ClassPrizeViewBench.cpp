// The class view (300 classes) and the prize view on the large event: the
// refresh of each after a batch of one finish replayed on the root. Target:
// each refresh within 3 times of filling a plain item model with the same
// cells ("ratio_to_plain_model"), measured in the same iterations.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <memory>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "bench/ShownWindow.h"
#include "client/base/OrvikEntityTypes.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "controls/resultviews/PrizeViewTable.h"
#include "controls/resultviews/ctlClassView.h"
#include "controls/resultviews/ctlPrizeView.h"
#include "controls/shell/ModelGridTable.h"

namespace {

constexpr double kDaySecond = 1.0 / 86400.0;

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node;
  return node;
}

OrvikClient2::clsDataSystem& DataSystem() {
  return *Node().ClientSystem().DataSystemObject();
}

// The reference: the same cells, each an item of a plain item model.
qint64 FillPlainModelNs(const OrvikClientCtrl2::ModelGridTable& table) {
  QElapsedTimer timer;
  timer.start();
  QStandardItemModel model(table.rowCount(), table.columnCount());
  for (int row = 0; row < table.rowCount(); ++row)
    for (int column = 0; column < table.columnCount(); ++column)
      model.setItem(row, column, new QStandardItem(table.Text(row, column)));
  benchmark::DoNotOptimize(model.rowCount());
  return timer.nsecsElapsed();
}

// The first runner of the event still out.
QString RunnerOut() {
  for (const auto& runner : *DataSystem().MainDataObject()->RunnerDataTable())
    if (runner->Status() == OrvikClient2::OrvikRunnerStatus::orsNotFinish)
      return runner->ObjectId();
  return QString();
}

// Each batch finishes one runner; the time is that of the view's refresh
// alone: from a slot bound to `signal` before the view to one bound after it.
template <class View, class Sender, class Signal>
void MeasureRefresh(benchmark::State& state, Sender* sender, Signal signal) {
  if (!Node().Connected()) {
    state.SkipWithError("the event did not open");
    return;
  }
  QElapsedTimer refresh;
  qint64 refreshNs = -1;
  auto started = QObject::connect(sender, signal, [&] { refresh.start(); });
  auto view = std::make_unique<View>();
  view->resize(1000, 700);
  BenchSupport::ShowExposed(*view);
  view->setClientSystemObject(&Node().ClientSystem());
  auto ended = QObject::connect(sender, signal, [&] { refreshNs = refresh.nsecsElapsed(); });
  qint64 viewNs = 0;
  qint64 plainNs = 0;
  for (auto _ : state) {
    const QString runner = RunnerOut();
    if (runner.isEmpty()) {
      state.SkipWithError("nobody is out any more");
      break;
    }
    DataSystem().ChangesDataObject()->AddGotPrimaryTime(runner, QStringLiteral("OK"),
                                                        1800 * kDaySecond, 0, 39600 * kDaySecond, 0);
    refreshNs = -1;
    DataSystem().ChangesDataObject()->FlashStock();
    while (refreshNs < 0) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    view->repaint();
    state.SetIterationTime(refreshNs / 1e9);
    viewNs += refreshNs;
    plainNs += FillPlainModelNs(view->Table());
  }
  QObject::disconnect(started);
  QObject::disconnect(ended);
  state.counters["rows"] = view->Table().rowCount() - 1;
  state.counters["plain_model_ms"] = plainNs / 1e6 / static_cast<double>(state.iterations());
  state.counters["ratio_to_plain_model"] = static_cast<double>(viewNs) / plainNs;
}

// Refilled at the end of the batch.
void BM_ClassViewRefreshAfterOneFinish(benchmark::State& state) {
  MeasureRefresh<OrvikClientCtrl2::ctlClassView>(state, &DataSystem(),
                                                 &OrvikClient2::clsDataSystem::FinishRefreshEvent);
}
BENCHMARK(BM_ClassViewRefreshAfterOneFinish)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(50);

// Refilled at the main data's refresh.
void BM_PrizeViewRefreshAfterOneFinish(benchmark::State& state) {
  MeasureRefresh<OrvikClientCtrl2::ctlPrizeView>(state, DataSystem().MainDataObject(),
                                                 &OrvikClient2::clsMainData::Refreshed);
}
BENCHMARK(BM_PrizeViewRefreshAfterOneFinish)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(50);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
