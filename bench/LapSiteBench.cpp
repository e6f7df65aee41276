// The site export of the large lap model (20,000 runners, 300 classes, 100
// shared courses): every page of every data set written to a folder, against
// building the same pages' text in memory; and one chart image drawn and
// saved per chart mode.
// Targets: all pages under 10 s, each chart image under 50 ms.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include "bench/LargeLapModel.h"
#include "bench/QtBenchmarkMain.h"
#include "lapanalysis/analysis/clsAnalyzer.h"
#include "lapanalysis/analysis/clsResultsHolder.h"
#include "lapanalysis/charts/clsChartObject.h"
#include "lapanalysis/charts/clsGraphicControl.h"
#include "lapanalysis/charts/frmOutputPicture.h"
#include "lapanalysis/common/basTelvaneCommonPicture.h"
#include "lapanalysis/files/clsFileControl.h"
#include "lapanalysis/html/clsHtmlControl.h"

namespace {

using namespace Telvane2;

std::shared_ptr<clsTelvane2>& Model() {
  static std::shared_ptr<clsTelvane2> root = LargeLapModel::Build();
  return root;
}

// The text of every page the export writes, built in memory only.
qint64 PagesInMemory() {
  clsTelvane2& root = *Model();
  clsHtmlControl& html = root.HtmlControl();
  qint64 characters = 0;
  for (const QString& line : root.ClassAndCourseList()) {
    const clsTelvane2::DataSetValue row = clsTelvane2::SeparateClassAndCourseValue(line);
    auto holder = root.NewResultsHolder();
    auto analyzer = root.NewAnalyzer();
    if (row.ClassIndex) {
      holder->AddClass(row.ClassIndex);
      analyzer->AddClass(row.ClassIndex);
    }
    if (row.CourseNum) {
      holder->AddCourse(row.CourseNum);
      analyzer->AddCourse(row.CourseNum);
    }
    holder->CalcRank();
    analyzer->Execute();
    analyzer->ExtraAnalyze();
    characters += html.OutputResult(*holder, QString(), QString(), QStringLiteral("windows-1252")).size();
    characters += html.OutputAnalysis(*analyzer, QString(), QStringLiteral("windows-1252")).size();
    characters += html.OutputLegData(*analyzer, QString(), QStringLiteral("windows-1252")).size();
    characters += html.OutputChart(*analyzer, QStringLiteral("c_?.png"), QStringLiteral("0,1,2,3,4,5,6,7")).size();
  }
  return characters;
}

void BM_SitePages(benchmark::State& state) {
  double exported = 0.0;
  double inMemory = 0.0;
  for (auto _ : state) {
    QTemporaryDir folder;
    QElapsedTimer timer;
    timer.start();
    const bool done = Model()->FileControl().OutputHtml(
        folder.path(), QStringLiteral("index.html"), QStringLiteral("lap_*.html"), QStringLiteral("result_*.html"),
        QString(), QString(), false, false, QString(), QString(), true, true, QStringLiteral("leg_*.html"), true,
        QStringLiteral("chart_*.html"), true, QString(), QString());
    exported += static_cast<double>(timer.nsecsElapsed());
    if (!done) state.SkipWithError("export failed");
    state.PauseTiming();
    timer.restart();
    benchmark::DoNotOptimize(PagesInMemory());
    inMemory += static_cast<double>(timer.nsecsElapsed());
    state.ResumeTiming();
  }
  state.counters["ratio_to_memory"] = inMemory > 0 ? exported / inMemory : 0.0;
}
BENCHMARK(BM_SitePages)->Unit(benchmark::kMillisecond)->Iterations(2);

// One chart image of a 67-runner class (a shared course), drawn and saved;
// beside it the same image saved once through Qt's own PNG writer, its time
// and its file size as references ("ratio_to_qt_save", "size_to_qt_save").
void BM_ChartImage(benchmark::State& state) {
  clsTelvane2& root = *Model();
  auto analyzer = root.NewAnalyzer();
  analyzer->AddCourse(1);
  analyzer->Execute();
  analyzer->ExtraAnalyze();
  const auto mode = static_cast<TvChartModeConst>(state.range(0));
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("chart.png"));
  double saved = 0.0;
  double qtSaved = 0.0;
  double sizeRatio = 0.0;
  for (auto _ : state) {
    frmOutputPicture form;
    clsChartObject chart;
    chart.SetPictureObject(&form.PictureBoxObject());
    chart.AutoSize = true;
    root.GraphicControl().DrawChart(*analyzer, chart, mode, mode <= TV_CHART_REALTIME ? 1 : 3, 1, 0, 0);
    chart.DrawChart();
    basTelvaneCommon::SavePictureAsPng(form.PictureBoxObject(), path);
    state.PauseTiming();
    QElapsedTimer timer;
    timer.start();
    basTelvaneCommon::SavePictureAsPng(form.PictureBoxObject(), path);
    saved += static_cast<double>(timer.nsecsElapsed());
    const double savedSize = static_cast<double>(QFileInfo(path).size());
    const QString qtPath = folder.filePath(QStringLiteral("qt.png"));
    timer.restart();
    form.PictureBoxObject().Image().save(qtPath, "PNG");
    qtSaved += static_cast<double>(timer.nsecsElapsed());
    sizeRatio = savedSize / static_cast<double>(QFileInfo(qtPath).size());
    state.ResumeTiming();
  }
  state.counters["ratio_to_qt_save"] = qtSaved > 0 ? saved / qtSaved : 0.0;
  state.counters["size_to_qt_save"] = sizeRatio;
  state.counters["runners"] = analyzer->Count();
}
BENCHMARK(BM_ChartImage)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
