// The target list of the course re-check window over 5,000 cards: a run
// redraws it after every checked card, with one more line carrying its
// result. Target: under 10 ms a redraw at 5,000 lines ("ms_per_redraw"
// against "target_ms"), drawn on a shown window; "FillOnce" is the first
// fill of the list for comparison.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QStringList>
#include <vector>

#include "bench/QtBenchmarkMain.h"
#include "bench/ShownWindow.h"
#include "controls/cardviews/RecheckTargets.h"
#include "controls/cardviews/frmCourseRecheck.h"

namespace {

constexpr int kTargets = 5000;
constexpr double kTargetMs = 10.0;

QStringList TargetLines(int decided) {
  QStringList lines;
  lines.reserve(kTargets);
  for (int card = 0; card < kTargets; ++card)
    lines << QStringLiteral("<%1>    ").arg(8000000 + card) +
                 (card < decided ? QStringLiteral("Runner %1    OK").arg(card) : QString());
  return lines;
}

// The window's own list, shown.
void BM_CourseRecheckRedrawAfterEveryCard(benchmark::State& state) {
  OrvikClientCtrl2::frmCourseRecheck window;
  BenchSupport::ShowExposed(window);
  QListWidget& list = *window.TargetList();
  OrvikClientCtrl2::RecheckTargets::ShowLines(list, TargetLines(0));
  // The lines of every step are made beforehand: the window keeps them
  // ready too, only the decided card's line changes.
  std::vector<QStringList> steps;
  for (int decided = 1; decided <= 200; ++decided) steps.push_back(TargetLines(decided));
  double totalMs = 0;
  int redraws = 0;
  size_t step = 0;
  for (auto _ : state) {
    QElapsedTimer timer;
    timer.start();
    OrvikClientCtrl2::RecheckTargets::ShowLines(list, steps[step]);
    list.setCurrentRow(static_cast<int>(step));
    list.repaint();
    totalMs += static_cast<double>(timer.nsecsElapsed()) / 1e6;
    ++redraws;
    step = (step + 1) % steps.size();
    if (step == 0) {
      state.PauseTiming();
      OrvikClientCtrl2::RecheckTargets::ShowLines(list, TargetLines(0));
      state.ResumeTiming();
    }
  }
  state.counters["ms_per_redraw"] = totalMs / redraws;
  state.counters["target_ms"] = kTargetMs;
}
BENCHMARK(BM_CourseRecheckRedrawAfterEveryCard)->Unit(benchmark::kMillisecond);

void BM_CourseRecheckFillOnce(benchmark::State& state) {
  OrvikClientCtrl2::frmCourseRecheck window;
  BenchSupport::ShowExposed(window);
  QListWidget& list = *window.TargetList();
  const QStringList lines = TargetLines(0);
  double totalMs = 0;
  int fills = 0;
  for (auto _ : state) {
    state.PauseTiming();
    list.clear();
    state.ResumeTiming();
    QElapsedTimer timer;
    timer.start();
    OrvikClientCtrl2::RecheckTargets::ShowLines(list, lines);
    list.repaint();
    totalMs += static_cast<double>(timer.nsecsElapsed()) / 1e6;
    ++fills;
  }
  state.counters["ms_per_fill"] = totalMs / fills;
}
BENCHMARK(BM_CourseRecheckFillOnce)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN();
