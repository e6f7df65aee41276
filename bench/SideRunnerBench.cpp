// One tick of a side runner panel in a class of 2,500 runners (5
// intermediate points, 30 controls) of whom 2,000 have finished and 500 are
// still out. The runners followed are slower than everyone before them, so
// the tick reads the whole list of the place it predicts: the result list
// for a runner past the last point, the first point's list for one on the
// way there. Target: a tick under 1 ms ("tick_ms"), since every panel ticks
// once a second.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>

#include "bench/LargeEventNode.h"
#include "bench/LiveClassEvent.h"
#include "bench/QtBenchmarkMain.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsClassData.h"
#include "client/journal/clsChangesData.h"
#include "controls/resultviews/ctlSideRunner.h"
#include "platform/TestClock.h"

namespace {

constexpr int kSideRunners = LiveClassEvent::kRunners;
constexpr int kSideFinishers = LiveClassEvent::kFinishers;
constexpr int kSidePoints = LiveClassEvent::kPoints;
constexpr double kSideSecond = 1.0 / 86400.0;

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node(LargeEvent::kClubs, LiveClassEvent::WriteTables);
  return node;
}

QString BenchRunner(int n) {
  return QStringLiteral("RUNNER_%1").arg(n);
}

// The first 2,000 pass every point and finish in 60 to 120 minutes; the last
// runner has passed every point and is on the way to the finish.
bool RecordRace() {
  OrvikClient2::clsDataSystem& data = *Node().ClientSystem().DataSystemObject();
  OrvikClient2::clsChangesData& journal = *data.ChangesDataObject();
  const auto start = [](int n) { return (7 * 3600 + n) * kSideSecond; };
  for (int n = 1; n <= kSideFinishers; ++n) {
    const double record = (3600 + n * 7919 % 3600) * kSideSecond;
    for (int p = 1; p <= kSidePoints; ++p)
      journal.AddGotIntermediateTime(BenchRunner(n), QStringLiteral("POINT_Radio %1").arg(p),
                                     start(n) + record * p / (kSidePoints + 1));
    journal.AddGotPrimaryTime(BenchRunner(n), QStringLiteral("OK"), record, 0, start(n) + record,
                              0);
  }
  for (int p = 1; p <= kSidePoints; ++p)
    journal.AddGotIntermediateTime(BenchRunner(kSideRunners),
                                   QStringLiteral("POINT_Radio %1").arg(p),
                                   start(kSideRunners) + p * 1800 * kSideSecond);
  journal.FlashStock();
  const OrvikClient2::clsClassData& raceClass =
      *data.MainDataObject()->ClassData(QStringLiteral("CLASS_K1"));
  const QDeadlineTimer deadline(600000);
  while ((raceClass.ResultList().Count() < kSideFinishers ||
          data.MainDataObject()->RunnerData(BenchRunner(kSideRunners))->IntermediateCheckCount() <
              kSidePoints) &&
         !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return raceClass.ResultList().Count() == kSideFinishers;
}

// Three hours after the first start: the runners followed are slower than all.
Platform::TestClock& Clock() {
  static Platform::TestClock clock(QDateTime(QDate(2026, 1, 10), QTime(10, 0)));
  return clock;
}

void BM_SideRunnerTick(benchmark::State& state) {
  Clock();
  static const bool recorded = Node().Connected() && RecordRace();
  if (!recorded) {
    state.SkipWithError("the event did not open or the race was not recorded");
    return;
  }
  Platform::ScopedClock clockScope(Clock());
  OrvikClientCtrl2::ctlSideRunner panel;
  const int runner = static_cast<int>(state.range(0));
  panel.DataSet(&Node().ClientSystem(), BenchRunner(runner), false);
  panel.show();
  QCoreApplication::processEvents();
  if (!panel.IsTimerEnabled()) {
    state.SkipWithError("the panel does not tick");
    return;
  }
  qint64 tickNs = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    Clock().Advance(1000);
    tickNs += timer.nsecsElapsed();
  }
  state.counters["tick_ms"] = tickNs / 1e6 / double(state.iterations());
  const auto* rank = panel.findChild<QLabel*>(QStringLiteral("lblNextRank"));
  state.counters["predicted_place"] =
      rank ? rank->text().remove(QRegularExpression(QStringLiteral("\\D"))).toInt() : 0;
}
// The runner past every point, then the one on its way to the first.
BENCHMARK(BM_SideRunnerTick)->Arg(kSideRunners)->Arg(kSideRunners - 1)->Iterations(200);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
