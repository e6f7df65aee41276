// Refreshing the style selection panel for a style that asks for class,
// course and relay class lists and a copy count, on the large event (300
// classes, 100 courses, 20,000 competitors): every refresh lays the panel
// out and rebuilds the check lists of the lists present. Target: under 20 ms
// per refresh. Counters: the class and course rows shown.
#include <benchmark/benchmark.h>

#include <QListWidget>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "client/base/clsStyleItem.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "controls/print/ctlStyleSelect.h"
#include "controls/shell/SelectionCheckList.h"

namespace {

using namespace OrvikClientCtrl2;

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node;
  return node;
}

template <class Table>
OrvikClient2::StyleSelection EveryIdentity(const Table& table) {
  auto identities = std::make_shared<QStringList>();
  for (const auto& record : *table) identities->append(record->ObjectId());
  return identities;
}

void BM_RefreshWindow(benchmark::State& state) {
  if (!Node().Connected()) {
    state.SkipWithError("the event did not open");
    return;
  }
  const OrvikClient2::clsMainData& main = *Node().ClientSystem().DataSystemObject()->MainDataObject();
  auto style = std::make_shared<OrvikClient2::clsStyleItem>();
  style->PrintCopyNumberSelectFlag = true;
  style->ClassSelectionObjectIdList = EveryIdentity(main.ClassDataTable());
  style->CourseSelectionObjectIdList = EveryIdentity(main.CourseDataTable());
  style->RelayClassSelectionObjectIdList = std::make_shared<QStringList>();
  ctlStyleSelect panel;
  panel.DataSet(&Node().ClientSystem());
  panel.resize(265, 377);
  panel.show();
  panel.setStyleItem(style);
  for (auto _ : state) {
    panel.RefreshWindow();
    panel.repaint();
  }
  const auto rows = [](SelectionCheckList* list) {
    return static_cast<double>(list->findChild<QListWidget*>()->count());
  };
  state.counters["class rows"] = rows(panel.ClassGroup().list);
  state.counters["course rows"] = rows(panel.CourseGroup().list);
}
BENCHMARK(BM_RefreshWindow)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
