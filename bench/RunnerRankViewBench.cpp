// The runner rank view on a class of 2,500 runners (5 intermediate points,
// 30 controls) of whom 2,000 have finished and 500 are still out: the
// refresh it repeats every 10 seconds while it shows runners, placing the
// runners out and rewriting the grid. Target: a refresh under 50 ms
// ("refresh_ms").
#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "bench/LiveClassEvent.h"
#include "bench/QtBenchmarkMain.h"
#include "bench/ShownWindow.h"
#include "controls/liveviews/RunnerRankTable.h"
#include "controls/liveviews/ctlRunnerRankView.h"
#include "controls/shell/ctlClassCombo.h"

namespace {

void BM_RunnerRankRefresh(benchmark::State& state) {
  const OrvikClient2::clsClassData* rankClass = LiveClassEvent::ReplayedClass();
  if (rankClass == nullptr) {
    state.SkipWithError("the event did not open or the journal did not finish the class");
    return;
  }
  OrvikClientCtrl2::ctlRunnerRankView view;
  view.resize(1200, 700);
  BenchSupport::ShowExposed(view);
  view.setClientSystemObject(&LiveClassEvent::Node().ClientSystem());
  int refreshes = 0;
  QObject::connect(&view.Table(), &QAbstractItemModel::modelReset, [&] { ++refreshes; });
  qint64 refreshNs = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    // Choosing the class refreshes the ranking, as the timer does.
    view.ClassCombo()->setClassData(rankClass);
    view.repaint();
    refreshNs += timer.nsecsElapsed();
  }
  state.counters["rows"] = view.RankObjectIds().size();
  state.counters["refreshed"] = refreshes > 0 ? 1 : 0;
  state.counters["refresh_ms"] = refreshNs / 1e6 / double(state.iterations());
}
BENCHMARK(BM_RunnerRankRefresh)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
