// The entry list page's helpers on a large generated event (20,000
// competitors). "fill" and "refill" show a search result of every entry in
// the event manager's search results window, the refill on a change notice
// of the start list (target: each under 200 ms). "prepare" is one cycle of
// the print and export preparation: copy the folder, write the document's
// tables into it and load them in the private client system; the cycle's
// fixed 100 ms steps run on a test clock, so only the work is timed. Its
// "ratio" divides it by the time a plain copy of the folder and a load in a
// plain client system take (target: under 3 s).
#include <benchmark/benchmark.h>

#include "bench/QtBenchmarkMain.h"

#include <QElapsedTimer>
#include <QWidget>

#include "bench/LargeEventNode.h"
#include "bench/ShownWindow.h"
#include "client/entities/clsManagerRunner.h"
#include "common/basCommonFunctionSettings.h"
#include "eventmanager/document/WorkCopyFiles.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/window/ctlSingleEventExport.h"
#include "eventmanager/window/frmManagerSearchResult.h"
#include "platform/TestClock.h"

namespace {

using namespace LargeEvent;
using OrvikEventManager2::clsSingleEventManager;

double Ms(const QElapsedTimer& timer) { return static_cast<double>(timer.nsecsElapsed()) / 1e6; }

void BM_SearchResultFillAndRefill(benchmark::State& state) {
  BenchHome home;
  QWidget mainWindow;
  clsSingleEventManager document;
  document.DataSet(ManagerEventFolder(), &mainWindow, nullptr);
  document.LoadData();
  QList<OrvikEventManager2::frmManagerSearchResult::RunnerPointer> runners;
  for (const auto& runner : document.RunnerTable()) runners.append(runner);
  double fill = 0;
  double refill = 0;
  for (auto _ : state) {
    OrvikEventManager2::frmManagerSearchResult window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    BenchSupport::ShowExposed(window);
    QElapsedTimer timer;
    timer.start();
    window.DataSet(&document, runners);
    QCoreApplication::processEvents();
    fill += Ms(timer);
    runners.front()->setRunnerName1(QStringLiteral("Renamed"));
    timer.restart();
    document.NoticeRunnerDataChanged();
    QCoreApplication::processEvents();
    refill += Ms(timer);
  }
  document.PrepareTerminate();
  const auto n = static_cast<double>(state.iterations());
  state.counters["fill_ms"] = fill / n;
  state.counters["refill_ms"] = refill / n;
  state.counters["entries"] = runners.size();
}
BENCHMARK(BM_SearchResultFillAndRefill)->Unit(benchmark::kMillisecond)->Iterations(3);

double ReferenceCopyAndLoadMs() {
  QElapsedTimer timer;
  timer.start();
  const QString copy = OrvikEventManager2::WorkCopyFiles::CreateExclusiveFolder(
      Common::basCommonFunction::GetAppTempFolder(), QDateTime::currentDateTime());
  OrvikEventManager2::WorkCopyFiles::CopyTree(ManagerEventFolder(), copy);
  OrvikClient2::clsClientSystem client;
  client.Init(nullptr, QStringLiteral("Bench"), false, true, false, false, false, false, false,
              false);
  client.Connect(copy);
  const bool connected = client.NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect;
  client.Disconnect();
  const double ms = Ms(timer);
  QDir(copy).removeRecursively();
  return connected ? ms : -1;
}

void BM_PrepareCycle(benchmark::State& state) {
  BenchHome home;
  const double reference = ReferenceCopyAndLoadMs();
  Platform::TestClock clock(QDateTime(QDate(2026, 6, 1), QTime(9, 0)));
  Platform::ScopedClock clockScope(clock);
  QWidget mainWindow;
  clsSingleEventManager document;
  document.DataSet(ManagerEventFolder(), &mainWindow, nullptr);
  document.LoadData();
  OrvikEventManager2::ctlSingleEventExport control(&mainWindow);
  control.DataSet(&document);
  control.Init();
  int ready = 0;
  QObject::connect(&control, &OrvikEventManager2::ctlSingleEventExport::DataReady, [&] { ++ready; });
  double total = 0;
  for (auto _ : state) {
    const int before = ready;
    QElapsedTimer timer;
    timer.start();
    if (!control.PrepareData()) break;
    for (int tick = 0; tick < 20 && ready == before; ++tick) clock.Advance(100);
    total += Ms(timer);
  }
  document.PrepareTerminate();
  const double mean = total / static_cast<double>(state.iterations());
  state.counters["prepare_ms"] = mean;
  state.counters["reference_ms"] = reference;
  state.counters["ratio"] = mean / reference;
  state.counters["ready"] = ready;
}
BENCHMARK(BM_PrepareCycle)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN();
