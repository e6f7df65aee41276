// The view of runners not yet returned on the large event, 5,000 of whose
// 20,000 competitors are still out: its refresh after a batch of one finish
// replayed on the root, and scrolling through all its rows a page at a time,
// with 5,000 and with 500 runners out. Target: the refresh within 3 times of
// filling a plain item model with the same cells ("ratio_to_plain_model"),
// measured in the same iterations; and no widget per row ("row_widgets"), so
// that a page ("us_per_page") costs the same however long the list.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <memory>

#include "bench/GridScrolling.h"
#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "bench/ShownWindow.h"
#include "bench/ViewRefreshMeasure.h"
#include "client/base/OrvikEntityTypes.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "controls/liveviews/ctlMikikanListView.h"
#include "controls/resultviews/RunnerRowCells.h"
#include "controls/shell/ModelGrid.h"
#include "controls/shell/ModelGridTable.h"

namespace {

using OrvikClientCtrl2::ctlMikikanListView;

constexpr int kRunnersOut = 5000;
constexpr double kDaySecond = 1.0 / 86400.0;

OrvikClient2::clsDataSystem& DataSystem(LargeEvent::RootNode& node) {
  return *node.ClientSystem().DataSystemObject();
}

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node;
  return node;
}

// Runners still out finish, in one batch, until `out` are left.
bool FinishDownTo(int out) {
  if (!Node().Connected()) return false;
  OrvikClient2::clsDataSystem& data = DataSystem(Node());
  OrvikClient2::clsMainData& main = *data.MainDataObject();
  int finishing = main.NotFinishCount() - out;
  for (const auto& runner : *main.RunnerDataTable()) {
    if (finishing <= 0) break;
    if (runner->Status() != OrvikClient2::OrvikRunnerStatus::orsNotFinish) continue;
    data.ChangesDataObject()->AddGotPrimaryTime(runner->ObjectId(), QStringLiteral("OK"),
                                                1800 * kDaySecond, 0, 39600 * kDaySecond, 0);
    --finishing;
  }
  data.ChangesDataObject()->FlashStock();
  const QDeadlineTimer deadline(600000);
  while (main.NotFinishCount() > out && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return main.NotFinishCount() <= out;
}

bool Ready(benchmark::State& state) {
  static const bool ready = FinishDownTo(kRunnersOut);
  if (ready) return true;
  state.SkipWithError("the event did not open with 5,000 runners out");
  return false;
}

std::unique_ptr<ctlMikikanListView> ShownView() {
  auto view = std::make_unique<ctlMikikanListView>();
  view->resize(900, 600);
  BenchSupport::ShowExposed(*view);
  return view;
}

// Each batch finishes the first runner still out; the time is that of the
// view's refresh alone, inside the main data's refresh event.
void BM_RefreshAfterOneFinish(benchmark::State& state) {
  if (!Ready(state)) return;
  auto view = ShownView();
  BenchSupport::MeasureRefreshAfterOneFinish<ctlMikikanListView>(
      state, Node().ClientSystem(), DataSystem(Node()).MainDataObject(),
      &OrvikClient2::clsMainData::Refreshed, *view, [](const ctlMikikanListView& shown) {
        return OrvikClientCtrl2::RunnerRowCells::ObjectId(shown.Table().Text(1, 0));
      });
}
BENCHMARK(BM_RefreshAfterOneFinish)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(50);

// From the top to the bottom a page at a time, each page drawn, with at
// most 5,000 and then at most 500 runners out: a page costs the same.
void BM_ScrollThroughAllRows(benchmark::State& state) {
  if (!Ready(state)) return;
  if (!FinishDownTo(static_cast<int>(state.range(0)))) {
    state.SkipWithError("the runners did not finish");
    return;
  }
  auto view = ShownView();
  view->setClientSystemObject(&Node().ClientSystem());
  BenchSupport::ScrollThroughPages(state, *view->Grid());
  state.counters["rows"] = view->Table().rowCount() - 1;
}
BENCHMARK(BM_ScrollThroughAllRows)->Unit(benchmark::kMillisecond)->Arg(kRunnersOut)->Arg(500);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
