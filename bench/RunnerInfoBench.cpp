// Ten competitor information windows open on the large event: the refresh
// each of them runs when the main data reports a batch of one finish. It
// runs for every open window on every batch. Target: under 5 ms a window.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "bench/ShownWindow.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "controls/liveviews/frmRunnerInfo.h"
#include "platform/DateSerial.h"

namespace {

constexpr int kOpenWindows = 10;

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node;
  return node;
}

// One finish for the runner, recorded and replayed.
bool FinishOne(int runner, int minutes) {
  OrvikClient2::clsDataSystem& data = *Node().ClientSystem().DataSystemObject();
  const QString id = QStringLiteral("RUNNER_%1").arg(runner);
  const double record = minutes * 60 * Platform::DateSerial::kSecond;
  data.ChangesDataObject()->AddGotPrimaryTime(id, QStringLiteral("OK"), record, 0,
                                              Platform::DateSerial::FromTime(11, 0, 0) + record, 0);
  data.ChangesDataObject()->FlashStock();
  const QDeadlineTimer deadline(60000);
  const auto replayed = [&] {
    return std::abs(data.MainDataObject()->RunnerData(id)->PrimaryRecordTime() - record) <
           Platform::DateSerial::kSecond / 2;
  };
  while (!replayed() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return replayed();
}

void BM_RunnerInfoRefreshAfterOneFinish(benchmark::State& state) {
  if (!Node().Connected()) {
    state.SkipWithError("the event did not open");
    return;
  }
  std::vector<std::unique_ptr<OrvikClientCtrl2::frmRunnerInfo>> windows;
  for (int window = 0; window < kOpenWindows; ++window) {
    windows.push_back(std::make_unique<OrvikClientCtrl2::frmRunnerInfo>());
    windows.back()->DataSet(&Node().ClientSystem(), QStringLiteral("RUNNER_%1").arg(window * 1999 + 1));
    BenchSupport::ShowExposed(*windows.back());
  }
  OrvikClient2::clsMainData& mainData = *Node().ClientSystem().DataSystemObject()->MainDataObject();
  int minutes = 30;
  qint64 refreshNanoseconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!FinishOne(minutes * 7 % 20000 + 1, minutes)) {
      state.SkipWithError("the finish was not replayed");
      return;
    }
    ++minutes;
    state.ResumeTiming();
    // What every window runs on the batch's refresh event.
    QElapsedTimer clock;
    clock.start();
    emit mainData.Refreshed();
    refreshNanoseconds += clock.nsecsElapsed();
  }
  if (state.iterations() > 0)
    state.counters["ms_per_window"] =
        refreshNanoseconds / 1e6 / static_cast<double>(state.iterations() * kOpenWindows);
}
BENCHMARK(BM_RunnerInfoRefreshAfterOneFinish)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
