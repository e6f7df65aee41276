// The test card view's fill with 5,000 cards read in test mode on the large
// event: the whole list is rewritten on every refresh of the test card
// table, as when a card is read. Target: under 300 ms a fill
// ("ms_per_fill" against "target_ms"), drawn on a shown window. The
// "_after_data_change" run fills after a refresh of the event's data, when
// every listed card is checked again against the event's 100 courses. Each
// is set beside a plain reference measured in the same run, every card read
// from its text and checked once, against the course it ran
// ("reference_ms", "ratio").
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <memory>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "bench/RatioReport.h"
#include "bench/ShownWindow.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsEmitChecker.h"
#include "client/journal/clsChangesData.h"
#include "controls/cardviews/ctlTestCardView.h"
#include "controls/cardviews/frmTestCardList.h"
#include "controls/shell/ModelGrid.h"
#include "tests/client/entities/CourseCheckTestSupport.h"

namespace {

using namespace OrvikClient2::CourseCheckTest;

constexpr int kTestCards = 5000;
constexpr double kTargetMs = 300.0;

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node;
  return node;
}

OrvikClient2::clsCardData& Cards() {
  return *dynamic_cast<OrvikClient2::clsCardData*>(
      Node().ClientSystem().DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card));
}

int TestCardCount() {
  const auto table = Cards().TestCardTable();
  return table ? table->Count() : 0;
}

int CourseOfCard(int k) { return k % LargeEvent::kCourses + 1; }

// Emit card k ran course C<n>'s twelve controls, a punch every two minutes;
// the cards are read a second apart.
EmitCardOutline TestCard(int k) {
  const int course = CourseOfCard(k);
  EmitCardOutline outline;
  outline.number = 100000 + k;
  for (int c = 1; c <= LargeEvent::kControls; ++c)
    outline.punches.push_back(Punch{31 + (course + c) % 60, Hms(0, 2 * c, 0)});
  outline.readTime = Hms(10, 0, 0) + k * Hms(0, 0, 1);
  return outline;
}

// Every card sent once as one batch. True once listed.
bool ReadTestCards() {
  OrvikClient2::clsChangesData& journal =
      *Node().ClientSystem().DataSystemObject()->ChangesDataObject();
  for (int k = 0; k < kTestCards; ++k) {
    const EmitCardOutline outline = TestCard(k);
    OrvikClient2::clsPhysicalCardData card;
    card.SetEmitCardData(EmitCard(outline));
    journal.AddGotTestCard(card.ObjectId(), card.CardNumber(), card.CardType(), card.OrvikFormat());
  }
  journal.FlashStock();
  const QDeadlineTimer deadline(600000);
  while (TestCardCount() < kTestCards && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return TestCardCount() == kTestCards;
}

// The reference: every card read from its text and checked once, against
// the course it ran, as any list of checked cards must at least do.
double PlainChecksMs() {
  const auto courses =
      Node().ClientSystem().DataSystemObject()->MainDataObject()->CourseDataTable();
  std::vector<QString> texts;
  for (int k = 0; k < kTestCards; ++k) texts.push_back(EmitCardText(TestCard(k)));
  QElapsedTimer timer;
  timer.start();
  int missing = 0;
  for (int k = 0; k < kTestCards; ++k) {
    auto card = std::make_shared<OrvikClient2::clsEmitCardData>();
    card->setOrvikFormat(texts[k]);
    missing += OrvikClient2::clsEmitChecker().Check(card, nullptr, courses->Item(CourseOfCard(k)),
                                                    false, false);
  }
  benchmark::DoNotOptimize(missing);
  return BenchSupport::Ms(timer);
}

void FillTestCardList(benchmark::State& state, bool afterDataChange) {
  static const bool read = Node().Connected() && ReadTestCards();
  if (!read) {
    state.SkipWithError("the large event or its test cards did not open");
    return;
  }
  auto window = std::make_unique<OrvikClientCtrl2::frmTestCardList>();
  window->DataSet(&Node().ClientSystem());
  BenchSupport::ShowExposed(*window);
  OrvikClientCtrl2::ModelGrid& grid = *window->View()->Grid();
  OrvikClient2::clsMainData& mainData = *Node().ClientSystem().DataSystemObject()->MainDataObject();
  qint64 fillNs = 0;
  for (auto _ : state) {
    if (afterDataChange) emit mainData.Refreshed();
    QElapsedTimer timer;
    timer.start();
    emit Cards().RefreshedTestCardTable();
    grid.viewport()->repaint();
    fillNs += timer.nsecsElapsed();
  }
  state.counters["rows"] = grid.model()->rowCount() - 1;
  BenchSupport::ReportRatio(state, "ms_per_fill", fillNs / 1e6, PlainChecksMs());
  state.counters["target_ms"] = kTargetMs;
}

void BM_FillTestCardList(benchmark::State& state) {
  FillTestCardList(state, false);
}
BENCHMARK(BM_FillTestCardList)->Unit(benchmark::kMillisecond);

void BM_FillTestCardList_after_data_change(benchmark::State& state) {
  FillTestCardList(state, true);
}
BENCHMARK(BM_FillTestCardList_after_data_change)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
