// The club combo filled from the large event with 2,000 clubs: a combo bound
// to a root node on the event lists the distinct clubs of its 20,000
// competitors. Target: under 50 ms. The reference is the main data's club
// list alone, which the combo reads.
#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QDir>

#include "LargeEvent.h"
#include "LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "controls/shell/ctlClubCombo.h"

namespace {

constexpr int kClubs = 2000;

// The combos load the names of an event with an identity only.
LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node(kClubs, [](const QDir& dir) {
    LargeEvent::WriteTable(dir, "Event.dat", {QStringLiteral("EVENT_ID = 20260419000001")});
  });
  return node;
}

void BM_FillClubCombo(benchmark::State& state) {
  if (!Node().Connected()) {
    state.SkipWithError("the event did not open");
    return;
  }
  int entries = 0;
  for (auto _ : state) {
    OrvikClientCtrl2::ctlClubCombo combo;
    combo.setClientSystemObject(&Node().ClientSystem());
    entries = combo.ComboBox()->count();
  }
  state.counters["clubs"] = entries;
}
BENCHMARK(BM_FillClubCombo)->Unit(benchmark::kMillisecond);

void BM_ClubList(benchmark::State& state) {
  if (!Node().Connected()) {
    state.SkipWithError("the event did not open");
    return;
  }
  const OrvikClient2::clsMainData& main =
      *Node().ClientSystem().DataSystemObject()->MainDataObject();
  qsizetype clubs = 0;
  for (auto _ : state) clubs = main.ClubList().size();
  state.counters["clubs"] = static_cast<double>(clubs);
}
BENCHMARK(BM_ClubList)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
