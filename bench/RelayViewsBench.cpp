// The relay views on one relay class of 2,000 teams with 7 legs and 3
// intermediate points (14,000 competitors), beside a small class to switch
// to. Every team has run its first leg, passing the three points, and runs
// its second. Measured: opening each view, a fill of the result view in each
// of its layouts and of the order and rank views ("fill_ms"), switching the
// class, a replayed batch of 100 leg finishes with the three views shown
// ("replay_ms"), and scrolling the detailed result grid from top to end.
// Each fill is reported against building the same cell texts into a plain
// vector in the same run ("plain_ms"). Targets: a fill of the detailed
// intermediate layout under 500 ms, of the order and rank views under 150 ms.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRadioButton>
#include <memory>
#include <vector>

#include "bench/GridScrolling.h"
#include "bench/LargeRelayEvent.h"
#include "bench/QtBenchmarkMain.h"
#include "bench/SelectorPaneMeasure.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayEntryList.h"
#include "client/entities/clsRelayResultList.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "controls/relayviews/MergeGrid.h"
#include "controls/relayviews/MergeGridTable.h"
#include "controls/relayviews/ctlRelayClassCombo.h"
#include "controls/relayviews/ctlRelayOrderView.h"
#include "controls/relayviews/ctlRelayRankView.h"
#include "controls/relayviews/ctlRelayResultView.h"

namespace {

using BenchSupport::MeasureFills;
using BenchSupport::OpenPaneView;

using namespace LargeRelayEvent;

// The cell texts of the detailed intermediate layout, written into a plain vector.
double PlainResultTextsMs(const OrvikClient2::clsRelayClassData& relayClass) {
  QElapsedTimer timer;
  timer.start();
  std::vector<QString> cells;
  const auto& list = relayClass.RelayResultList();
  const int columns = (2 * (kPoints + 1) + 1) * kLegs + 3;
  cells.reserve(static_cast<size_t>(4 * list.Count() + 1) * columns);
  const QString format = QStringLiteral("h\\:nn\\:ss");
  for (int position = 1; position <= list.Count(); ++position) {
    const OrvikClient2::clsRelayTeamData* team = list.RelayTeamData(position);
    cells.push_back(team->RankToString());
    cells.push_back(team->TeamNumberToString(QStringLiteral("\\[00\\]")));
    cells.push_back(team->TeamName());
    cells.push_back(team->ResultToString(-1, false));
    cells.push_back(team->Memo());
    for (int leg = 1; leg <= kLegs; ++leg) {
      const OrvikClient2::clsRunnerData* runner = team->Member(leg);
      for (int point = 1; point <= kPoints + 1; ++point) {
        cells.push_back(runner->RunnerName());
        cells.push_back(runner->RunnerName());
        if (point <= kPoints) {
          cells.push_back(team->ElapseInterTimeToString(leg, point, format));
          cells.push_back(team->ElapseInterRankToString(leg, point));
        }
      }
      cells.push_back(runner->ResultToString(-1, false));
      cells.push_back(runner->RankToString());
      cells.push_back(team->ElapseFinishTimeToString(leg, format));
      cells.push_back(team->ElapseFinishRankToString(leg));
    }
  }
  benchmark::DoNotOptimize(cells.data());
  return timer.nsecsElapsed() / 1e6;
}

double PlainOrderTextsMs(const OrvikClient2::clsRelayClassData& relayClass) {
  QElapsedTimer timer;
  timer.start();
  std::vector<QString> cells;
  const auto& list = relayClass.RelayEntryList();
  for (int position = 1; position <= list.Count(); ++position) {
    const OrvikClient2::clsRelayTeamData* team = list.RelayTeamData(position);
    cells.push_back(team->TeamNumberToString(QStringLiteral("\\[00\\]")));
    cells.push_back(team->TeamName());
    cells.push_back(team->Memo());
    for (int leg = 1; leg <= kLegs; ++leg) cells.push_back(team->Member(leg)->RunnerName());
  }
  benchmark::DoNotOptimize(cells.data());
  return timer.nsecsElapsed() / 1e6;
}

template <class View>
void BM_TeamViewFill(benchmark::State& state) {
  const OrvikClient2::clsRelayClassData* relayClass = BigClass();
  if (relayClass == nullptr) {
    state.SkipWithError("the relay event did not open");
    return;
  }
  double openMs = 0;
  auto view = OpenPaneView<View>(Node().ClientSystem(), &openMs);
  MeasureFills(state, *view, openMs, [relayClass] {
    return std::is_same_v<View, OrvikClientCtrl2::ctlRelayOrderView>
               ? PlainOrderTextsMs(*relayClass)
               : PlainResultTextsMs(*relayClass);
  });
}
BENCHMARK(BM_TeamViewFill<OrvikClientCtrl2::ctlRelayOrderView>)
    ->Name("BM_RelayOrderViewFill")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_TeamViewFill<OrvikClientCtrl2::ctlRelayRankView>)
    ->Name("BM_RelayRankViewFill")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Layouts: 0 rough plain, 1 detailed plain, 2 rough intermediate, 3 detailed intermediate.
void BM_RelayResultViewFill(benchmark::State& state) {
  const OrvikClient2::clsRelayClassData* relayClass = BigClass();
  if (relayClass == nullptr) {
    state.SkipWithError("the relay event did not open");
    return;
  }
  const int layout = static_cast<int>(state.range(0));
  double openMs = 0;
  auto view = OpenPaneView<OrvikClientCtrl2::ctlRelayResultView>(Node().ClientSystem(), &openMs);
  view->IntermediateBox()->setChecked(layout >= 2);
  view->RoughViewBox()->setChecked(layout % 2 == 0);
  MeasureFills(state, *view, openMs, [relayClass] { return PlainResultTextsMs(*relayClass); });
  state.counters["columns"] = view->Table().columnCount();
}
BENCHMARK(BM_RelayResultViewFill)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);

// 100 second-leg finishes replayed while the three views show the big class.
void BM_RelayReplayedFinishes(benchmark::State& state) {
  if (BigClass() == nullptr) {
    state.SkipWithError("the relay event did not open");
    return;
  }
  double openMs = 0;
  auto order = OpenPaneView<OrvikClientCtrl2::ctlRelayOrderView>(Node().ClientSystem(), &openMs);
  auto rank = OpenPaneView<OrvikClientCtrl2::ctlRelayRankView>(Node().ClientSystem(), &openMs);
  auto result = OpenPaneView<OrvikClientCtrl2::ctlRelayResultView>(Node().ClientSystem(), &openMs);
  int batch = 0;
  double replayMs = 0;
  for (auto _ : state) {
    const int first = 1 + 100 * batch++;
    QElapsedTimer timer;
    timer.start();
    Replay(Node(), [first](OrvikClient2::clsChangesData& journal) {
      for (int team = first; team < first + 100; ++team) PassAndFinish(journal, team, 2, team % 500);
    });
    replayMs += timer.nsecsElapsed() / 1e6;
  }
  state.counters["replay_ms"] = replayMs / double(state.iterations());
}
BENCHMARK(BM_RelayReplayedFinishes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RelayResultViewScroll(benchmark::State& state) {
  if (BigClass() == nullptr) {
    state.SkipWithError("the relay event did not open");
    return;
  }
  double openMs = 0;
  auto view = OpenPaneView<OrvikClientCtrl2::ctlRelayResultView>(Node().ClientSystem(), &openMs);
  view->IntermediateBox()->setChecked(true);
  view->RoughViewBox()->setChecked(false);
  BenchSupport::ScrollThroughPages(state, *view->Grid());
}
BENCHMARK(BM_RelayResultViewScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
