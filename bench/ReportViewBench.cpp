// The report view on the large event with a history of 20,000 finishes and
// 20,000 passings: a rebuild from the history under five conditions (a new
// filter confirmed), with half and with the whole history, and a live batch
// of 50 passings. Targets: the rebuild under 1 s and linear in the history
// ("ratio_to_half" at most 2.2, so that a line on top is no copy of the
// list); the view's share of a live batch under 20 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>
#include <memory>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/journal/clsChangesData.h"
#include "controls/liveviews/ctlReportView.h"
#include "controls/resultviews/frmReportFilter.h"

namespace {

using OrvikClientCtrl2::clsReportFilterItem;
using OrvikClientCtrl2::ctlReportView;
using OrvikClientCtrl2::ReportViewSettings;

constexpr double kReportDaySecond = 1.0 / 86400.0;
constexpr int kHalfHistory = LargeEvent::kRunners / 2;

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node;
  return node;
}
OrvikClient2::clsDataSystem& Data() {
  return *Node().ClientSystem().DataSystemObject();
}

// Runners `from` to `to` pass Radio 1 and finish, in one batch, unless the
// history holds their events already; true once it does.
bool RecordHistory(int from, int to) {
  if (!Node().Connected()) return false;
  const OrvikClient2::clsMainData& main = *Data().MainDataObject();
  if (main.FinishCount() >= to) return true;
  OrvikClient2::clsChangesData& journal = *Data().ChangesDataObject();
  for (int n = from; n <= to; ++n) {
    const QString runner = QStringLiteral("RUNNER_%1").arg(n);
    journal.AddGotIntermediateTime(runner, QStringLiteral("POINT_Radio 1"),
                                   (36000 + n % 600) * kReportDaySecond);
    journal.AddGotPrimaryTime(runner, QStringLiteral("OK"), (1800 + n % 900) * kReportDaySecond, 0,
                              (39600 + n % 900) * kReportDaySecond, 0);
  }
  journal.FlashStock();
  const QDeadlineTimer deadline(900000);
  while (main.FinishCount() < to && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return main.FinishCount() >= to;
}

// Five conditions over a few classes each, the last one covering every
// class at the point and the finish, so that every event finds a colour.
ReportViewSettings FiveConditions() {
  ReportViewSettings settings;
  settings.AllShowMode = false;
  for (int k = 0; k < 5; ++k) {
    auto condition = std::make_shared<clsReportFilterItem>();
    QStringList classes;
    for (int c = 1; c <= (k == 4 ? LargeEvent::kClasses : 10); ++c)
      classes << QStringLiteral("CLASS_K%1").arg(k == 4 ? c : 10 * k + c);
    condition->ClassObjectIdList = classes;
    condition->RelayClassObjectIdList = QStringList();
    condition->PointObjectIdList =
        QStringList{QStringLiteral("POINT_Radio 1"), clsReportFilterItem::kFinishPoint};
    condition->TextColor = k * 64;
    settings.FilterList << condition;
  }
  return settings;
}

std::unique_ptr<ctlReportView> NewView() {
  auto view = std::make_unique<ctlReportView>();
  view->resize(900, 600);
  view->show();
  view->setClientSystemObject(&Node().ClientSystem());
  return view;
}

double& HalfRebuildMs() {
  static double ms = 0;
  return ms;
}

// state.range(0): the runners whose passing and finish the history holds.
void BM_RebuildUnderFiveConditions(benchmark::State& state) {
  if (!RecordHistory(1, kHalfHistory) ||
      (state.range(0) != kHalfHistory && !RecordHistory(kHalfHistory + 1, LargeEvent::kRunners))) {
    state.SkipWithError("the history was not recorded");
    return;
  }
  std::unique_ptr<ctlReportView> view = NewView();
  const ReportViewSettings settings = FiveConditions();
  qint64 totalNs = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    view->SettingButton()->click();
    view->FilterSetting()->DataSet(&Node().ClientSystem(), settings);
    view->FilterSetting()->OkButton()->click();
    totalNs += timer.nsecsElapsed();
  }
  const double ms = totalNs / 1e6 / static_cast<double>(state.iterations());
  if (state.range(0) == kHalfHistory) HalfRebuildMs() = ms;
  state.counters["lines"] = view->List()->count();
  state.counters["ms_per_rebuild"] = ms;
  if (state.range(0) != kHalfHistory && HalfRebuildMs() > 0)
    state.counters["ratio_to_half"] = ms / HalfRebuildMs();
}
BENCHMARK(BM_RebuildUnderFiveConditions)
    ->Unit(benchmark::kMillisecond)
    ->Arg(kHalfHistory)
    ->Arg(LargeEvent::kRunners)
    ->Iterations(3);

// The view's handler alone: from a slot bound to the refresh's end before
// the view to one bound after it.
void BM_LiveBatchOfFifty(benchmark::State& state) {
  if (!RecordHistory(1, LargeEvent::kRunners)) {
    state.SkipWithError("the history was not recorded");
    return;
  }
  OrvikClient2::clsDataSystem& data = Data();
  QElapsedTimer handler;
  qint64 handlerNs = -1;
  auto started = QObject::connect(&data, &OrvikClient2::clsDataSystem::FinishRefreshEvent,
                                  [&] { handler.start(); });
  std::unique_ptr<ctlReportView> view = NewView();
  auto ended = QObject::connect(&data, &OrvikClient2::clsDataSystem::FinishRefreshEvent,
                                [&] { handlerNs = handler.nsecsElapsed(); });
  int batch = 0;
  qint64 totalNs = 0;
  for (auto _ : state) {
    ++batch;
    for (int n = 1; n <= 50; ++n)
      data.ChangesDataObject()->AddGotIntermediateTime(
          QStringLiteral("RUNNER_%1").arg(batch * 50 + n), QStringLiteral("POINT_Radio 1"),
          (37000 + batch) * kReportDaySecond);
    handlerNs = -1;
    data.ChangesDataObject()->FlashStock();
    const QDeadlineTimer deadline(60000);
    while (handlerNs < 0 && !deadline.hasExpired())
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (handlerNs < 0) {
      state.SkipWithError("the batch did not come back");
      break;
    }
    totalNs += handlerNs;
  }
  QObject::disconnect(started);
  QObject::disconnect(ended);
  state.counters["ms_per_batch"] = totalNs / 1e6 / static_cast<double>(state.iterations());
  state.counters["lines"] = view->List()->count();
}
BENCHMARK(BM_LiveBatchOfFifty)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
