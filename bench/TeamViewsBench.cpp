// The team panes on the generated event of 20,000 competitors, all of them in
// 5,000 teams of 4 in one team class, beside a small team class to switch
// to. Measured: opening each pane, a fill of each ("fill_ms", switching back
// from the small class), a replayed batch of 100 member finishes with both
// panes shown ("replay_ms"), and scrolling the result grid from top to end.
// Each fill is reported against building the same cell texts into a plain
// vector in the same run ("plain_ms"). Target: a fill under 200 ms.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <memory>
#include <vector>

#include "bench/GridScrolling.h"
#include "bench/LargeEventNode.h"
#include "bench/LargeRelayEvent.h"
#include "bench/QtBenchmarkMain.h"
#include "bench/SelectorPaneMeasure.h"
#include "client/data/clsDataSystem.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/score/clsTeamClassData.h"
#include "client/score/clsTeamData.h"
#include "client/score/clsTeamEntryList.h"
#include "client/score/clsTeamResultList.h"
#include "client/score/clsTeamSystem.h"
#include "controls/relayviews/MergeGrid.h"
#include "controls/relayviews/MergeGridTable.h"
#include "controls/relayviews/ctlTeamClassCombo.h"
#include "controls/relayviews/ctlTeamEntryView.h"
#include "controls/relayviews/ctlTeamResultView.h"

namespace {

using BenchSupport::MeasureFills;
using BenchSupport::OpenPaneView;

// 5,000 teams of 4 use competitors 1 to 20,000 once each in the big class. The Team.dat header
// spells out four member columns, so kMembers cannot change without it.
constexpr int kTeams = 5000;
constexpr int kMembers = 4;
// Times go into the journal as fractions of a day: 1,800 seconds become 1800 / 86400, about
// 0.0208.
constexpr double kSecond = 1.0 / 86400.0;

// Team t holds the competitors 4 t - 3 to 4 t; the small class has two
// teams of the first eight competitors.
void WriteTeams(const QDir& dir) {
  // Big has to stay the first class row, because BigClass() picks its class by position 1.
  LargeEvent::WriteTable(dir, "TeamClass.dat",
                         {QStringLiteral("Class,Ranking Type"), QStringLiteral("Big,Total Time"),
                          QStringLiteral("Small,Total Time")});
  QStringList teams{QStringLiteral("Class,Team Number,Team Name,Member1,Member2,Member3,Member4")};
  for (int team = 1; team <= kTeams; ++team) {
    QString line = QStringLiteral("Big,%1,Team %1").arg(team);
    // Team 1 gets 1 to 4, team 3 gets 4 * 2 + 1 = 9 to 12, and team 5,000 ends at 20,000.
    for (int member = 1; member <= kMembers; ++member)
      line += QStringLiteral(",%1").arg(kMembers * (team - 1) + member);
    teams << line;
  }
  // Each pair fills two member columns and leaves two empty, which keeps the seven fields of the
  // header. Competitors 1 to 4 are thus in a big team as well.
  teams << QStringLiteral("Small,9001,Pair A,1,2,,") << QStringLiteral("Small,9002,Pair B,3,4,,");
  LargeEvent::WriteTable(dir, "Team.dat", teams);
}

LargeEvent::RootNode& Node() {
  // Built at the first call and never deleted, so no destructor runs at exit. All benchmarks here
  // share this one node, and finishes replayed by one of them are still there for the next.
  static auto* node = new LargeEvent::RootNode(LargeEvent::kClubs, WriteTeams);
  return *node;
}

OrvikClient2::clsTeamSystem* TeamSystem() {
  return dynamic_cast<OrvikClient2::clsTeamSystem*>(
      Node().ClientSystem().DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Team));
}

const OrvikClient2::clsTeamClassData* BigClass() {
  // Connected() is tested first, so the data system is not touched on a node that did not open. A
  // null return covers both that case and a missing team system, and the benchmarks skip on it.
  OrvikClient2::clsTeamSystem* teams = Node().Connected() ? TeamSystem() : nullptr;
  return teams != nullptr ? teams->TeamClassData(1) : nullptr;
}

double PlainEntryTextsMs(const OrvikClient2::clsTeamClassData& teamClass) {
  QElapsedTimer timer;
  timer.start();
  std::vector<QString> cells;
  const auto& list = teamClass.TeamEntryList();
  // Seven cells a team, 35,000 for the big class, reserved up front so that growing the vector
  // does not add to the reference time. The 3 has to match the pushes before the member loop.
  cells.reserve(static_cast<size_t>(list.Count()) * (3 + kMembers));
  for (int position = 1; position <= list.Count(); ++position) {
    const OrvikClient2::clsTeamData* team = list.TeamData(position);
    cells.push_back(team->TeamNumberToString(QStringLiteral("\\[00\\]")));
    cells.push_back(team->TeamName());
    cells.push_back(team->Memo());
    // Relies on all four members being there, as WriteTeams gives them to every big team.
    for (int member = 1; member <= kMembers; ++member) cells.push_back(team->Member(member)->RunnerName());
  }
  // Keeps the compiler from dropping the cells, which nothing else reads.
  benchmark::DoNotOptimize(cells.data());
  return timer.nsecsElapsed() / 1e6;
}

double PlainResultTextsMs(const OrvikClient2::clsTeamClassData& teamClass) {
  QElapsedTimer timer;
  timer.start();
  std::vector<QString> cells;
  const auto& list = teamClass.TeamResultList();
  // Six cells a team, matching the six pushes in the loop.
  cells.reserve(static_cast<size_t>(list.Count()) * 6);
  for (int position = 1; position <= list.Count(); ++position) {
    const OrvikClient2::clsTeamData* team = list.TeamData(position);
    cells.push_back(team->RankToString());
    cells.push_back(team->Result());
    cells.push_back(QString::number(team->RankedMemberCount()));
    cells.push_back(team->TeamNumberToString(QStringLiteral("\\[00\\]")));
    cells.push_back(team->TeamName());
    cells.push_back(team->Memo());
  }
  benchmark::DoNotOptimize(cells.data());
  return timer.nsecsElapsed() / 1e6;
}

template <class View>
void BM_TeamPaneFill(benchmark::State& state) {
  const OrvikClient2::clsTeamClassData* teamClass = BigClass();
  if (teamClass == nullptr) {
    state.SkipWithError("the team event did not open");
    return;
  }
  double openMs = 0;
  auto view = OpenPaneView<View>(Node().ClientSystem(), &openMs);
  // The iterations run inside MeasureFills, which gets the reference as a callable. Both branches
  // compile for either pane, and any View other than the entry view is measured against the result
  // texts.
  MeasureFills(state, *view, openMs, [teamClass] {
    return std::is_same_v<View, OrvikClientCtrl2::ctlTeamEntryView>
               ? PlainEntryTextsMs(*teamClass)
               : PlainResultTextsMs(*teamClass);
  });
}
BENCHMARK(BM_TeamPaneFill<OrvikClientCtrl2::ctlTeamEntryView>)
    ->Name("BM_TeamEntryViewFill")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_TeamPaneFill<OrvikClientCtrl2::ctlTeamResultView>)
    ->Name("BM_TeamResultViewFill")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// 100 member finishes replayed while both panes show the big class.
void BM_TeamReplayedFinishes(benchmark::State& state) {
  if (BigClass() == nullptr) {
    state.SkipWithError("the team event did not open");
    return;
  }
  double openMs = 0;
  // Both panes live until the function returns, so they stay open through every batch. Their
  // opening times are not reported.
  auto entries = OpenPaneView<OrvikClientCtrl2::ctlTeamEntryView>(Node().ClientSystem(), &openMs);
  auto results = OpenPaneView<OrvikClientCtrl2::ctlTeamResultView>(Node().ClientSystem(), &openMs);
  int batch = 0;
  double replayMs = 0;
  for (auto _ : state) {
    // Batches do not overlap: 1 to 100, 101 to 200, then 201 to 300, which touches teams 1 to 75.
    const int first = 1 + 100 * batch++;
    QElapsedTimer timer;
    timer.start();
    LargeRelayEvent::Replay(Node(), [first](OrvikClient2::clsChangesData& journal) {
      // Runner 150 gets 1,950 seconds and 36,150 seconds (10:02:30 as a time of day). The
      // remainders keep the values below 2,700 and 39,600 seconds.
      for (int runner = first; runner < first + 100; ++runner)
        journal.AddGotPrimaryTime(QStringLiteral("RUNNER_%1").arg(runner), QStringLiteral("OK"),
                                  (1800 + runner % 900) * kSecond, 0, (36000 + runner % 3600) * kSecond, 0);
    });
    replayMs += timer.nsecsElapsed() / 1e6;
  }
  // The mean per batch, with the stocking of the 100 records included.
  state.counters["replay_ms"] = replayMs / double(state.iterations());
}
BENCHMARK(BM_TeamReplayedFinishes)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TeamResultViewScroll(benchmark::State& state) {
  if (BigClass() == nullptr) {
    state.SkipWithError("the team event did not open");
    return;
  }
  double openMs = 0;
  auto view = OpenPaneView<OrvikClientCtrl2::ctlTeamResultView>(Node().ClientSystem(), &openMs);
  // ScrollThroughPages takes the state and runs the benchmark loop itself, so there is none here.
  BenchSupport::ScrollThroughPages(state, *view->Grid());
}
BENCHMARK(BM_TeamResultViewScroll)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
