// The lock view of a node whose lock table holds 100, 1,000 or 4,000 locks:
// one more lock taken, then freed again, as the root's lock lines bring them,
// with the view shown. The view moves only that lock's row: at 4,000 locks a
// lock taken ("ms_per_change" of BM_LockViewTakes) must stay under 1 ms and
// under a hundredth of the whole fill ("ratio"); the smaller tables show how
// the cost grows. A lock freed removes its row, after which the grid's
// columns are fitted to the texts left, once for the batch
// (BM_LockViewFrees); it must stay under half the fill.
// "reference_ms" is the view filled again from the whole table once, as it
// was for every lock before, measured in the same run; "ratio" is a change
// divided by that fill. Both in CPU time of the measuring thread.
#include <benchmark/benchmark.h>

#include "bench/QtBenchmarkMain.h"
#include "bench/RatioReport.h"
#include "bench/ThreadCpuTime.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsSyncData.h"
#include "controls/netviews/ctlLockView.h"

namespace {

using OrvikClient2::clsLockData;

// A lock line of node pc(1)desk, lock id 7.
QString LockLine(const char* kind, int runner) {
  return clsLockData::FormatLockLine(0.5, QLatin1String(kind), QStringLiteral("pc(1)desk"), 7,
                                     QStringLiteral("RUNNER_%1").arg(runner));
}

// The view of `held` locks, shown, with each lock change of one more lock
// timed when `timeTake` (the lock) or not (its release).
void LockViewChanges(benchmark::State& state, bool timeTake) {
  const int held = static_cast<int>(state.range(0));
  OrvikClient2::clsNetworkSystem network;
  OrvikClient2::clsSyncData& lockLines = *network.SyncDataObject(QStringLiteral("LOCK"));
  QStringList filled;
  for (int runner = 1; runner <= held; ++runner) filled << LockLine("Lock", 2 * runner);
  emit lockLines.GotAdditionalData(filled);
  OrvikClientCtrl2::ctlLockView view;
  view.setNetworkSystemObject(&network);
  view.resize(600, 400);
  view.show();
  QCoreApplication::processEvents();

  // Each time an odd start number, which sorts among the held ones.
  int runner = 1;
  double total = 0;
  for (auto _ : state) {
    const auto take = [&] { emit lockLines.GotAdditionalData({LockLine("Lock", runner)}); };
    const auto free = [&] { emit lockLines.GotAdditionalData({LockLine("Unlock", runner)}); };
    if (timeTake) {
      total += BenchTime::CpuSecondsOf(take);
      free();
    } else {
      take();
      total += BenchTime::CpuSecondsOf(free);
    }
    runner = runner + 2 > 2 * held ? 1 : runner + 2;
  }
  const double reference = BenchTime::CpuSecondsOf([&] { view.RefreshControl(); });
  BenchSupport::ReportRatio(state, "ms_per_change", total * 1000.0, reference * 1000.0);
}

void BM_LockViewTakes(benchmark::State& state) {
  LockViewChanges(state, true);
}

void BM_LockViewFrees(benchmark::State& state) {
  LockViewChanges(state, false);
}

BENCHMARK(BM_LockViewTakes)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LockViewFrees)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN();
