// The event manager's single-event document on a large generated event
// (20,000 competitors, 300 classes, 100 courses). "open" makes the work copy,
// loads the folder and builds the manager's tables; "save" writes every
// table back, copies the work copy over the event folder and keeps the
// replaced files as backups. Each reports "ratio": its time divided by the
// time a plain client system takes to open and load the same folder as its
// root, measured in the same run (target: under 3 s and within 3 times the
// reference).
#include <benchmark/benchmark.h>

#include "bench/QtBenchmarkMain.h"

#include <QElapsedTimer>

#include "bench/LargeEventNode.h"
#include "client/data/clsManagerClass.h"
#include "eventmanager/document/clsSingleEventManager.h"

namespace {

using namespace LargeEvent;
using OrvikEventManager2::clsSingleEventManager;

// Milliseconds a plain client system takes to open and load the folder.
double ReferenceLoadMs() {
  QElapsedTimer timer;
  timer.start();
  OrvikClient2::clsClientSystem client;
  client.Init(nullptr, QStringLiteral("Bench"), false, true, false, false, false, false, false,
              false);
  client.Connect(ManagerEventFolder());
  const bool connected = client.NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect;
  client.Disconnect();
  return connected ? static_cast<double>(timer.nsecsElapsed()) / 1e6 : -1;
}

void BM_OpenOnWorkCopy(benchmark::State& state) {
  BenchHome home;
  const double reference = ReferenceLoadMs();
  double total = 0;
  int classes = 0;
  for (auto _ : state) {
    clsSingleEventManager document;
    document.DataSet(ManagerEventFolder(), nullptr, nullptr);
    QElapsedTimer timer;
    timer.start();
    document.setUseTempFolder(true);
    document.LoadData();
    total += static_cast<double>(timer.nsecsElapsed()) / 1e6;
    classes = document.ClassTable().Count();
    document.setUseTempFolder(false);
    document.PrepareTerminate();
  }
  const double mean = total / static_cast<double>(state.iterations());
  state.counters["open_ms"] = mean;
  state.counters["reference_ms"] = reference;
  state.counters["ratio"] = mean / reference;
  state.counters["classes"] = classes;
}
BENCHMARK(BM_OpenOnWorkCopy)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveAndCopyBack(benchmark::State& state) {
  BenchHome home;
  const double reference = ReferenceLoadMs();
  clsSingleEventManager document;
  document.DataSet(ManagerEventFolder(), nullptr, nullptr);
  document.setUseTempFolder(true);
  document.LoadData();
  double total = 0;
  bool saved = true;
  for (auto _ : state) {
    document.ClassTable().Item(1)->setPrizeCount(static_cast<int>(state.iterations()));
    document.RequireSaveEventData();
    QElapsedTimer timer;
    timer.start();
    saved = document.SaveData() && saved;
    total += static_cast<double>(timer.nsecsElapsed()) / 1e6;
  }
  document.setUseTempFolder(false);
  document.PrepareTerminate();
  const double mean = total / static_cast<double>(state.iterations());
  state.counters["save_ms"] = mean;
  state.counters["reference_ms"] = reference;
  state.counters["ratio"] = mean / reference;
  state.counters["saved"] = saved ? 1 : 0;
}
BENCHMARK(BM_SaveAndCopyBack)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN();
