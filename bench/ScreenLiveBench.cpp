// The result screen's live pages on the large event (20,000 competitors in
// 300 classes), every class timed at three radio points: a quarter of the
// field finished, another quarter past all three points. Measured: one
// refresh that brings 1,000 finishes with the page request that follows, the
// approaching page over every not-finished list, and the rotation.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QStringEncoder>
#include <chrono>

#include "bench/LargeEventNode.h"
#include "bench/QtBenchmarkMain.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/journal/clsChangesData.h"
#include "screen/clsScreenApproachManager.h"
#include "screen/clsScreenRealTimeManager.h"

namespace {

constexpr double kSecond = 1.0 / 86400.0;

QString Clock(int seconds) {
  return QTime(0, 0).addSecs(seconds).toString(QStringLiteral("H:mm:ss"));
}

// Three points for every class; runner 4k + 1 finished, runner 4k past every point.
void WriteLiveRace(const QDir& dir) {
  LargeEvent::WriteTable(dir, "Intermediate.dat",
                         {QStringLiteral("Point Name,Control"), QStringLiteral("Radio 1,150"),
                          QStringLiteral("Radio 2,160"), QStringLiteral("Radio 3,170")});
  QStringList classes{QStringLiteral("Class,Course,Intermediate:1,Intermediate:2,Intermediate:3,Prize")};
  for (int k = 1; k <= LargeEvent::kClasses; ++k)
    classes << QStringLiteral("K%1,C%2,Radio 1,Radio 2,Radio 3,3").arg(k).arg((k - 1) % LargeEvent::kCourses + 1);
  LargeEvent::WriteTable(dir, "Class.dat", classes);
  QString text;
  int line = 0;
  const auto record = [&](const QString& body) {
    text += QStringLiteral("2026/12/17 09:05:03,K%1,MAIN,").arg(++line) + body + QStringLiteral("\r\n");
  };
  for (int n = 1; n <= LargeEvent::kRunners; ++n) {
    if (n % 4 == 1)
      record(QStringLiteral("GOT_PRIMARY_TIME,RUNNER_%1,OK,0:%2:00,0,11:%2:00,0").arg(n).arg(20 + n % 40));
    if (n % 4 == 0)
      for (int p = 1; p <= 3; ++p)
        record(QStringLiteral("RUNNER_INTERMEDIATE,RUNNER_%1,POINT_Radio %2,%3").arg(n).arg(p).arg(Clock(37800 + 600 * p + n % 600)));
  }
  QFile file(dir.filePath(LargeEvent::kJournalFileName));
  file.open(QIODevice::WriteOnly);
  file.write(QByteArrayLiteral("\xFF\xFE") + QStringEncoder(QStringEncoder::Utf16LE)(text));
}

LargeEvent::RootNode& Node() {
  static LargeEvent::RootNode node(LargeEvent::kClubs, WriteLiveRace);
  return node;
}

OrvikClient2::clsDataSystem& Data() { return *Node().ClientSystem().DataSystemObject(); }

// Each iteration 1,000 runners not finished yet finish in one refresh; the
// time is that of the screen: its refresh handler and the page request.
void BM_RealTimeRefreshOfAThousandFinishesAndTheNextPage(benchmark::State& state) {
  if (!Node().Connected()) return state.SkipWithError("the large event did not open");
  QElapsedTimer handler;
  qint64 handlerNs = 0;
  // Connected around the builder's own handler: the first before, the last after it.
  QObject::connect(&Data(), &OrvikClient2::clsDataSystem::FinishRefreshEvent, [&] { handler.start(); });
  OrvikScreen2::clsScreenRealTimeManager manager;
  manager.setClientSystemObject(&Node().ClientSystem());
  manager.setContentsInterval(10);
  int refreshes = 0;
  QObject::connect(&Data(), &OrvikClient2::clsDataSystem::FinishRefreshEvent, [&] {
    handlerNs = handler.nsecsElapsed();
    ++refreshes;
  });
  int next = 2;  // runners 4k + 2 and 4k + 3 are still out
  for (auto _ : state) {
    manager.Activate(6);
    for (int i = 0; i < 1000; ++i, next += (next % 4 == 2) ? 1 : 3)
      Data().ChangesDataObject()->AddGotPrimaryTime(QStringLiteral("RUNNER_%1").arg(next), QStringLiteral("OK"),
                                                    1800 * kSecond, 0, 39600 * kSecond, 0);
    const int before = refreshes;
    Data().ChangesDataObject()->FlashStock();
    while (refreshes == before) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QElapsedTimer page;
    page.start();
    benchmark::DoNotOptimize(manager.NextContents(3, std::nullopt, std::nullopt));
    state.SetIterationTime(double(handlerNs + page.nsecsElapsed()) / 1e9);
    state.counters["queued"] = manager.QueueCount();
  }
}
BENCHMARK(BM_RealTimeRefreshOfAThousandFinishesAndTheNextPage)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

void BM_ApproachingPageOverEveryNotFinishedList(benchmark::State& state) {
  if (!Node().Connected()) return state.SkipWithError("the large event did not open");
  OrvikScreen2::clsScreenApproachManager approach;
  approach.setClientSystemObject(&Node().ClientSystem());
  size_t lines = 0;
  for (auto _ : state) lines = approach.NextContents(7, std::nullopt)->ApproachItems.size();
  state.counters["lines"] = double(lines);
}
BENCHMARK(BM_ApproachingPageOverEveryNotFinishedList)->Unit(benchmark::kMillisecond);

// One pass that looks at every class and finds none: the screen follows a
// point no class times, so every class's three lists are looked at.
void BM_RotationPassOverEveryClass(benchmark::State& state) {
  if (!Node().Connected()) return state.SkipWithError("the large event did not open");
  OrvikScreen2::clsScreenRealTimeManager manager;
  manager.setClientSystemObject(&Node().ClientSystem());
  manager.Activate(6);
  const std::optional<QStringList> otherPoint = QStringList{QStringLiteral("POINT_Elsewhere")};
  for (auto _ : state) benchmark::DoNotOptimize(manager.NextContents(3, std::nullopt, otherPoint));
}
BENCHMARK(BM_RotationPassOverEveryClass)->Unit(benchmark::kMillisecond);

// A whole turn of the rotation: 300 page requests.
void BM_RotationTurnOfThreeHundredPages(benchmark::State& state) {
  if (!Node().Connected()) return state.SkipWithError("the large event did not open");
  OrvikScreen2::clsScreenRealTimeManager manager;
  manager.setClientSystemObject(&Node().ClientSystem());
  manager.Activate(6);
  for (auto _ : state)
    for (int i = 0; i < LargeEvent::kClasses; ++i)
      benchmark::DoNotOptimize(manager.NextContents(3, std::nullopt, std::nullopt));
}
BENCHMARK(BM_RotationTurnOfThreeHundredPages)->Unit(benchmark::kMillisecond);

}  // namespace

ORVIK_QT_WIDGETS_BENCHMARK_MAIN();
