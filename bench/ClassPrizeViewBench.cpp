// The class view (300 classes) and the prize view on the large event: the
// refresh of each after a batch of one finish replayed on the root. Target:
// each refresh within 3 times of filling a plain item model with the same
// cells ("ratio_to_plain_model"), measured in the same iterations.
#include <benchmark/benchmark.h>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "bench/ShownWindow.h"
#include "bench/ViewRefreshMeasure.h"
#include "client/base/OrvikEntityTypes.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "controls/resultviews/PrizeViewTable.h"
#include "controls/resultviews/ctlClassView.h"
#include "controls/resultviews/ctlPrizeView.h"

namespace {

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node;
  return node;
}

OrvikClient2::clsDataSystem& DataSystem() {
  return *Node().ClientSystem().DataSystemObject();
}

// The first runner of the event still out.
QString RunnerOut() {
  for (const auto& runner : *DataSystem().MainDataObject()->RunnerDataTable())
    if (runner->Status() == OrvikClient2::OrvikRunnerStatus::orsNotFinish)
      return runner->ObjectId();
  return QString();
}

// Each batch finishes one runner; the time is that of the view's refresh
// alone, in the handler of `signal`.
template <class View, class Sender, class Signal>
void MeasureRefresh(benchmark::State& state, Sender* sender, Signal signal) {
  if (!Node().Connected()) {
    state.SkipWithError("the event did not open");
    return;
  }
  View view;
  view.resize(1000, 700);
  BenchSupport::ShowExposed(view);
  BenchSupport::MeasureRefreshAfterOneFinish<View>(state, Node().ClientSystem(), sender, signal,
                                                   view, [](const View&) { return RunnerOut(); });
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
