#include <gtest/gtest.h>

#include "platform/DesktopWorkArea.h"
#include "support/GeometryPrinting.h"
#include "support/RealDisplay.h"

namespace Platform::DesktopWorkArea {

// Found by gtest beside the type.
void PrintTo(const Monitor& monitor, std::ostream* out) {
  *out << ::testing::PrintToString(monitor.geometry) << " (work area "
       << ::testing::PrintToString(monitor.workArea) << ")";
}

namespace {

// At a real display of two monitors, where Qt gives each monitor its whole
// as its available part: the band the window manager keeps free at the
// screen's bottom (its panel) is off the work area of the monitor it lies
// on, and the other monitor, which does not reach down to it, keeps its whole.
TEST(DesktopWorkAreaAtADisplayTest, TheWindowManagersPanelIsOffTheWorkAreaOfEachMonitor) {
  TestSupport::DisplayLayout layout;
  layout.screen = QSize(3286, 1080);
  layout.monitors = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1366, 768)};
  if (TestSupport::RealDisplay::RanThisTestAtOne(layout)) return;
  const QList<Monitor> monitors = Monitors();
  ASSERT_EQ(monitors.size(), 2);
  EXPECT_EQ(monitors[0], (Monitor{{0, 0, 1920, 1080}, {0, 0, 1920, 1050}}));
  EXPECT_EQ(monitors[1], (Monitor{{1920, 0, 1366, 768}, {1920, 0, 1366, 768}}));
}

}  // namespace
}  // namespace Platform::DesktopWorkArea
