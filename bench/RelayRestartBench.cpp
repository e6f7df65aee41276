// The relay restart on one relay class of 2,000 teams with 7 legs, whose
// first-leg runners came in between 10:00:00 and 10:09:59; leg 2 has its
// change-over limit at 10:05:00, so about half the teams wait. Measured: the
// restart window's list rebuild, and its Search with the fill of the target
// grid ("search_ms"), each against a plain walk of the class's entry list
// reading the same members in the same run ("plain_ms"). Target: Search
// with the grid fill under 100 ms.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>

#include "bench/LargeRelayEvent.h"
#include "bench/QtBenchmarkMain.h"
#include "client/entities/clsRelayEntryList.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "controls/relayviews/RelayRestartList.h"
#include "controls/relayviews/frmRelayRestart.h"

namespace {

using namespace LargeRelayEvent;

OrvikClient2::clsRelayData* RelayData() {
  return dynamic_cast<OrvikClient2::clsRelayData*>(
      Node().ClientSystem().DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Relay));
}

// The window on the node with the restart times of leg 2 in place.
OrvikClientCtrl2::frmRelayRestart* Window() {
  static OrvikClientCtrl2::frmRelayRestart* window = []() -> OrvikClientCtrl2::frmRelayRestart* {
    if (BigClass() == nullptr) return nullptr;
    Replay(Node(), [](OrvikClient2::clsChangesData& journal) {
      journal.AddRelayChangeOverLimitTimeEdit(QStringLiteral("RELAY_CLASS_RB"), 2, (10 * 3600 + 300) * kSecond);
      journal.AddRelayRestartTimeEdit(QStringLiteral("RELAY_CLASS_RB"), 2, (10 * 3600 + 900) * kSecond);
    });
    auto* made = new OrvikClientCtrl2::frmRelayRestart;
    made->DataSet(&Node().ClientSystem());
    made->show();
    return made;
  }();
  return window;
}

// What the search reads, member by member, without the rules or the grid.
double PlainWalkMs(const OrvikClient2::clsRelayClassData& relayClass, int* late) {
  QElapsedTimer timer;
  timer.start();
  const double limit = relayClass.ChangeOverLimitTime(2);
  const OrvikClient2::clsRelayEntryList& teams = relayClass.RelayEntryList();
  *late = 0;
  for (int position = 1; position <= teams.Count(); ++position) {
    const OrvikClient2::clsRelayTeamData* team = teams.RelayTeamData(position);
    const OrvikClient2::clsRunnerData* previous = team->Member(1);
    const OrvikClient2::clsRunnerData* member = team->Member(2);
    if (previous && member && previous->FinishTime() >= limit && !member->RunnerName().isEmpty()) ++*late;
  }
  return timer.nsecsElapsed() / 1e6;
}

void BM_RelayRestartSearch(benchmark::State& state) {
  OrvikClientCtrl2::frmRelayRestart* window = Window();
  if (window == nullptr || window->EntryList()->count() == 0) {
    state.SkipWithError("no restart entry");
    return;
  }
  double searchMs = 0;
  double plainMs = 0;
  int late = 0;
  for (auto _ : state) {
    window->EntryList()->item(0)->setSelected(true);
    QElapsedTimer timer;
    timer.start();
    window->Search();
    searchMs += timer.nsecsElapsed() / 1e6;
    plainMs += PlainWalkMs(*BigClass(), &late);
  }
  state.counters["targets"] = window->Targets().size();
  state.counters["plain_late"] = late;
  state.counters["search_ms"] = searchMs / double(state.iterations());
  state.counters["plain_ms"] = plainMs / double(state.iterations());
}
BENCHMARK(BM_RelayRestartSearch)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RelayRestartListBuild(benchmark::State& state) {
  if (Window() == nullptr) {
    state.SkipWithError("no relay data");
    return;
  }
  double buildMs = 0;
  int entries = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    entries = OrvikClientCtrl2::RelayRestartList::Build(*RelayData()->RelayClassDataTable(),
                                                        OrvikClientCtrl2::RelayRestartList::ResourceTexts())
                  .size();
    buildMs += timer.nsecsElapsed() / 1e6;
  }
  state.counters["entries"] = entries;
  state.counters["build_ms"] = buildMs / double(state.iterations());
}
BENCHMARK(BM_RelayRestartListBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
