/*
 * Drives frmCommonTimer on a test clock and counts its ticks, so intervals are checked to the
 * millisecond without real waiting.
 */
#include <gtest/gtest.h>

#include "client/services/frmCommonTimer.h"
#include "platform/TestClock.h"

namespace {

using namespace OrvikClient2;

TEST(CommonTimerTest, TicksOnlyWhileSwitchedOnAtTheIntervalSet) {
  Platform::TestClock clock;
  Platform::ScopedClock scope(clock);
  frmCommonTimer timer;
  int ticks = 0;
  QObject::connect(&timer, &frmCommonTimer::Timer, [&ticks] { ++ticks; });
  clock.Advance(10000);
  EXPECT_EQ(ticks, 0) << "created switched off";

  timer.setTimerEnabled(true);
  clock.Advance(2999);
  EXPECT_EQ(ticks, 0) << "the design interval is 3000 ms";
  clock.Advance(1);
  EXPECT_EQ(ticks, 1);

  // The new interval holds without switching off and on: 2000 ms at 1000 ms add two ticks to the
  // first.
  timer.setTimerInterval(1000);
  clock.Advance(2000);
  EXPECT_EQ(ticks, 3);
  timer.setTimerEnabled(false);
  clock.Advance(5000);
  EXPECT_EQ(ticks, 3);
}

}  // namespace
