// The rank-change chart of one class of 2,500 runners (5 intermediate
// points, 30 controls) in which 2,000 have finished and 500 are still out:
// the redraw the chart repeats every three seconds for each open chart, with
// the surface scrolled to its last row. Target: a redraw under 100 ms
// ("redraw_ms"); the last row within reach of the scroll bar ("last_row_reached").
// The reference: every finisher's rank, name and result measured once in the
// rows' font ("reference_ms"), what a redraw measuring its rows anew pays.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>

#include "bench/LargeEventNode.h"
#include "bench/LiveClassEvent.h"
#include "bench/QtBenchmarkMain.h"
#include "bench/RatioReport.h"
#include "bench/ShownWindow.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsRunnerData.h"
#include "common/basCommonFunctionFonts.h"
#include "controls/resultviews/ctlRankChangeView.h"
#include "controls/shell/ctlClassCombo.h"
#include "widgets/ctlScrollPicture.h"

namespace {

constexpr int kChartFinishers = LiveClassEvent::kFinishers;

// One class "K1": everyone starts between 7:00 and 7:42; a journal written
// long ago finishes the first 2,000 in 60 to 120 minutes, so the chart is
// judged at its last record's 9:05:03 and the runners out stand all over
// the ladder.
void WriteChartEvent(const QDir& dir) {
  LiveClassEvent::WriteTables(dir);
  QString journal;
  for (int n = 1; n <= kChartFinishers; ++n) {
    const int seconds = 3600 + n * 7919 % 3600;
    journal += QStringLiteral(
                   "2026/01/10 09:05:03,K%1,MAIN,GOT_PRIMARY_TIME,RUNNER_%1,OK,%2:%3:%4,0,11:00:00,0\r\n")
                   .arg(n)
                   .arg(seconds / 3600)
                   .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                   .arg(seconds % 60, 2, 10, QLatin1Char('0'));
  }
  QFile file(dir.filePath(LargeEvent::kJournalFileName));
  file.open(QIODevice::WriteOnly);
  file.write(QByteArrayLiteral("\xFF\xFE") + QStringEncoder(QStringEncoder::Utf16LE)(journal));
}

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node(LargeEvent::kClubs, WriteChartEvent);
  return node;
}

void PressF5(QWidget& target) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
  QApplication::sendEvent(&target, &press);
}

double MeasureRowsMs(const OrvikClient2::clsClassData& chartClass) {
  QFont font;
  Common::basCommonFunction::ApplyCommonFont(font, 2, false, false);
  QElapsedTimer timer;
  timer.start();
  const QFontMetricsF metrics(font);
  qreal widest = 0;
  const OrvikClient2::clsResultList& results = chartClass.ResultList();
  for (int position = 1; position <= results.Count(); ++position) {
    const OrvikClient2::clsRunnerData& runner = *results.RunnerData(position);
    for (const QString& text : {runner.RankToString(), runner.RunnerName(), runner.ResultToString(-1, false)})
      widest = std::max(widest, metrics.horizontalAdvance(text));
  }
  benchmark::DoNotOptimize(widest);
  return BenchSupport::Ms(timer);
}

void BM_RankChangeRedraw(benchmark::State& state) {
  if (!Node().Connected()) {
    state.SkipWithError("the event did not open");
    return;
  }
  OrvikClient2::clsMainData& main = *Node().ClientSystem().DataSystemObject()->MainDataObject();
  const OrvikClient2::clsClassData& chartClass = *main.ClassData(QStringLiteral("CLASS_K1"));
  const QDeadlineTimer deadline(600000);
  while (chartClass.ResultList().Count() < kChartFinishers && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  if (chartClass.ResultList().Count() < kChartFinishers) {
    state.SkipWithError("the journal did not finish the class");
    return;
  }
  OrvikClientCtrl2::ctlRankChangeView view;
  view.resize(1000, 700);
  BenchSupport::ShowExposed(view);
  view.setClientSystemObject(&Node().ClientSystem());
  view.ClassCombo()->setClassData(&chartClass);
  QLabel& surface = *view.ScrollPicture()->PictureBoxObject();
  QScrollBar& bar = *view.ScrollPicture()->findChild<QScrollBar*>(QStringLiteral("VScroll1"));
  bar.setValue(bar.maximum());
  qint64 redrawNs = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    PressF5(view);
    surface.repaint();
    redrawNs += timer.nsecsElapsed();
  }
  const int finishers = chartClass.ResultList().Count();
  state.counters["finishers"] = finishers;

  BenchSupport::ReportRatio(state, "redraw_ms", redrawNs / 1e6, MeasureRowsMs(chartClass));
  // The surface ends just below the last row, whatever height the fonts give
  // the rows: its lower edge within the viewport puts the last row there too.
  const int surfaceBottom = surface.y() + surface.height();
  state.counters["last_row_reached"] =
      surfaceBottom > 0 && surfaceBottom <= surface.parentWidget()->height() ? 1 : 0;
}
BENCHMARK(BM_RankChangeRedraw)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
