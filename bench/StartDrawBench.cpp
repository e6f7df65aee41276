// The start draw on the generated event of 20,000 entries in 300 classes,
// every class given a plan. Each benchmark reports, beside its own time, a
// plain shuffle and sort of the same runners measured in the same run
// ("reference_ms") and their "ratio". Targets: drawing all classes under
// 1 s; the start plan refresh (grid, per-minute counts and the equal start
// time check) under 200 ms; one paint of the time line under 50 ms.
#include <benchmark/benchmark.h>

#include "bench/QtBenchmarkMain.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <random>
#include <vector>

#include "bench/LargeEventNode.h"
#include "bench/RatioReport.h"
#include "bench/ShownWindow.h"
#include "client/data/clsManagerClass.h"
#include "client/entities/clsManagerRunner.h"
#include "eventmanager/classes/StartTimeLineView.h"
#include "eventmanager/classes/ctlSingleEventDraw.h"
#include "eventmanager/document/clsSingleEventManager.h"

namespace {

using namespace LargeEvent;
using OrvikEventManager2::clsSingleEventManager;

using BenchSupport::Ms;

// The loaded document of the generated event with a plan on every class:
// ten first slots spread over the morning, interval 1, every 5th slot vacant.
struct PlannedEvent {
  PlannedEvent() {
    document.DataSet(ManagerEventFolder(), &mainWindow, nullptr);
    document.LoadData();
    int index = 0;
    for (const auto& record : document.ClassTable()) {
      record->setStartSlotBegin((540.0 + 12 * (index++ % 10)) / 1440.0);
      record->setStartSlotInterval(1);
      record->setStartSlotVacantInterval(5);
      record->setStartSlotVacantBeginSize(1);
    }
  }
  ~PlannedEvent() { document.PrepareTerminate(); }
  BenchHome home;
  QWidget mainWindow;
  clsSingleEventManager document;
};

// The reference: the runners of every class given random keys and sorted by them.
double PlainShuffleSortMs(clsSingleEventManager& document) {
  QElapsedTimer timer;
  timer.start();
  std::mt19937_64 generator(1);
  std::uniform_real_distribution<double> key(0, 1);
  for (const auto& record : document.ClassTable()) {
    std::vector<std::pair<double, OrvikClient2::clsManagerRunner*>> runners;
    for (auto* list : {&record->StartTimeSettledRunnerList(), &record->StartTimeNoneRunnerList()})
      for (const auto& runner : *list) runners.emplace_back(key(generator), runner.get());
    std::sort(runners.begin(), runners.end());
    benchmark::DoNotOptimize(runners.data());
  }
  return Ms(timer);
}

void BM_DrawAllClasses(benchmark::State& state) {
  PlannedEvent event;
  double total = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    for (const auto& record : event.document.ClassTable()) event.document.DrawStartTime(*record, true);
    total += Ms(timer);
  }
  BenchSupport::ReportRatio(state, "draw_all_ms", total, PlainShuffleSortMs(event.document));
  state.counters["classes"] = event.document.ClassTable().Count();
}
BENCHMARK(BM_DrawAllClasses)->Unit(benchmark::kMillisecond)->Iterations(5);

// The page rebuilt on a change of the start list, as after every draw.
void BM_RefreshStartPlan(benchmark::State& state) {
  PlannedEvent event;
  for (const auto& record : event.document.ClassTable()) event.document.DrawStartTime(*record, true);
  OrvikEventManager2::ctlSingleEventDraw page;
  page.DataSet(&event.document);
  BenchSupport::ShowExposed(page);
  page.setActive(true);
  double total = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    emit event.document.StartListChanged();
    total += Ms(timer);
  }
  BenchSupport::ReportRatio(state, "refresh_ms", total, PlainShuffleSortMs(event.document));
  state.counters["rows"] = page.Model().ClassCount();
}
BENCHMARK(BM_RefreshStartPlan)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_TimeLinePaint(benchmark::State& state) {
  PlannedEvent event;
  for (const auto& record : event.document.ClassTable()) event.document.DrawStartTime(*record, true);
  OrvikEventManager2::ctlSingleEventDraw page;
  page.DataSet(&event.document);
  page.setActive(true);
  page.ClickRow(1);
  const OrvikEventManager2::StartTimeLineView& view = *page.TimeLine();
  QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
  double total = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    QPainter painter(&image);
    view.Paint(painter, image.width());
    painter.end();
    total += Ms(timer);
  }
  BenchSupport::ReportRatio(state, "paint_ms", total, PlainShuffleSortMs(event.document));
  state.counters["minutes"] = page.Model().LastMinute() - page.Model().FirstMinute() + 1;
}
BENCHMARK(BM_TimeLinePaint)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN();
