// The split graph of a runner of a class of 2,000 finishers (30 controls,
// laps typed in): a drawing as it follows a new runner, the class's lap
// ranks built anew included. Target: a drawing under 100 ms ("draw_ms").
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QLabel>

#include "bench/LiveClassEvent.h"
#include "bench/QtBenchmarkMain.h"
#include "bench/ShownWindow.h"
#include "controls/resultviews/ctlRunnerLapView.h"

namespace {

void BM_RunnerLapDraw(benchmark::State& state) {
  if (LiveClassEvent::ReplayedClass() == nullptr) {
    state.SkipWithError("the event did not open or the journal did not finish the class");
    return;
  }
  OrvikClientCtrl2::ctlRunnerLapView view;
  view.resize(1000, 500);
  BenchSupport::ShowExposed(view);
  view.setClientSystemObject(&LiveClassEvent::Node().ClientSystem());
  // Two runners in the middle of the class, in turn: each DataSet draws.
  const QString runners[] = {QStringLiteral("RUNNER_1000"), QStringLiteral("RUNNER_1001")};
  int turn = 0;
  qint64 drawNs = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    view.DataSet(runners[turn++ % 2]);
    view.DrawingArea()->repaint();
    drawNs += timer.nsecsElapsed();
  }
  state.counters["drawn"] = view.CurrentRunnerObjectId().isEmpty() ? 0 : 1;
  state.counters["draw_ms"] = drawNs / 1e6 / double(state.iterations());
}
BENCHMARK(BM_RunnerLapDraw)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
