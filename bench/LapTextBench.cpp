// The lap analysis as text and as a table, for the largest class of the
// large lap model (20,000 runners; its classes hold about 67 runners each,
// so one class of 600 runners on course 1 is added to it): each of the four
// text outputs, and the grid drawing into a headless table grid, with its
// time as a ratio to filling the same cells with their texts and no colours
// (counter "ratio_to_plain_fill").
// Targets: each text under 100 ms, the grid under 500 ms.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTableWidget>
#include <vector>

#include "bench/LargeLapModel.h"
#include "bench/QtBenchmarkMain.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/analysis/clsResultsHolder.h"
#include "lapanalysis/charts/clsGraphicControl.h"
#include "lapanalysis/html/clsTextControl.h"
#include "tools/lapsite/LapTableGrid.h"

namespace {

using namespace Telvane2;

constexpr int kLargeClassRunners = 600;

std::shared_ptr<clsTelvane2>& Model() {
  static std::shared_ptr<clsTelvane2> root = [] {
    auto model = LargeLapModel::Build();
    auto open = model->AddClass(QStringLiteral("Open"));
    open->CourseNum = 1;
    open->ControlCount = LargeLapModel::kControls;
    for (int n = 0; n < kLargeClassRunners; ++n) {
      auto runner = open->AddLap();
      runner->RunnerName = QStringLiteral("Open runner %1").arg(n + 1);
      runner->ClubName = QStringLiteral("Club %1").arg(n % 97);
      int total = 0;
      for (int leg = 1; leg <= LargeLapModel::kControls + 1; ++leg) {
        const int seconds = 60 + (n * 11 + leg * 17) % 300;
        total += seconds;
        runner->SetLap(leg, seconds / 86400.0);
      }
      runner->SetResult(n % 40 == 0 ? QStringLiteral("DNF")
                                    : QStringLiteral("%1:%2:%3")
                                          .arg(total / 3600)
                                          .arg(total / 60 % 60, 2, 10, QLatin1Char('0'))
                                          .arg(total % 60, 2, 10, QLatin1Char('0')));
    }
    return model;
  }();
  return root;
}

int LargestClass() {
  clsTelvane2& root = *Model();
  int largest = 1;
  for (int c = 2; c <= root.ClassCount(); ++c)
    if (root.ClassData(c)->LapCount() > root.ClassData(largest)->LapCount()) largest = c;
  return largest;
}

clsAnalyzer& Analysis() {
  static std::unique_ptr<clsAnalyzer> analyzer = [] {
    auto made = Model()->NewAnalyzer();
    made->AddClass(LargestClass());
    made->Execute();
    return made;
  }();
  return *analyzer;
}

clsResultsHolder& Results() {
  static std::unique_ptr<clsResultsHolder> results = [] {
    auto made = Model()->NewResultsHolder();
    made->AddClass(LargestClass());
    made->CalcRank();
    return made;
  }();
  return *results;
}

void BM_TextOutput(benchmark::State& state) {
  clsTextControl& texts = Model()->TextControl();
  clsAnalyzer& analyzer = Analysis();
  clsResultsHolder& results = Results();
  for (auto _ : state) {
    switch (state.range(0)) {
      case 0:
        benchmark::DoNotOptimize(texts.OutputCsvSplitsBrowser(analyzer));
        break;
      case 1:
        benchmark::DoNotOptimize(texts.OutputCsvTamsettMacro(analyzer));
        break;
      case 2:
        benchmark::DoNotOptimize(texts.OutputTextMail(analyzer));
        break;
      default:
        benchmark::DoNotOptimize(texts.OutputTextResult(results));
        break;
    }
  }
  state.counters["runners"] = analyzer.Count();
}
BENCHMARK(BM_TextOutput)
    ->ArgName("output")  // 0 split browser, 1 macro, 2 mail, 3 result list
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond);

struct CellText {
  int row;
  int col;
  QString text;
};

// The texts a drawing left in the table.
std::vector<CellText> Texts(const QTableWidget& table) {
  std::vector<CellText> cells;
  for (int row = 0; row < table.rowCount(); ++row)
    for (int col = 0; col < table.columnCount(); ++col)
      if (const QTableWidgetItem* item = table.item(row, col))
        cells.push_back({row, col, item->text()});
  return cells;
}

void BM_DrawGrid(benchmark::State& state) {
  clsAnalyzer& analyzer = Analysis();
  clsGraphicControl& graphics = Model()->GraphicControl();
  // A parent that is never shown keeps the grid headless.
  QWidget host;
  double drawn = 0.0;
  double plain = 0.0;
  for (auto _ : state) {
    auto* table = new QTableWidget(&host);
    LapSiteTool::LapTableGrid grid(*table);
    QElapsedTimer timer;
    timer.start();
    graphics.DrawGrid(analyzer, grid);
    drawn += static_cast<double>(timer.nsecsElapsed());

    state.PauseTiming();
    const std::vector<CellText> cells = Texts(*table);
    delete table;
    table = new QTableWidget(&host);
    timer.restart();
    table->setRowCount(4 * (analyzer.ControlCount + 1) + 15);
    table->setColumnCount(analyzer.Count() + 1);
    for (const CellText& cell : cells)
      table->setItem(cell.row, cell.col, new QTableWidgetItem(cell.text));
    plain += static_cast<double>(timer.nsecsElapsed());
    delete table;
    state.ResumeTiming();
  }
  state.counters["runners"] = analyzer.Count();
  state.counters["ratio_to_plain_fill"] = plain > 0 ? drawn / plain : 0.0;
}
BENCHMARK(BM_DrawGrid)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN();
