// The result, start and finish lists on the large event (20,000 competitors,
// 300 classes, 100 courses), where class K1 is given 2,000 runners and its
// course C1 5,000 more (some 7,000 in all), and all but the last 500 runners
// finish. After a batch of one finish: the refresh of K1 in the result and
// start lists and of C1 in the course result list. The finish list built from all its finishers, a
// new finisher put in, and scrolling through its rows a page at a time with
// 2,000 and with 19,500 finishers. Targets: each refresh and the build
// within 3 times of filling a plain item model with the same cells
// ("ratio_to_plain_model"); a new finisher under 5 ms ("ms"); no widget per
// row ("row_widgets"), so that a page ("us_per_page") costs the same however
// long the list.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRadioButton>
#include <functional>
#include <memory>

#include "bench/GridScrolling.h"
#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "bench/ShownWindow.h"
#include "bench/ViewRefreshMeasure.h"
#include "client/base/OrvikEntityTypes.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "controls/resultviews/FinishListTable.h"
#include "controls/resultviews/RunnerRowCells.h"
#include "controls/resultviews/ctlFinishListView.h"
#include "controls/resultviews/ctlResultListView.h"
#include "controls/resultviews/ctlStartListView.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"
#include "controls/shell/ctlClassCombo.h"
#include "controls/shell/ctlCourseCombo.h"

namespace {

using OrvikClientCtrl2::ctlFinishListView;
using OrvikClientCtrl2::ctlResultListView;
using OrvikClientCtrl2::ctlStartListView;

constexpr int kClassRunners = 2000;
constexpr int kCourseRunners = 5000;
constexpr int kLeftOut = 500;
constexpr double kDaySecond = 1.0 / 86400.0;

// The selection combos load the names of an event with an identity.
LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node(LargeEvent::kClubs, [](const QDir& dir) {
    LargeEvent::WriteTable(dir, "Event.dat", {QStringLiteral("EVENT_ID = 20260419000001")});
  });
  return node;
}

OrvikClient2::clsDataSystem& Data() {
  return *Node().ClientSystem().DataSystemObject();
}

OrvikClient2::clsMainData& Main() {
  return *Data().MainDataObject();
}

OrvikClient2::clsChangesData& Journal() {
  return *Data().ChangesDataObject();
}

// Sends the stocked records and runs the event loop until `done`.
bool SendUntil(const std::function<bool()>& done) {
  Journal().FlashStock();
  const QDeadlineTimer deadline(600000);
  while (!done() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

// A finish `seconds` after the start.
void Finish(const OrvikClient2::clsRunnerData& runner, int seconds) {
  Journal().AddGotPrimaryTime(runner.ObjectId(), QStringLiteral("OK"), seconds * kDaySecond, 0,
                              runner.StartListStartTime() + seconds * kDaySecond, 0);
}

// The first 2,000 runners of the runner table run K1; the next 5,000 run
// K1's course, C1.
bool GatherRunners() {
  if (!Node().Connected()) return false;
  const auto classes = Main().ClassDataTable();
  const auto courses = Main().CourseDataTable();
  const OrvikClient2::clsClassData* k1 = classes->Item(1).get();
  const OrvikClient2::clsCourseData* c1 = courses->Item(1).get();
  int position = 0;
  for (const auto& runner : *Main().RunnerDataTable()) {
    ++position;
    if (position <= kClassRunners)
      Journal().AddRunnerClassEdit(runner->ObjectId(), k1);
    else if (position <= kClassRunners + kCourseRunners)
      Journal().AddRunnerCourseEdit(runner->ObjectId(), c1);
  }
  return SendUntil([&] { return k1->StartList().Count() >= kClassRunners; });
}

// The first runners in the runner table still out finish, a second apart,
// until `finishers` have finished.
bool FinishUpTo(int finishers) {
  static const bool gathered = GatherRunners();
  if (!gathered) return false;
  int finished = 0;
  for (const auto& runner : *Main().RunnerDataTable()) {
    if (finished >= finishers) break;
    if (runner->Status() != OrvikClient2::OrvikRunnerStatus::orsFinish)
      Finish(*runner, 1800 + finished % 3600);
    ++finished;
  }
  return SendUntil([&] { return Main().FinishCount() >= finishers; });
}

bool Ready(benchmark::State& state, int finishers) {
  if (FinishUpTo(finishers)) return true;
  state.SkipWithError("the event did not open with its finishers");
  return false;
}

template <class View>
std::unique_ptr<View> ShownView() {
  auto view = std::make_unique<View>();
  view->resize(900, 600);
  BenchSupport::ShowExposed(*view);
  return view;
}

// Each batch finishes the runner of the next row anew; the time is that of
// the view's refresh inside the main data's refresh.
template <class View>
void MeasureListRefresh(benchmark::State& state, View& view) {
  int row = 0;
  BenchSupport::MeasureRefreshAfterOneFinish<View>(
      state, Node().ClientSystem(), &Main(), &OrvikClient2::clsMainData::Refreshed, view,
      [&row](const View& shown) {
        row = row % (shown.Table().rowCount() - 1) + 1;
        return OrvikClientCtrl2::RunnerRowCells::ObjectId(
            shown.Table().Text(row, shown.StartNumberColumn()));
      });
}

constexpr int kAllFinishers = LargeEvent::kRunners - kLeftOut;

// From the top to the bottom a page at a time, each page drawn, with 2,000
// finishers and then with all of them: a page costs the same.
void BM_FinishListScroll(benchmark::State& state) {
  if (!Ready(state, static_cast<int>(state.range(0)))) return;
  auto view = ShownView<ctlFinishListView>();
  view->setClientSystemObject(&Node().ClientSystem());
  BenchSupport::ScrollThroughPages(state, *view->Grid());
  state.counters["rows"] = view->Table().rowCount() - 1;
}
BENCHMARK(BM_FinishListScroll)
    ->Unit(benchmark::kMillisecond)
    ->Arg(kClassRunners)
    ->Arg(kAllFinishers);

// The class combo chooses K1, the course combo C1: the first of each.
void BM_ClassResultListRefresh(benchmark::State& state) {
  if (!Ready(state, kAllFinishers)) return;
  auto view = ShownView<ctlResultListView>();
  MeasureListRefresh(state, *view);
}
BENCHMARK(BM_ClassResultListRefresh)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(30);

void BM_CourseResultListRefresh(benchmark::State& state) {
  if (!Ready(state, kAllFinishers)) return;
  auto view = ShownView<ctlResultListView>();
  view->CourseOption()->click();
  MeasureListRefresh(state, *view);
}
BENCHMARK(BM_CourseResultListRefresh)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(30);

void BM_StartListRefresh(benchmark::State& state) {
  if (!Ready(state, kAllFinishers)) return;
  auto view = ShownView<ctlStartListView>();
  MeasureListRefresh(state, *view);
}
BENCHMARK(BM_StartListRefresh)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(30);

// The whole list from the runner table, as when the view is given the
// client system or the main data are built anew.
void BM_FinishListBuild(benchmark::State& state) {
  if (!Ready(state, kAllFinishers)) return;
  auto view = ShownView<ctlFinishListView>();
  qint64 viewNs = 0;
  qint64 plainNs = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    view->setClientSystemObject(&Node().ClientSystem());
    view->repaint();
    const qint64 ns = timer.nsecsElapsed();
    state.SetIterationTime(ns / 1e9);
    viewNs += ns;
    plainNs += BenchSupport::FillPlainModelNs(view->Table());
  }
  state.counters["rows"] = view->Table().rowCount() - 1;
  state.counters["plain_model_ms"] = plainNs / 1e6 / static_cast<double>(state.iterations());
  state.counters["ratio_to_plain_model"] = static_cast<double>(viewNs) / plainNs;
}
BENCHMARK(BM_FinishListBuild)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// Each batch brings one runner still out to the finish; the time is that of
// the finish list's handling of the main data's refresh.
void BM_FinishListAddOne(benchmark::State& state) {
  if (!Ready(state, kAllFinishers)) return;
  OrvikClient2::clsMainData& main = Main();
  QElapsedTimer refresh;
  qint64 refreshNs = -1;
  auto started =
      QObject::connect(&main, &OrvikClient2::clsMainData::Refreshed, [&] { refresh.start(); });
  auto view = ShownView<ctlFinishListView>();
  view->setClientSystemObject(&Node().ClientSystem());
  auto ended = QObject::connect(&main, &OrvikClient2::clsMainData::Refreshed,
                                [&] { refreshNs = refresh.nsecsElapsed(); });
  const auto runners = main.RunnerDataTable();
  int next = kAllFinishers;
  for (auto _ : state) {
    if (next >= runners->Count()) {
      state.SkipWithError("no runner left out");
      break;
    }
    ++next;
    Finish(*runners->Item(next), 1800 + next % 3600);
    refreshNs = -1;
    Journal().FlashStock();
    while (refreshNs < 0) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    view->repaint();
    state.SetIterationTime(refreshNs / 1e9);
  }
  QObject::disconnect(started);
  QObject::disconnect(ended);
  state.counters["rows"] = view->Table().rowCount() - 1;
}
BENCHMARK(BM_FinishListAddOne)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
