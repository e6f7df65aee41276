#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "controls/shell/ctlAllInterPointCombo.h"
#include "webclients/intermediate/IntermediateAnswer.h"
#include "webclients/intermediate/ctlIntermediateClient.h"
#include "webclients/intermediate/ctlNetInter.h"

namespace {

using OrvikIntermediateClient2::IntermediateAnswer;
using OrvikIntermediateClient2::ctlIntermediateClient;

constexpr double kTargetMs = 200.0;
constexpr int kLines = 2000;

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node;
  return node;
}

// 2,000 passing times at "Radio 1", spread over the 20,000 competitors.
QString Answer() {
  QStringList lines;
  for (int line = 0; line < kLines; ++line) {
    const int second = 36000 + line * 7;
    lines << QStringLiteral("%1,%2:%3:%4")
                 .arg(1 + line * 10)
                 .arg(second / 3600, 2, 10, QLatin1Char('0'))
                 .arg(second % 3600 / 60, 2, 10, QLatin1Char('0'))
                 .arg(second % 60, 2, 10, QLatin1Char('0'));
  }
  return lines.join(QStringLiteral("\r\n"));
}

double ParseOnlyMs(const QString& answer) {
  OrvikClient2::clsMainData* main = Node().ClientSystem().DataSystemObject()->MainDataObject();
  QElapsedTimer timer;
  timer.start();
  constexpr int kRounds = 5;
  for (int round = 0; round < kRounds; ++round)
    benchmark::DoNotOptimize(IntermediateAnswer::Read(
        answer, [main](const QString& runnerId) { return main->RunnerData(runnerId); }));
  return timer.nsecsElapsed() / 1e6 / kRounds;
}

// A running panel with Auto Sync takes the answer: read, compared with the
// event data, shown and synchronised through the change journal.
void BM_IntermediateAnswerShownAndSynchronised(benchmark::State& state) {
  if (!Node().Connected()) {
    state.SkipWithError("the large event did not open");
    return;
  }
  const QString answer = Answer();
  ctlIntermediateClient panel;
  panel.setClientSystemObject(&Node().ClientSystem());
  panel.PointCombo()->setInterPointObjectId(QStringLiteral("POINT_Radio 1"));
  // Nothing listens there: the panel's own download fails on its own time.
  panel.Download()->setServiceHost(QStringLiteral("http://127.0.0.1:9"));
  panel.EventCodeBox()->setText(QStringLiteral("4711"));
  panel.StartButton()->click();
  qint64 elapsed = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    panel.OnGotData(1, 4711, answer);
    elapsed += timer.nsecsElapsed();
  }
  const double perAnswer = elapsed / 1e6 / static_cast<double>(state.iterations());
  const double parse = ParseOnlyMs(answer);
  state.counters["ms_per_answer"] = perAnswer;
  state.counters["parse_only_ms"] = parse;
  state.counters["ratio"] = parse > 0 ? perAnswer / parse : 0.0;
  state.counters["target_ms"] = kTargetMs;
  state.counters["items"] = panel.DownloadedItems().Count();
}
BENCHMARK(BM_IntermediateAnswerShownAndSynchronised)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
