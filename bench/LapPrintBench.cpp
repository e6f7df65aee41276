// Printing a lap analysis on the large lap-analysis model (20,000 runners,
// 300 classes): every class as an analysis table (standard mode, automatic
// reduction 0.8) into one print book, then the preview of one sheet and the
// printing of the whole book to a PDF file. Targets: filling the book under
// 3 s, one preview sheet under 100 ms; the preview and the printing also
// report their time as a ratio to filling the book alone ("ratio_to_fill").
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>

#include "bench/LargeLapModel.h"
#include "bench/QtBenchmarkMain.h"
#include "client/services/FakePrinterDevices.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/charts/clsGraphicControl.h"
#include "lapanalysis/print/clsPrintBook.h"

namespace {

using namespace Telvane2;

struct PrintModel {
  PrintModel()
      : devices({{QStringLiteral("PDF A4"),
                  Platform::PrinterPaper::kPaperA4,
                  300,
                  QMarginsF(5, 5, 5, 5),
                  {}}},
                folder.filePath(QStringLiteral("book.pdf"))),
        installed(devices),
        root(LargeLapModel::Build()) {
    for (int c = 1; c <= root->ClassCount(); ++c) {
      auto analyzer = root->NewAnalyzer();
      analyzer->AddClass(QVariant(c));
      analyzer->Execute();
      analyzers.push_back(std::move(analyzer));
    }
  }

  // Every class into a new book, as the print dialog does.
  std::unique_ptr<clsPrintBook> Fill() {
    auto book = std::make_unique<clsPrintBook>();
    book->Init(QStringLiteral("PDF A4"), Platform::PrinterPaper::kPaperA4, 1, 10, 10, 10, 10, 1);
    book->SetSeparation(1, 1, 10, 10);
    for (const auto& analyzer : analyzers)
      root->GraphicControl().PrintAnalysis(*analyzer, *book, TV_PRINT_ANALYSIS_STANDARD, false,
                                           0.8f);
    return book;
  }
  double FillSeconds() {
    QElapsedTimer timer;
    timer.start();
    Fill();
    return timer.nsecsElapsed() / 1e9;
  }

  QTemporaryDir folder;
  FakePrinterDevices devices;
  Platform::ScopedPrinterDevices installed;
  std::shared_ptr<clsTelvane2> root;
  std::vector<std::unique_ptr<clsAnalyzer>> analyzers;
};

PrintModel& Model() {
  static PrintModel model;
  return model;
}

void BM_FillBookWithEveryClass(benchmark::State& state) {
  int pages = 0;
  for (auto _ : state) pages = Model().Fill()->PageCount();
  state.counters["pages"] = pages;
}
BENCHMARK(BM_FillBookWithEveryClass)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PreviewOneSheet(benchmark::State& state) {
  auto book = Model().Fill();
  book->PreviewZoomRatio = 0.5f;
  QImage sheet;
  QElapsedTimer timer;
  timer.start();
  int runs = 0;
  for (auto _ : state) {
    book->ShowPreview(sheet, 1);
    benchmark::DoNotOptimize(sheet.bits());
    ++runs;
  }
  const double seconds = timer.nsecsElapsed() / 1e9 / runs;
  state.counters["ratio_to_fill"] = seconds / Model().FillSeconds();
}
BENCHMARK(BM_PreviewOneSheet)->Unit(benchmark::kMillisecond);

void BM_PrintEveryPageToPdf(benchmark::State& state) {
  auto book = Model().Fill();
  QElapsedTimer timer;
  timer.start();
  int runs = 0;
  for (auto _ : state) {
    book->Execute();
    ++runs;
  }
  const double seconds = timer.nsecsElapsed() / 1e9 / runs;
  state.counters["pages"] = book->PageCount();
  state.counters["ratio_to_fill"] = seconds / Model().FillSeconds();
}
BENCHMARK(BM_PrintEveryPageToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN();
