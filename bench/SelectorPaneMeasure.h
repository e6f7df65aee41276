#pragma once
// Opening a pane view with a class selector on a node, and one fill of its
// first class measured by switching to the second class and back, for the
// benchmarks of the relay and team panes.

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <memory>

#include "bench/ShownWindow.h"
#include "client/system/clsClientSystem.h"

namespace BenchSupport {

// A shown view of the type bound to the client system; `openMs` gets the time it took.
template <class View>
std::unique_ptr<View> OpenPaneView(OrvikClient2::clsClientSystem& clientSystem, double* openMs) {
  QElapsedTimer timer;
  timer.start();
  auto view = std::make_unique<View>();
  view->resize(1400, 800);
  ShowExposed(*view);
  view->setClientSystemObject(&clientSystem);
  *openMs = timer.nsecsElapsed() / 1e6;
  return view;
}

// Switching to the second class and back; only the way back fills the first.
template <class View>
double SwitchBackMs(View& view) {
  view.ClassCombo()->ComboBox()->setCurrentIndex(1);
  QElapsedTimer timer;
  timer.start();
  view.ClassCombo()->ComboBox()->setCurrentIndex(0);
  view.repaint();
  return timer.nsecsElapsed() / 1e6;
}

// The fill of the first class on every iteration beside `plainMs()`, the
// plain reading of the same texts, with the open time and the row count.
template <class View, class PlainMs>
void MeasureFills(benchmark::State& state, View& view, double openMs, PlainMs plainMs) {
  double fillMs = 0;
  double plainTotalMs = 0;
  for (auto _ : state) {
    fillMs += SwitchBackMs(view);
    plainTotalMs += plainMs();
  }
  state.counters["open_ms"] = openMs;
  state.counters["rows"] = view.Table().rowCount();
  state.counters["fill_ms"] = fillMs / double(state.iterations());
  state.counters["plain_ms"] = plainTotalMs / double(state.iterations());
}

}  // namespace BenchSupport
