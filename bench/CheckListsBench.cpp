// Filling the selection check lists of the large event, every row checked,
// as a host does when it hands over no selection: the club check list with
// 2,000 clubs of 20,000 competitors, and the class check list with its 300
// classes. Each fill ends when the shown list has laid its rows out and
// painted them. Target: under 50 ms each. Counters: the rows and the clicks
// the host got.
#include <benchmark/benchmark.h>

#include <QListWidget>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "controls/shell/ctlClassCheckList.h"
#include "controls/shell/ctlClubCheckList.h"

namespace {

using namespace OrvikClientCtrl2;

constexpr int kBenchClubs = 2000;

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node(kBenchClubs);
  return node;
}

template <class CheckList>
void BM_FillEveryRow(benchmark::State& state) {
  if (!Node().Connected()) {
    state.SkipWithError("the event did not open");
    return;
  }
  CheckList checkList;
  checkList.resize(300, 400);
  checkList.show();
  checkList.DataSet(Node().ClientSystem().DataSystemObject());
  long clicks = 0;
  QObject::connect(&checkList, &CheckList::Click, [&clicks] { ++clicks; });
  QListWidget& list = *checkList.template findChild<QListWidget*>();
  for (auto _ : state) {
    checkList.setSelectionTable(nullptr);
    list.doItemsLayout();
    checkList.repaint();
  }
  state.counters["rows"] = static_cast<double>(checkList.SelectionTable()->size());
  state.counters["clicks"] =
      benchmark::Counter(static_cast<double>(clicks), benchmark::Counter::kAvgIterations);
}
BENCHMARK_TEMPLATE(BM_FillEveryRow, ctlClubCheckList)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_FillEveryRow, ctlClassCheckList)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
