// The radio session views on the large event. The session view rebuilds all
// five grids on every refresh of its session: a session of 5,000 packages and
// 10,000 start and finish times (a fifth of them untaken), target under
// 100 ms a refresh. The session list rewrites every row on every refresh of
// the store: 200 sessions, target under 20 ms. Both drawn on a shown window
// ("ms_per_refresh" against "target_ms").
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <memory>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "bench/ShownWindow.h"
#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/readers/clsEmitRtrData.h"
#include "controls/cardviews/ctlEmitRtrListView.h"
#include "controls/cardviews/ctlEmitRtrSessionView.h"
#include "controls/cardviews/frmEmitRtrSessionView.h"
#include "controls/shell/ViewGrid.h"
#include "platform/DateSerial.h"

namespace {

// Times how long two radio session views take to redraw after a change notice from the session
// store. Both benchmarks share one root node and one set of sessions, recorded through the journal
// when the first of them asks whether the data is ready. Each then builds its own view, shows it,
// and in every iteration emits the store's signal and forces a repaint. The timings end up as
// counters beside the benchmark's own time.
constexpr int kPackages = 5000;
constexpr int kTimingsPerList = 5000;
constexpr int kSessions = 200;
constexpr double kSessionTargetMs = 100.0;
constexpr double kListTargetMs = 20.0;

// Has to match the session that RecordSessions creates as "Finish 1", since packages and times are
// recorded under this key and the wait looks it up.
const QString kBigSession = QStringLiteral("EMIT_RTR_SESSION_Finish 1");

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node;
  return node;
}

OrvikClient2::clsEmitRtrData& Store() {
  return *OrvikClientCtrl2::ctlEmitRtrSessionView::SessionStoreOf(&Node().ClientSystem());
}

// The sessions, the first one full, sent as one batch. True once stored.
bool RecordSessions() {
  OrvikClient2::clsChangesData& journal =
      *Node().ClientSystem().DataSystemObject()->ChangesDataObject();
  for (int s = 1; s <= kSessions; ++s)
    journal.AddCreateEmitRtrSession(QStringLiteral("Finish %1").arg(s),
                                    QStringLiteral("PROGRAM_2_PRIMARY"), 0.0);
  // One package a second from 540 minutes, which is 9:00, the same start as the times below. For k
  // = 61 the text is "A90001061541:01.530100".
  for (int k = 1; k <= kPackages; ++k)
    journal.AddGotEmitRtrPackage(kBigSession, k,
                                 QStringLiteral("A9%1%2:%3.530100")
                                     .arg(1000 + k, 7, 10, QLatin1Char('0'))
                                     .arg(540 + k / 60, 3, 10, QLatin1Char('0'))
                                     .arg(k % 60, 2, 10, QLatin1Char('0')));
  for (int k = 0; k < kTimingsPerList; ++k) {
    OrvikClient2::clsEmitRtrTimingItem item;
    item.StartNumber = 1000 + k;
    item.TimeValue = (9 * 3600 + k) * Platform::DateSerial::kSecond;
    item.MilliSecValue = 530;
    // k = 0, 5, 10 and so on up to 4995 are unattended, 1,000 of the 5,000. The same item goes
    // into both lists.
    item.DoneFlag = k % 5 == 0 ? OrvikClient2::oetUnattended : OrvikClient2::oetAttended;
    journal.AddGotEmitRtrStartListItem(kBigSession, item);
    journal.AddGotEmitRtrFinishListItem(kBigSession, item);
  }
  journal.FlashStock();
  // The session pointer is tested before use because the session may not be there yet. Start
  // numbers differ for each k, and the last entry recorded is a finish item.
  const auto stored = [] {
    const auto session = Store().SessionData(kBigSession);
    return Store().SessionDataTable().Count() == kSessions && session &&
           session->FinishListTable().Count() == kTimingsPerList;
  };
  const QDeadlineTimer deadline(600000);
  // Storing needs the event loop to run, so the wait pumps events for up to 20 ms a pass and gives
  // up after ten minutes.
  while (!stored() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return stored();
}

bool Ready() {
  // Runs once per process. A failure is kept too, so both benchmarks then skip without recording a
  // second time.
  static const bool ready = Node().Connected() && RecordSessions();
  return ready;
}

void ReportRefresh(benchmark::State& state, qint64 ns, int rows, double targetMs) {
  state.counters["rows"] = rows;
  // ns is the sum over all iterations: 500,000,000 ns in 10 iterations gives 50 ms.
  state.counters["ms_per_refresh"] = ns / 1e6 / static_cast<double>(state.iterations());
  state.counters["target_ms"] = targetMs;
}

void BM_RefreshSessionView(benchmark::State& state) {
  if (!Ready()) {
    state.SkipWithError("the large event or its radio sessions did not open");
    return;
  }
  auto window = std::make_unique<OrvikClientCtrl2::frmEmitRtrSessionView>();
  window->DataSet(&Node().ClientSystem(), kBigSession);
  BenchSupport::ShowExposed(*window);
  const OrvikClientCtrl2::ctlEmitRtrSessionView& view = *window->SessionView();
  qint64 refreshNs = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    emit Store().SessionRefreshed(kBigSession);
    // repaint() draws at once, whereas update() would only queue the drawing and leave it outside
    // the timed span.
    window->repaint();
    refreshNs += timer.nsecsElapsed();
  }
  int rows = 0;
  // The cast relies on the grid values running from 0 without gaps. One row of each grid is left
  // out of the count.
  for (int grid = 0; grid < OrvikClientCtrl2::ctlEmitRtrSessionView::kSessionGrids; ++grid)
    rows += view.Table(static_cast<OrvikClientCtrl2::ctlEmitRtrSessionView::SessionGrid>(grid))
                .rowCount() - 1;
  ReportRefresh(state, refreshNs, rows, kSessionTargetMs);
}
BENCHMARK(BM_RefreshSessionView)->Unit(benchmark::kMillisecond);

void BM_RefreshSessionList(benchmark::State& state) {
  if (!Ready()) {
    state.SkipWithError("the large event or its radio sessions did not open");
    return;
  }
  auto view = std::make_unique<OrvikClientCtrl2::ctlEmitRtrListView>();
  view->resize(800, 600);
  view->setClientSystemObject(&Node().ClientSystem());
  BenchSupport::ShowExposed(*view);
  qint64 refreshNs = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    emit Store().Refreshed();
    // A scroll area draws its contents on the viewport, so that is the widget to repaint.
    view->Grid()->viewport()->repaint();
    refreshNs += timer.nsecsElapsed();
  }
  ReportRefresh(state, refreshNs, view->Grid()->rowCount() - 1, kListTargetMs);
}
BENCHMARK(BM_RefreshSessionList)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
