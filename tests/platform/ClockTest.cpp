/*
 * Checks a clock that moves only when told to, the timers that run on it, and the real clock under
 * Qt event loops. On the test clock each case starts timers, moves time by hand and compares what
 * fired with exact tick counts, so nothing waits. Timers reach a clock either as a constructor
 * argument or through the one installed by a scope object. The real-clock cases need a running
 * event loop to deliver timeouts, and each has a fallback quit so that a missing timeout fails
 * instead of hanging.
 */
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <memory>
#include <vector>

#include "platform/Clock.h"
#include "platform/RealClock.h"
#include "platform/TestClock.h"
#include "platform/Timer.h"

namespace Platform {
namespace {

TEST(TestClockTest, FiresDueTimersInDueOrderWithClockAtDueTime) {
  TestClock clock;
  const QDateTime start = clock.CurrentDateTime();
  QStringList fired;
  auto record = [&](const QString& name) {
    // The name is captured by value because the returned callback runs long after record's
    // parameter is gone; fired, clock and start outlive it and are captured by reference.
    return [&, name] {
      fired << QStringLiteral("%1@%2").arg(name).arg(clock.TickCount());
      EXPECT_EQ(clock.CurrentDateTime(), start.addMSecs(clock.TickCount()));
    };
  };
  clock.StartTimer(300, false, record("c"));
  clock.StartTimer(100, false, record("a"));
  clock.StartTimer(100, false, record("b"));  // same due time: start order
  clock.StartTimer(250, true, record("r"));

  clock.Advance(99);
  EXPECT_TRUE(fired.isEmpty());
  // The clock goes from 99 to 799 in one call, yet each callback sees its own due time. The 250 ms
  // timer fires at 250, 500 and 750; its next turn, 1000, lies beyond the end.
  clock.Advance(700);
  EXPECT_EQ(fired, QStringList({"a@100", "b@100", "r@250", "c@300", "r@500", "r@750"}));
  EXPECT_EQ(clock.TickCount(), 799);
  EXPECT_EQ(clock.CurrentDateTime(), start.addMSecs(799));
}

TEST(TestClockTest, NowIsTheDateSerialOfTheLocalTime) {
  TestClock clock(QDateTime(QDate(2026, 3, 1), QTime(6, 0)));
  // 1 March 2026 is day 46082 counted from 30 December 1899, and 6:00 is a quarter of a day.
  EXPECT_DOUBLE_EQ(clock.Now(), 46082.25);
  clock.SetDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0, 1)));
  EXPECT_DOUBLE_EQ(clock.Now(), 1.0 / 86400.0);
}

TEST(TestClockTest, CallbacksMayStartAndStopTimers) {
  TestClock clock;
  QStringList fired;
  // Declared ahead of StartTimer so that the callback can read the id by reference; it is assigned
  // before Advance runs the first callback.
  Clock::TimerId repeating = 0;
  repeating = clock.StartTimer(10, true, [&] {
    fired << QStringLiteral("r%1").arg(clock.TickCount());
    if (clock.TickCount() == 30) clock.StopTimer(repeating);
  });
  clock.StartTimer(15, false, [&] {
    fired << QStringLiteral("s%1").arg(clock.TickCount());
    // Counted from tick 15, when the outer callback runs, not from the 100 that Advance heads for,
    // so it is due at 20. The repeating timer is due at 20 too and goes first.
    clock.StartTimer(5, false, [&] { fired << QStringLiteral("n%1").arg(clock.TickCount()); });
  });
  clock.Advance(100);
  EXPECT_EQ(fired, QStringList({"r10", "s15", "r20", "n20", "r30"}));
  EXPECT_EQ(clock.ActiveTimerCount(), 0);
}

TEST(TestClockTest, SleepMovesTimeWithoutFiringUntilNextAdvance) {
  TestClock clock;
  int calls = 0;
  clock.StartTimer(1000, false, [&] { ++calls; });
  clock.Sleep(5000);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(clock.TickCount(), 5000);
  // Runs what is overdue without moving the clock: the timer was due at 1000 and the clock already
  // stands at 5000.
  clock.RunDue();
  EXPECT_EQ(calls, 1);
}

TEST(TimerTest, SignalsFollowTheInstalledClock) {
  TestClock clock;
  // Declared before the timers, so they are destroyed first, while their clock still exists and is
  // installed.
  ScopedClock installed(clock);
  Timer repeating;
  int repeats = 0;
  QObject::connect(&repeating, &Timer::timeout, [&] { ++repeats; });
  repeating.start(60000);
  Timer once;
  once.setSingleShot(true);
  int onces = 0;
  QObject::connect(&once, &Timer::timeout, [&] { ++onces; });
  once.start(30000);

  clock.Advance(180000);
  EXPECT_EQ(repeats, 3);
  EXPECT_EQ(onces, 1);
  EXPECT_FALSE(once.isActive());
  EXPECT_TRUE(repeating.isActive());

  repeating.stop();
  clock.Advance(60000);
  EXPECT_EQ(repeats, 3);
}

TEST(TimerTest, RestartPushesTheDueTimeOutAndDestructionStops) {
  TestClock clock;
  int calls = 0;
  {
    Timer timer(clock, nullptr);
    timer.setSingleShot(true);
    QObject::connect(&timer, &Timer::timeout, [&] { ++calls; });
    timer.start(100);
    clock.Advance(90);
    // Starting again without an interval keeps the 100 ms and counts from tick 90, so the due time
    // moves from 100 to 190. The clock then stops at 180, still silent, and at 190.
    timer.start();
    clock.Advance(90);
    EXPECT_EQ(calls, 0);
    clock.Advance(10);
    EXPECT_EQ(calls, 1);
    // Left running on purpose: the destructor at the end of the scope has to take it off the
    // clock, or the next Advance would raise calls to 2.
    timer.start();
  }
  clock.Advance(1000);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(clock.ActiveTimerCount(), 0);
}

TEST(TimerTest, SingleShotSkipsADestroyedContext) {
  TestClock clock;
  ScopedClock installed(clock);
  int calls = 0;
  auto* context = new QObject;
  Timer::singleShot(50, context, [&] { ++calls; });
  QObject kept;
  // Adds 10 rather than 1 so that the total tells which callback ran: 11 would mean both, 1 only
  // the one with the deleted context.
  Timer::singleShot(50, &kept, [&] { calls += 10; });
  delete context;
  clock.Advance(50);
  EXPECT_EQ(calls, 10);
}

TEST(RealClockTest, RealTimerFiresOnTheEventLoop) {
  Timer timer(Clock::Current(), nullptr);
  timer.setSingleShot(true);
  QEventLoop loop;
  bool fired = false;
  QObject::connect(&timer, &Timer::timeout, [&] {
    fired = true;
    loop.quit();
  });
  // Qt's own timer ends the loop after five seconds if the tested one never fires, and the
  // assertion on fired then reports it.
  QTimer::singleShot(5000, &loop, &QEventLoop::quit);
  const qint64 before = Clock::Current().TickCount();
  timer.start(20);
  loop.exec();
  ASSERT_TRUE(fired);
  EXPECT_GE(Clock::Current().TickCount() - before, 19);
  EXPECT_FALSE(timer.isActive());
}

// Nodes of a benchmark (or a program) may each run in a thread of their own,
// starting and stopping timers side by side in the one real clock.
TEST(RealClockTest, ThreadsStartAndStopTimersSideBySide) {
  constexpr int kThreads = 4;
  constexpr int kTimersPerThread = 300;
  RealClock clock;
  std::atomic<int> fired = 0;
  std::atomic<int> firedAfterStop = 0;
  std::vector<std::unique_ptr<QThread>> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.push_back(std::unique_ptr<QThread>(QThread::create([&] {
      QEventLoop loop;
      int firedHere = 0;
      for (int i = 0; i < kTimersPerThread; ++i) {
        // Every other timer is stopped at once and must never fire.
        const bool stopped = i % 2 == 1;
        // The callback touches loop and the plain int firedHere on the starting thread's stack, so
        // it has to run in that thread's event loop. Only the two totals are shared between
        // threads, hence atomic. stopped is captured by value because it ends with each pass of
        // the loop.
        const Clock::TimerId id = clock.StartTimer(0, false, [&, stopped] {
          (stopped ? firedAfterStop : fired)++;
          if (++firedHere == kTimersPerThread / 2) loop.quit();
        });
        if (stopped) clock.StopTimer(id);
      }
      QTimer::singleShot(10000, &loop, &QEventLoop::quit);
      loop.exec();
    })));
    threads.back()->start();
  }
  // All threads must end before the totals are read and before clock, which they use by reference,
  // is destroyed. Each leaves 150 of its 300 timers running, so 600 fire in all.
  for (auto& thread : threads) thread->wait();
  EXPECT_EQ(fired, kThreads * kTimersPerThread / 2);
  EXPECT_EQ(firedAfterStop, 0);
}

}  // namespace
}  // namespace Platform
