// The card desk views on the large event. The reader notice view filled from
// a list of 10,000 notices, as when one more arrives: at most 100 rows are
// written, target under 20 ms a notice. The checked-card view with the
// 20,000 competitors' cards in 40 card memos and 5,000 cards checked: the
// grouping on a refresh of the main data, target under 100 ms, and the
// recount on a refresh of the check readings, target under 50 ms. Each
// reports "ms_per_fill" against "target_ms", drawn on a shown window.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <memory>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "bench/ShownWindow.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "controls/cardviews/ClientCardData.h"
#include "controls/cardviews/ctlCheckCardView.h"
#include "controls/cardviews/ctlReaderNoticeView.h"
#include "controls/shell/ViewGrid.h"
#include "tests/client/entities/CourseCheckTestSupport.h"

namespace {

using namespace OrvikClient2::CourseCheckTest;

constexpr int kNotices = 10000;
constexpr int kMemos = 40;
constexpr int kCheckedCards = 5000;
constexpr double kNoticeTargetMs = 20.0;
constexpr double kGroupingTargetMs = 100.0;
constexpr double kRecountTargetMs = 50.0;

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node;
  return node;
}

OrvikClient2::clsCardData& Cards() {
  return *OrvikClientCtrl2::ClientCardData(&Node().ClientSystem());
}

OrvikClient2::clsChangesData& Journal() {
  return *Node().ClientSystem().DataSystemObject()->ChangesDataObject();
}

bool WaitUntil(const std::function<bool()>& done) {
  const QDeadlineTimer deadline(600000);
  while (!done() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

// One card read in test mode, then 10,000 notices of it with results in turn
// "OK" and "DNF"; sent as one batch. True once all are listed.
bool WriteNotices() {
  EmitCardOutline outline;
  outline.number = 100000;
  outline.punches.push_back(Punch{31, Hms(0, 2, 0)});
  outline.readTime = Hms(10, 0, 0);
  OrvikClient2::clsPhysicalCardData card;
  card.SetEmitCardData(EmitCard(outline));
  Journal().AddGotTestCard(card.ObjectId(), card.CardNumber(), card.CardType(), card.OrvikFormat());
  for (int k = 1; k <= kNotices; ++k)
    Journal().AddCardReadingNotice(QStringLiteral("desk%1").arg(k % 7), card.ObjectId(),
                                   QStringLiteral("RUNNER_%1").arg(k % LargeEvent::kRunners + 1),
                                   k % 2 == 0 ? QStringLiteral("OK") : QStringLiteral("DNF"));
  Journal().FlashStock();
  return WaitUntil([] {
    const auto notices = Cards().ReaderNoticeList();
    return notices && notices->Count() == kNotices;
  });
}

// Every competitor keeps its card number and gets one of 40 memos; the first
// 5,000 cards are read in check mode. True once the desk holds both.
bool WriteMemosAndChecks() {
  const auto runners =
      Node().ClientSystem().DataSystemObject()->MainDataObject()->RunnerDataTable();
  for (int i = 1; i <= runners->Count(); ++i) {
    const OrvikClient2::clsRunnerData& runner = *runners->Item(i);
    Journal().AddRunnerCardNumberEdit(runner.ObjectId(), runner.CardNumber(),
                                      QStringLiteral("Box %1").arg(i % kMemos));
    if (i <= kCheckedCards)
      Journal().AddGotCheckCard(runner.CardNumber(), OrvikClient2::ocdSI, QString());
  }
  Journal().FlashStock();
  const OrvikClient2::clsRunnerData& last = *runners->Item(runners->Count());
  return WaitUntil([&] {
    return !last.CardMemo().isEmpty() &&
           Cards().CheckCardList(runners->Item(kCheckedCards)->CardNumber()) != nullptr;
  });
}

template <typename View>
void Measure(benchmark::State& state, View& view, const std::function<void()>& refresh,
             double targetMs) {
  BenchSupport::ShowExposed(view);
  qint64 fillNs = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    refresh();
    view.Grid()->viewport()->repaint();
    fillNs += timer.nsecsElapsed();
  }
  state.counters["rows"] = view.Grid()->rowCount() - 1;
  state.counters["ms_per_fill"] = fillNs / 1e6 / static_cast<double>(state.iterations());
  state.counters["target_ms"] = targetMs;
}

void BM_ReaderNoticeView_arriving_notice(benchmark::State& state) {
  static const bool written = Node().Connected() && WriteNotices();
  if (!written) {
    state.SkipWithError("the large event or its notices did not open");
    return;
  }
  OrvikClientCtrl2::ctlReaderNoticeView view;
  view.resize(800, 600);
  view.setClientSystemObject(&Node().ClientSystem());
  const auto newest = Cards().ReaderNoticeList()->Item(kNotices);
  Measure(
      state, view, [&] { emit Cards().GotReaderNotice(newest); }, kNoticeTargetMs);
}
BENCHMARK(BM_ReaderNoticeView_arriving_notice)->Unit(benchmark::kMillisecond);

void CheckCardView(benchmark::State& state, bool grouping) {
  static const bool written = Node().Connected() && WriteMemosAndChecks();
  if (!written) {
    state.SkipWithError("the large event or its card memos did not open");
    return;
  }
  OrvikClientCtrl2::ctlCheckCardView view;
  view.resize(600, 800);
  view.setClientSystemObject(&Node().ClientSystem());
  OrvikClient2::clsMainData& mainData = *Node().ClientSystem().DataSystemObject()->MainDataObject();
  if (grouping)
    Measure(
        state, view, [&] { emit mainData.Refreshed(); }, kGroupingTargetMs);
  else
    Measure(
        state, view, [&] { emit Cards().RefreshedCheckCardList(); }, kRecountTargetMs);
}

void BM_CheckCardView_grouping(benchmark::State& state) {
  CheckCardView(state, true);
}
BENCHMARK(BM_CheckCardView_grouping)->Unit(benchmark::kMillisecond);

void BM_CheckCardView_recount(benchmark::State& state) {
  CheckCardView(state, false);
}
BENCHMARK(BM_CheckCardView_recount)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
