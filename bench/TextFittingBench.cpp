// What fitting texts to their controls costs. A shown combo box fitted to its
// items filled with 100 to 3,000 class names, one item at a time (as windows
// refill theirs after they show) and in one batch; the reference, measured in
// the same run, is the same fill of a combo box that is not fitted (what the
// box itself costs). Target: 3,000 items under 20 ms either way ("fill_ms").
// The message bar showing a notice of 4,000,000 characters, as one chat line
// of another node can be, until it is drawn, in CPU time of the bar's
// thread; the reference is a notice of an ordinary length. Target: under
// 50 ms ("notice_ms").
#include <benchmark/benchmark.h>

#include "bench/QtBenchmarkMain.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "bench/RatioReport.h"
#include "bench/ShownWindow.h"
#include "bench/ThreadCpuTime.h"
#include "common/ContentWidth.h"
#include "controls/shell/NoticeCycle.h"
#include "controls/shell/ctlMessageLabel.h"

namespace {

constexpr double kFillTargetMs = 20;
constexpr double kNoticeTargetMs = 50;

QStringList ClassNames(int count) {
  QStringList names;
  for (int item = 0; item < count; ++item) names << QStringLiteral("Class %1 (%2 km)").arg(item).arg(item % 17 + 2);
  return names;
}

// The milliseconds of one fill of a new combo box on a shown window.
double FillMs(const QStringList& names, bool fitted, bool oneBatch) {
  QWidget window;
  window.resize(400, 100);
  auto* combo = new QComboBox(&window);
  combo->setGeometry(10, 10, 60, 24);
  if (fitted) Common::ContentWidth::FitText(combo);
  BenchSupport::ShowExposed(window);
  const double seconds = BenchTime::CpuSecondsOf([&] {
    if (oneBatch) {
      combo->addItems(names);
    } else {
      for (const QString& name : names) combo->addItem(name);
    }
    QCoreApplication::processEvents();
  });
  benchmark::DoNotOptimize(combo->width());
  return seconds * 1000;
}

// state.range(0): the items; state.range(1): 1 for one batch.
void BM_ComboFill(benchmark::State& state) {
  const QStringList names = ClassNames(static_cast<int>(state.range(0)));
  const bool oneBatch = state.range(1) == 1;
  double total = 0;
  double reference = 0;
  for (auto _ : state) {
    total += FillMs(names, true, oneBatch);
    reference += FillMs(names, false, oneBatch);
  }
  BenchSupport::ReportRatio(state, "fill_ms", total, reference / static_cast<double>(state.iterations()));
  state.counters["target_ms"] = kFillTargetMs;
}
BENCHMARK(BM_ComboFill)
    ->ArgsProduct({{100, 300, 1000, 3000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The CPU milliseconds from the notice to the bar drawn with it.
double NoticeMs(const QString& text) {
  QWidget window;
  window.resize(1200, 60);
  auto* bar = new OrvikClientCtrl2::ctlMessageLabel(&window);
  bar->setGeometry(0, 0, 1200, 40);
  BenchSupport::ShowExposed(window);
  auto* notices = bar->findChild<OrvikClientCtrl2::NoticeCycle*>();
  const double seconds = BenchTime::CpuSecondsOf([&] {
    notices->Add(text);
    QCoreApplication::processEvents();
    window.repaint();
  });
  benchmark::DoNotOptimize(bar->NoticeText().size());
  return seconds * 1000;
}

void BM_MessageBarLongNotice(benchmark::State& state) {
  QString line = QStringLiteral("Anna > ");
  while (line.size() < 4000000) line += QStringLiteral("the start clock is five seconds late ");
  const QString ordinary = QStringLiteral("Anna > the start clock is five seconds late");
  double total = 0;
  double reference = 0;
  for (auto _ : state) {
    total += NoticeMs(line);
    reference += NoticeMs(ordinary);
  }
  BenchSupport::ReportRatio(state, "notice_ms", total, reference / static_cast<double>(state.iterations()));
  state.counters["target_ms"] = kNoticeTargetMs;
  state.counters["characters"] = static_cast<double>(line.size());
}
BENCHMARK(BM_MessageBarLongNotice)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
