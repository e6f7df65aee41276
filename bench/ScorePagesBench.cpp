// The score panel of the event manager on a large event: 300 classes, each a
// score class with points for all of 100 score controls.
// - filling the score class page and the control points grid: target under
//   200 ms each ("ms" against "target_ms"); the grid beside a plain
//   reference, every cell's text formatted ("reference_ms", "ratio");
// - exporting ScorePoint.csv, and importing it (every class's point table
//   replaced): the import's target is under 500 ms.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "bench/RatioReport.h"
#include "client/data/clsManagerClass.h"
#include "controls/shell/ViewGrid.h"
#include "eventmanager/classes/ctlSingleEventScCls.h"
#include "eventmanager/classes/ctlSingleEventScPoint.h"
#include "eventmanager/document/clsManagerScClass.h"
#include "eventmanager/document/clsSingleEventManager.h"
#include "eventmanager/imports/basScorePointFile.h"
#include "platform/ScriptedPrompt.h"

namespace {

using namespace LargeEvent;
using OrvikEventManager2::clsSingleEventManager;

constexpr int kScoreControls = 100;
constexpr double kGridTargetMs = 200.0;
constexpr double kImportTargetMs = 500.0;

// The large event loaded once, every class given its score rules and points.
clsSingleEventManager& Document() {
  static BenchHome home;
  static QTemporaryDir folder;
  static clsSingleEventManager document;
  static const bool loaded = [] {
    const QDir dir(folder.path());
    WriteEvent(dir);
    WriteTable(dir, "Event.dat", {QStringLiteral("EVENT_NAME_1 = Large"), QStringLiteral("EVENT_DATE = 2026/06/01")});
    document.DataSet(folder.path(), nullptr, nullptr);
    if (!document.LoadData()) return false;
    OrvikEventManager2::NameTableType codes;
    OrvikEventManager2::NameTableType units;
    for (int control = 1; control <= kScoreControls; ++control) {
      const QString code = QString::number(30 + control);
      codes.Add(code, code);
      units.Add(QStringLiteral("%1/%2").arg(code).arg(200 + control), code);
    }
    document.setScoreControlNameTable(codes);
    document.setScoreUnitNumberListTable(units);
    int k = 0;
    for (const auto& record : document.ClassTable()) {
      auto* score = document.ScoreClassData(record->ClassName(), true);
      score->setStandardTime(1.0 / 24);
      score->setStandardDeductionRate(60);
      score->setStandardDeductionPoint(1);
      score->setPunchingFinishCodeToString(QStringLiteral("F/100"));
      for (const QString& code : codes) {
        ++k;
        score->SetControlPoint(code, static_cast<float>(k % 50) / 2, k % 7 == 0);
      }
    }
    return true;
  }();
  if (!loaded) std::abort();
  return document;
}

template <class Page>
void FillPage(benchmark::State& state) {
  Page page;
  page.DataSet(&Document());
  double totalMs = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    page.setActive(true);
    totalMs += static_cast<double>(clock.nsecsElapsed()) / 1e6;
  }
  state.counters["ms"] = totalMs / static_cast<double>(state.iterations());
  state.counters["target_ms"] = kGridTargetMs;
  state.counters["cells"] = page.Grid()->rowCount() * page.Grid()->columnCount();
}

void BM_ScoreClassPageFill(benchmark::State& state) { FillPage<OrvikEventManager2::ctlSingleEventScCls>(state); }
BENCHMARK(BM_ScoreClassPageFill)->Unit(benchmark::kMillisecond);

// The reference: the text of every cell of the points grid formatted, as any
// fill of it must at least do.
double PlainPointTextsMs() {
  QElapsedTimer timer;
  timer.start();
  QList<QStringList> columns;
  for (const auto& record : Document().ClassTable()) {
    const auto* score = Document().ScoreClassData(record->ClassName(), false);
    QStringList texts{record->ClassName()};
    for (const QString& code : Document().ScoreControlNameTable())
      texts << OrvikEventManager2::basScorePointFile::PointCellText(score, code);
    columns << texts;
  }
  benchmark::DoNotOptimize(columns);
  return BenchSupport::Ms(timer);
}

void BM_ScorePointGridFill(benchmark::State& state) {
  FillPage<OrvikEventManager2::ctlSingleEventScPoint>(state);
  BenchSupport::ReportRatio(state, "ms", state.counters["ms"] * static_cast<double>(state.iterations()),
                            PlainPointTextsMs());
}
BENCHMARK(BM_ScorePointGridFill)->Unit(benchmark::kMillisecond);

QString PointFilePath() {
  static QTemporaryDir folder;
  return folder.path() + QStringLiteral("/ScorePoint.csv");
}

void BM_ScorePointExport(benchmark::State& state) {
  double totalMs = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    OrvikEventManager2::basScorePointFile::WriteScorePointFile(Document(), PointFilePath());
    totalMs += static_cast<double>(clock.nsecsElapsed()) / 1e6;
  }
  state.counters["ms"] = totalMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ScorePointExport)->Unit(benchmark::kMillisecond);

void BM_ScorePointImport(benchmark::State& state) {
  OrvikEventManager2::basScorePointFile::WriteScorePointFile(Document(), PointFilePath());
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scope(prompt);
  double totalMs = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    OrvikEventManager2::basScorePointFile::ParseScorePointFile(Document(), PointFilePath());
    totalMs += static_cast<double>(clock.nsecsElapsed()) / 1e6;
  }
  state.counters["ms"] = totalMs / static_cast<double>(state.iterations());
  state.counters["target_ms"] = kImportTargetMs;
  state.counters["messages"] = static_cast<double>(prompt.Records().size());
}
BENCHMARK(BM_ScorePointImport)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN();
