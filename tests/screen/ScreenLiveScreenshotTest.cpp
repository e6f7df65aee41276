/*
 * Plays finishes and passings into a root event and saves screenshots of the pages that frmScreen
 * shows for them. Each test opens its event, flushes the early records, then calls Show() and
 * SetMode(); records flushed after that reach the window as arrivals. Page contents are checked
 * before Save(), which also checks the page's kind.
 */
#include <gtest/gtest.h>

#include "ScreenLiveTestSupport.h"
#include "screen/clsScreenController.h"
#include "screen/clsScreenStatus.h"
#include "screen/frmScreen.h"
#include "support/WindowScreenshot.h"

namespace OrvikScreen2::ScreenTest {
namespace {

// The live pages as the windowed screen on the root shows them, each made
// by the builders from the root's own records.
class ScreenLiveScreenshotTest : public ScreenRealTimeTest {
 protected:
  void Show() {
    node.setClientSystemObject(&root.clientSystem);
    window.resize(800, 600);
    window.DataSet(&root.clientSystem, &node);
    window.show();
    window.StartScreen();
    window.Drawer()->setFontName(clsScreenController::kDefaultFontName);
  }
  void SetMode(int mode, const std::optional<QStringList>& classes = std::nullopt) {
    clsScreenStatus status;
    status.ScreenMode = mode;
    status.SelectedClassIdList = classes;
    status.ContentsInterval = 10;
    status.ContentsLineSize = 6;
    node.ChangeMode(status);
  }
  // The null check ends only this helper, before the page is read; a wrong kind is reported but
  // the screenshot is still saved.
  void Save(qint32 kind, const QString& name) {
    ASSERT_NE(window.LastPage(), nullptr) << name.toStdString();
    EXPECT_EQ(window.LastPage()->ContentsType, kind) << name.toStdString();
    SaveWindowScreenshot(window, name);
  }

  clsScreenReply node;
  frmScreen window;
};

TEST_F(ScreenLiveScreenshotTest, IndividualArrivalsTheFallbackAndTheApproachingColumns) {
  // C1: 12 runners timed at P1; C2: 40 runners timed at P1; C3 nobody yet.
  ASSERT_NO_FATAL_FAILURE(OpenLive({{12, 1}, {40, 1}, {4, 0}}));
  // Times grow with the number, so rank equals runner number. Runner 8 is held back to finish once
  // the window is running.
  for (int n = 1; n <= 12; ++n)
    if (n != 8) Finish(root, n, 1500 + 37 * n);
  ASSERT_NO_FATAL_FAILURE(Flush(root));
  Show();
  SetMode(3);
  Finish(root, 8, 1500 + 37 * 8);
  ASSERT_NO_FATAL_FAILURE(Flush(root));
  // Six lines cannot hold all twelve finishers: the page keeps the first three and the arrival
  // with its neighbours, 7 to 9.
  EXPECT_EQ(Ranks(*window.LastPage()), QStringLiteral("1 2 3 7 8* 9"));
  Save(sctRealTimeIndivFinish, QStringLiteral("frmScreen-realtime-finish-arrival"));

  SetMode(3, QStringList{Class(2)});
  // Class 2 starts at runner 13, after the twelve of class 1. One flush carries all four passings,
  // so all four are lit.
  for (int n = 13; n <= 16; ++n) Pass(root, n, 1, 400 + 23 * n);
  ASSERT_NO_FATAL_FAILURE(Flush(root));
  EXPECT_EQ(Ranks(*window.LastPage()), QStringLiteral("1* 2* 3* 4*"));
  Save(sctRealTimeIndivIntermediate, QStringLiteral("frmScreen-realtime-point-arrival"));

  SetMode(3, QStringList{Class(3)});
  Save(sctStartListInRealTime, QStringLiteral("frmScreen-realtime-fallback-start"));

  // Runners of C2 past the point: one, two and four columns.
  SetMode(4);
  const struct {
    int passed;
    const char* name;
  } columns[] = {{4, "frmScreen-approaching-1-column"}, {15, "frmScreen-approaching-2-columns"},
                 {30, "frmScreen-approaching-4-columns"}};
  // Runners 13 to 16 have already passed, so the next is 13 + 4 = 17. The first case sends
  // nothing; the later ones add only what is lacking.
  int passed = 4;
  for (const auto& c : columns) {
    if (c.passed > passed) {
      for (; passed < c.passed; ++passed) Pass(root, 13 + passed, 1, 400 + 23 * (13 + passed));
      ASSERT_NO_FATAL_FAILURE(Flush(root));
    }
    EXPECT_EQ(int(window.LastPage()->ApproachItems.size()), c.passed);
    Save(sctApproaching, QLatin1String(c.name));
  }
}

TEST_F(ScreenLiveScreenshotTest, ARelayArrivalWithTheGapsToTheLeader) {
  ASSERT_NO_FATAL_FAILURE(Open([&] { WriteRelayEvent(folder.path(), 6); }, 3));
  // The time of day is given outright, as StartSeconds(1101) would be 102060, beyond the 86400
  // seconds of a day.
  for (int team = 11; team <= 15; ++team) Finish(root, 100 * team + 1, 1800 + 65 * (team - 11), 37800 + 65 * team);
  ASSERT_NO_FATAL_FAILURE(Flush(root));
  Show();
  SetMode(3);
  Finish(root, 1601, 1800 + 3723, 37800 + 3723);
  ASSERT_NO_FATAL_FAILURE(Flush(root));
  const auto& lines = window.LastPage()->RelayItems;
  ASSERT_EQ(lines.size(), 6U);
  // The leader shows the full time, 1800 seconds; the others show their gaps: 65 seconds for the
  // second, 3723 for the late arrival.
  EXPECT_EQ(lines[0].ResultToString, QStringLiteral("30:00"));
  EXPECT_EQ(lines[1].ResultToString, QStringLiteral("+ 1:05"));
  EXPECT_EQ(lines[5].ResultToString, QStringLiteral("+ 1:02:03"));
  Save(sctRealTimeRelay, QStringLiteral("frmScreen-realtime-relay-arrival"));
}

}  // namespace
}  // namespace OrvikScreen2::ScreenTest
