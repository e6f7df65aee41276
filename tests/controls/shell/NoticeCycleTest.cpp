/*
 * Runs a notice cycle on a test clock and compares a log of its show and hide moments with an
 * expected timeline. Advancing the clock plays out the cycle, so no test waits in real time.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "controls/shell/NoticeCycle.h"
#include "platform/TestClock.h"

namespace OrvikClientCtrl2 {
namespace {

// What the box showed and when, on the test clock (ms since the first notice).
class NoticeCycleTest : public ::testing::Test {
 protected:
  NoticeCycleTest() {
    QObject::connect(&cycle, &NoticeCycle::NoticeShown, [this](const QString& text) {
      seen << QStringLiteral("%1 show %2").arg(clock.TickCount() - start).arg(text);
    });
    QObject::connect(&cycle, &NoticeCycle::NoticeHidden, [this] {
      seen << QStringLiteral("%1 hide").arg(clock.TickCount() - start);
    });
  }

  // The clock and its scope stand before the cycle, so they are in place when it is constructed
  // and outlive it.
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock{clock};
  NoticeCycle cycle;
  qint64 start = clock.TickCount();
  QStringList seen;
};

TEST_F(NoticeCycleTest, NoticesWithinOneSecondShowThreeSecondsEachWithGapsAndALateOneQueuesBehind) {
  cycle.Add(QStringLiteral("a"));
  clock.Advance(400);
  cycle.Add(QStringLiteral("b"));
  clock.Advance(400);
  cycle.Add(QStringLiteral("c"));
  // 800 ms have passed, so this reaches 4300 ms, and "b" shows from 3300 to 6300.
  clock.Advance(3300 + 1000 - 800);  // now inside the second notice
  EXPECT_EQ(cycle.NoticeText(), QStringLiteral("b"));
  cycle.Add(QStringLiteral("d"));
  clock.Advance(20000);
  EXPECT_EQ(seen, (QStringList{"0 show a", "3000 hide", "3300 show b", "6300 hide", "6600 show c",
                               "9600 hide", "9900 show d", "12900 hide"}));
  EXPECT_FALSE(cycle.IsNoticeVisible());
  EXPECT_EQ(clock.ActiveTimerCount(), 0) << "the cycle ends when nothing waits";

  // A notice after the cycle ended is shown at once again.
  seen.clear();
  // Moves the zero point, so the log counts from 0 again.
  start = clock.TickCount();
  cycle.Add(QStringLiteral("e"));
  EXPECT_EQ(seen, QStringList{"0 show e"});
}

TEST_F(NoticeCycleTest, ResetForgetsTheWaitingNoticesButLetsTheShownOneRunOut) {
  cycle.Add(QStringLiteral("a"));
  cycle.Add(QStringLiteral("b"));
  cycle.Reset();
  // Well past 3300 ms, when "b" would have shown had it still been waiting.
  clock.Advance(10000);
  EXPECT_EQ(seen, (QStringList{"0 show a", "3000 hide"}));
}

}  // namespace
}  // namespace OrvikClientCtrl2
