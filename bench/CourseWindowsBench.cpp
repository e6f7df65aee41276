// The course settings grid and the class information window on the large
// event, whose 100 courses here run 20 to 40 controls:
// - opening the grid (a copy of every course, the grid filled and shown)
//   and one code replacement across all courses (confirmed, the grid
//   filled again): target under 200 ms each ("ms" against "target_ms");
// - one main-data refresh with ten class information windows open: what
//   the windows add, target under 5 ms ("ms_per_refresh"); beside it, the
//   texts of the ten windows written into as many plain labels, each
//   emptied and written again ("reference_ms").
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <memory>
#include <vector>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "bench/RatioReport.h"
#include "bench/ShownWindow.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "controls/setup/frmClassInfo.h"
#include "controls/setup/frmCourseSetting.h"
#include "platform/ScriptedPrompt.h"

namespace {

constexpr double kGridTargetMs = 200.0;
constexpr double kRefreshTargetMs = 5.0;
constexpr int kOpenWindows = 10;
constexpr int kMostControls = 40;

// Course Ci runs 20 + i % 21 controls through codes 31 to 90.
void WriteLongCourses(const QDir& dir) {
  QStringList courses{QStringLiteral("Course,Length,Climb,Controls,S")};
  for (int c = 1; c <= kMostControls; ++c) courses[0] += QStringLiteral(",%1").arg(c);
  courses[0] += QStringLiteral(",F");
  for (int course = 1; course <= LargeEvent::kCourses; ++course) {
    const int controls = 20 + course % 21;
    QString line = QStringLiteral("C%1,%2,%3,%4,")
                       .arg(course)
                       .arg(2000 + 50 * course)
                       .arg(course)
                       .arg(controls);
    for (int c = 1; c <= kMostControls; ++c)
      line += c <= controls ? QStringLiteral(",%1").arg(31 + (course + c) % 60) : QStringLiteral(",");
    courses << line + QStringLiteral(",F");
  }
  LargeEvent::WriteTable(dir, "Course.dat", courses);
}

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node(LargeEvent::kClubs, WriteLongCourses);
  return node;
}

void BM_CourseSettingOpen(benchmark::State& state) {
  if (!Node().Connected()) {
    state.SkipWithError("the event did not open");
    return;
  }
  double totalMs = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    OrvikClientCtrl2::frmCourseSetting window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.DataSet(&Node().ClientSystem());
    BenchSupport::ShowExposed(window);
    totalMs += static_cast<double>(clock.nsecsElapsed()) / 1e6;
    state.PauseTiming();
    window.hide();
    state.ResumeTiming();
  }
  state.counters["ms"] = totalMs / static_cast<double>(state.iterations());
  state.counters["target_ms"] = kGridTargetMs;
}
BENCHMARK(BM_CourseSettingOpen)->Unit(benchmark::kMillisecond);

// Codes 31 and 99 swap places in every course, one way and back.
void BM_CourseSettingReplaceInAllCourses(benchmark::State& state) {
  if (!Node().Connected()) {
    state.SkipWithError("the event did not open");
    return;
  }
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scope(prompt);
  OrvikClientCtrl2::frmCourseSetting window;
  window.setAttribute(Qt::WA_DeleteOnClose, false);
  window.DataSet(&Node().ClientSystem());
  BenchSupport::ShowExposed(window);
  bool forth = true;
  double totalMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
    window.OldCodeBox()->setText(forth ? QStringLiteral("31") : QStringLiteral("99"));
    window.NewCodeBox()->setText(forth ? QStringLiteral("99") : QStringLiteral("31"));
    forth = !forth;
    state.ResumeTiming();
    QElapsedTimer clock;
    clock.start();
    window.ReplaceCodes();
    window.repaint();
    totalMs += static_cast<double>(clock.nsecsElapsed()) / 1e6;
  }
  state.counters["ms"] = totalMs / static_cast<double>(state.iterations());
  state.counters["target_ms"] = kGridTargetMs;
}
BENCHMARK(BM_CourseSettingReplaceInAllCourses)->Unit(benchmark::kMillisecond);

// The refresh event of one batch, with ten class windows listening.
void BM_ClassInfoRefreshTenWindows(benchmark::State& state) {
  if (!Node().Connected()) {
    state.SkipWithError("the event did not open");
    return;
  }
  OrvikClient2::clsMainData& mainData = *Node().ClientSystem().DataSystemObject()->MainDataObject();
  std::vector<std::unique_ptr<OrvikClientCtrl2::frmClassInfo>> windows;
  for (int window = 0; window < kOpenWindows; ++window) {
    windows.push_back(std::make_unique<OrvikClientCtrl2::frmClassInfo>());
    windows.back()->setAttribute(Qt::WA_DeleteOnClose, false);
    windows.back()->DataSet(&Node().ClientSystem(),
                            QStringLiteral("CLASS_K%1").arg(window * 29 + 1));
    BenchSupport::ShowExposed(*windows.back());
  }
  // Plain labels in a layout, which fits them itself, for every text shown.
  QWidget plain;
  auto* row = new QHBoxLayout(&plain);
  QList<std::pair<QLabel*, QString>> texts;
  for (const auto& window : windows)
    for (const QLabel* label : window->findChildren<QLabel*>()) {
      auto* copy = new QLabel(&plain);
      row->addWidget(copy);
      texts.append({copy, label->text()});
    }
  BenchSupport::ShowExposed(plain);
  qint64 nanoseconds = 0;
  qint64 referenceNs = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    emit mainData.Refreshed();
    nanoseconds += clock.nsecsElapsed();
    clock.restart();
    for (const auto& [label, text] : texts) {
      label->clear();
      label->setText(text);
    }
    referenceNs += clock.nsecsElapsed();
  }
  const double iterations = static_cast<double>(state.iterations());
  BenchSupport::ReportRatio(state, "ms_per_refresh", nanoseconds / 1e6, referenceNs / 1e6 / iterations);
  state.counters["target_ms"] = kRefreshTargetMs;
}
BENCHMARK(BM_ClassInfoRefreshTenWindows)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN()
