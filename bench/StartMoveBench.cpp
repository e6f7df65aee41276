// A move of every planned start of the large event (20,000 competitors in
// 300 classes), as the start-time move window makes it with all classes and
// all start times: the competitors chosen and tested for locks and the day
// range, one operation-log line and one change record stocked for each, both
// flushed, until the root has replayed the last start. The moves go one
// minute forward and back in turn. Target: under 2 s. Counters: the starts
// moved and, of each move, the milliseconds spent choosing and testing.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cmath>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "client/data/clsDataSystem.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "common/CbasGeneralTime.h"
#include "controls/setup/RunnerStartMove.h"

namespace {

using namespace OrvikClientCtrl2;

constexpr double kBenchMinute = 1.0 / 1440.0;

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node;
  return node;
}

void BM_MoveEveryStart(benchmark::State& state) {
  if (!Node().Connected()) {
    state.SkipWithError("the event did not open");
    return;
  }
  OrvikClient2::clsClientSystem& system = Node().ClientSystem();
  OrvikClient2::clsMainData& mainData = *system.DataSystemObject()->MainDataObject();
  OrvikClient2::clsChangesData& journal = *system.DataSystemObject()->ChangesDataObject();
  OrvikClient2::clsOperationData& log = *system.OperationDataObject();
  const OrvikClient2::clsLockData& locks = *system.NetworkSystemObject()->LockDataObject();
  double moved = 0;
  qint64 chooseNs = 0;
  int move = 0;
  for (auto _ : state) {
    const double amount = (move++ % 2 == 0 ? 1 : -1) * kBenchMinute;
    QElapsedTimer timer;
    timer.start();
    const QList<OrvikClient2::clsRunnerData*> candidates = RunnerStartMove::Candidates(
        mainData, RunnerStartMove::AllClassIds(mainData), true, 0, Common::CbasGeneral::kNoTime);
    if (RunnerStartMove::Refusal(candidates, locks, amount)) {
      state.SkipWithError("the move was refused");
      return;
    }
    chooseNs += timer.nsecsElapsed();
    const OrvikClient2::clsRunnerData* last = candidates.last();
    const double lastStart = last->StartListStartTime() + amount;
    RunnerStartMove::Stock(candidates, amount, log, journal);
    journal.FlashStock();
    log.FlashStock();
    while (std::abs(last->StartListStartTime() - lastStart) > 1e-7)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    moved += candidates.size();
  }
  state.counters["starts"] = benchmark::Counter(moved, benchmark::Counter::kAvgIterations);
  state.counters["choose_ms"] =
      benchmark::Counter(chooseNs / 1e6, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MoveEveryStart)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
