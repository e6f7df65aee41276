// The card data view's fill for a SPORTident card of 64 punches on the large
// event of 100 courses: the course matrix checks the card against every
// course. The view fills itself again after every refresh of the event's
// data, so a fill must stay under 100 ms ("ms_per_fill" against
// "target_ms"), drawn on a shown window; beside a plain reference measured in
// the same run, the card checked once against every course ("reference_ms",
// "ratio").
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <memory>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "bench/RatioReport.h"
#include "bench/ShownWindow.h"
#include "client/base/clsSICardData.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsLapData.h"
#include "client/entities/clsSIChecker.h"
#include "controls/cardviews/ctlCardView.h"
#include "controls/shell/ViewGrid.h"
#include "tests/client/entities/CourseCheckTestSupport.h"

namespace {

using namespace OrvikClient2::CourseCheckTest;

constexpr int kPunches = 64;
constexpr double kTargetMs = 100.0;

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node;
  return node;
}

// Course C1's twelve controls over and over, a punch a minute from 10:01.
std::shared_ptr<OrvikClient2::clsSICardData> LongCard() {
  SICardOutline card;
  card.number = 1000001;
  card.start = Hms(10, 0, 0);
  for (int punch = 0; punch < kPunches; ++punch)
    card.punches.push_back(
        Punch{31 + (1 + punch % LargeEvent::kControls + 1) % 60, Hms(10, 1 + punch, 0)});
  card.finish = Hms(11, 10, 0);
  return SICard(card);
}

// The reference: the card checked once against every course, as the course
// matrix must at least do.
double PlainChecksMs(const std::shared_ptr<OrvikClient2::clsSICardData>& card) {
  const auto courses =
      Node().ClientSystem().DataSystemObject()->MainDataObject()->CourseDataTable();
  QElapsedTimer timer;
  timer.start();
  int missing = 0;
  for (int k = 1; k <= courses->Count(); ++k)
    missing += OrvikClient2::clsSIChecker().Check(card, nullptr, courses->Item(k), nullptr, false,
                                                  false, false);
  benchmark::DoNotOptimize(missing);
  return BenchSupport::Ms(timer);
}

void BM_FillCardView(benchmark::State& state) {
  if (!Node().Connected()) {
    state.SkipWithError("the large event did not open");
    return;
  }
  OrvikClient2::clsClientSystem& clientSystem = Node().ClientSystem();
  const std::shared_ptr<OrvikClient2::clsLapData> laps =
      clientSystem.DataSystemObject()->LapDataBySICard(LongCard());
  OrvikClientCtrl2::ctlCardView view;
  BenchSupport::ShowExposed(view);
  qint64 fillNs = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    view.DataSetByLapData(&clientSystem, laps);
    view.repaint();
    fillNs += timer.nsecsElapsed();
  }
  state.counters["courses"] = view.CardGrid()->columnCount() - 3;
  state.counters["punch_rows"] = view.CardGrid()->rowCount() - 1;
  BenchSupport::ReportRatio(state, "ms_per_fill", fillNs / 1e6, PlainChecksMs(LongCard()));
  state.counters["target_ms"] = kTargetMs;
}
BENCHMARK(BM_FillCardView)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
