// The competitor card view on the large event with 20,000 read cards, one
// a competitor (every tenth unattended), read two seconds apart in a
// shuffled order. Every change of the card table rebuilds the whole list,
// so a fill, and a fill narrowed by card number or by course, must stay
// under 300 ms ("ms_per_fill" against "target_ms"); "sort_ms" is a plain
// sort of the same read times in the same run, the least a fill could
// cost for its order. Scrolling the full list through draws page after
// page. The batch re-check redraws its target list after every card of a
// run: at 5,000 targets a redraw must stay under 10 ms.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QScrollBar>
#include <algorithm>
#include <memory>
#include <vector>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "bench/ShownWindow.h"
#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "common/CclsSplit.h"
#include "controls/cardviews/ctlCompetitorCardView.h"
#include "controls/cardviews/frmCompetitorCardList.h"
#include "controls/shell/ModelGrid.h"

namespace {

constexpr int kReadCards = 20000;
constexpr int kTargets = 5000;
constexpr double kFillTargetMs = 300.0;
constexpr double kRedrawTargetMs = 10.0;

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node;
  return node;
}

OrvikClient2::clsCardData& Cards() {
  return dynamic_cast<OrvikClient2::clsCardData&>(
      *Node().ClientSystem().DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card));
}

// Card n: an SI card of the number 5,000,000 + n, read at 9:00 plus 2n
// seconds on the race day, of runner n.
void FeedReadCards() {
  static bool fed = false;
  if (fed) return;
  fed = true;
  std::vector<int> order(kReadCards);
  for (int n = 0; n < kReadCards; ++n) order[n] = (n * 7919) % kReadCards + 1;
  for (int n : order) {
    const int seconds = 9 * 3600 + 2 * n;
    const QString stamp = QStringLiteral("20240512%1%2%3")
                              .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                              .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                              .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    const int number = 5000000 + n;
    const bool attended = n % 10 != 0;
    Common::CclsSplit line;
    line.setExpression(
        QStringLiteral(","),
        QStringLiteral("2024/05/12 11:00:00,R%1,CARD,%2,CARD_S%3,%3,SI,V2_%3_000_%4_____0_0_0_0/,%5")
            .arg(n)
            .arg(attended ? QStringLiteral("ATTENDED_CARD") : QStringLiteral("UNATTENDED_CARD"))
            .arg(number)
            .arg(stamp)
            .arg(attended ? QStringLiteral("RUNNER_%1").arg(n) : QString()));
    Cards().GotChangesData(line, true);
  }
}

bool Ready(benchmark::State& state) {
  if (Node().Connected()) {
    FeedReadCards();
    return true;
  }
  state.SkipWithError("the large event did not open");
  return false;
}

// The same read times sorted plainly, in milliseconds.
double PlainSortMs() {
  std::vector<double> keys;
  keys.reserve(kReadCards);
  for (const auto& item : *Cards().CardTable())
    keys.push_back(Cards().PhyisicalCardData(item)->ReadDate());
  QElapsedTimer timer;
  timer.start();
  std::stable_sort(keys.begin(), keys.end());
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Each pass fills the view by `fill` and draws it.
void MeasureFill(benchmark::State& state,
                 const std::function<void(OrvikClientCtrl2::ctlCompetitorCardView&)>& fill) {
  if (!Ready(state)) return;
  OrvikClientCtrl2::ctlCompetitorCardView view;
  view.resize(900, 700);
  view.setClientSystemObject(&Node().ClientSystem());
  BenchSupport::ShowExposed(view);
  qint64 fillNs = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    fill(view);
    view.repaint();
    fillNs += timer.nsecsElapsed();
  }
  state.counters["shown"] = view.AllShowedCardList().size();
  state.counters["ms_per_fill"] = fillNs / 1e6 / static_cast<double>(state.iterations());
  state.counters["sort_ms"] = PlainSortMs();
  state.counters["target_ms"] = kFillTargetMs;
}

void BM_FillAll(benchmark::State& state) {
  MeasureFill(state, [](auto& view) { view.ClearSelection(); });
}
BENCHMARK(BM_FillAll)->Unit(benchmark::kMillisecond);

void BM_FillByNumber(benchmark::State& state) {
  MeasureFill(state, [](auto& view) { view.SelectCardNumber(5012345); });
}
BENCHMARK(BM_FillByNumber)->Unit(benchmark::kMillisecond);

void BM_FillByCourse(benchmark::State& state) {
  MeasureFill(state, [](auto& view) { view.SelectCourse(QStringLiteral("COURSE_C7")); });
}
BENCHMARK(BM_FillByCourse)->Unit(benchmark::kMillisecond);

// The whole list paged through from the top, as a page is drawn.
void BM_ScrollThrough(benchmark::State& state) {
  if (!Ready(state)) return;
  OrvikClientCtrl2::ctlCompetitorCardView view;
  view.resize(900, 700);
  view.setClientSystemObject(&Node().ClientSystem());
  BenchSupport::ShowExposed(view);
  QScrollBar& bar = *view.Grid()->verticalScrollBar();
  int pages = 0;
  QElapsedTimer timer;
  timer.start();
  for (auto _ : state) {
    for (bar.setValue(0); bar.value() < bar.maximum(); bar.setValue(bar.value() + bar.pageStep())) {
      view.Grid()->viewport()->repaint();
      ++pages;
    }
  }
  state.counters["pages"] = pages / static_cast<double>(state.iterations());
  state.counters["ms_per_page"] = timer.nsecsElapsed() / 1e6 / std::max(pages, 1);
}
BENCHMARK(BM_ScrollThrough)->Unit(benchmark::kMillisecond);

void BM_RedrawTargets(benchmark::State& state) {
  if (!Ready(state)) return;
  OrvikClientCtrl2::frmCompetitorCardList window;
  window.DataSet(&Node().ClientSystem());
  window.AddList(window.View()->AllShowedCardList().mid(0, kTargets));
  BenchSupport::ShowExposed(window);
  qint64 redrawNs = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    window.RedrawTargets();
    window.repaint();
    redrawNs += timer.nsecsElapsed();
  }
  state.counters["targets"] = window.Targets().size();
  state.counters["ms_per_redraw"] = redrawNs / 1e6 / static_cast<double>(state.iterations());
  state.counters["target_ms"] = kRedrawTargetMs;
}
BENCHMARK(BM_RedrawTargets)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
