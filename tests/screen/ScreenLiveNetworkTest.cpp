#include <gtest/gtest.h>

#include "ScreenLiveTestSupport.h"
#include "screen/clsScreenStatus.h"
#include "screen/frmScreen.h"

namespace OrvikScreen2::ScreenTest {
namespace {

// A screen window on node "screen1"; the desk "ctl" records the finishes
// and passings, which reach the screen through the root.
//  C1  12 runners, point P1; runners 2 to 4 finished
//  C2   6 runners; runner 13 finished
class ScreenLiveNetworkTest : public LiveClock, public ScreenNetwork {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(JoinAll([&] {
      WriteLiveEvent(folder.path(), {{12, 1}, {6, 0}});
      OpenWritten(2);
    }));
    for (int n = 2; n <= 4; ++n) Finish(ctl, n, 1000 + 10 * n);
    Finish(ctl, 13, 1000);
    ASSERT_NO_FATAL_FAILURE(Flush(ctl, screen));
    window.DataSet(&screen.clientSystem, &node);
    window.show();
    window.StartScreen();
  }
  void SetMode(int mode, const std::optional<QStringList>& classes = std::nullopt) {
    clsScreenStatus status;
    status.ScreenMode = mode;
    status.SelectedClassIdList = classes;
    status.ContentsInterval = 10;
    status.ContentsLineSize = 6;
    node.ChangeMode(status);
  }
  const clsScreenContents& Shown() const { return *window.LastPage(); }

  frmScreen window;
};

TEST_F(ScreenLiveNetworkTest, AnArrivalShowsAtOnceLitForAWholeIntervalAndOnlyForAFollowedClass) {
  SetMode(3);
  // The finish staff at the desk: a key press on line 1, then the number.
  Journal(ctl).SendManualFinishTime(1, (StartSeconds(1) + 900) * kSecond);
  Journal(ctl).SendManualFinishNumber(1, 1);
  ASSERT_TRUE(WaitFor([&] { return Main(screen).RunnerData(Runner(1))->Rank() == 1; }));
  EXPECT_EQ(Kind(&Shown()), QStringLiteral("3 C1"));
  EXPECT_EQ(Ranks(Shown()), QStringLiteral("1* 2 3 4"));
  const SharedScreenPage arrival = window.LastPage();
  clock.Advance(9999);
  EXPECT_EQ(window.LastPage(), arrival);
  clock.Advance(1);
  EXPECT_NE(window.LastPage(), arrival);
  // Shown again at ten seconds, then dropped: the rotation's page, nothing lit.
  EXPECT_EQ(Ranks(Shown()), QStringLiteral("1* 2 3 4"));
  clock.Advance(10000);
  EXPECT_EQ(Ranks(Shown()), QStringLiteral("1 2 3 4"));

  Pass(ctl, 5, 1, 400);
  ASSERT_NO_FATAL_FAILURE(Flush(ctl, screen));
  EXPECT_EQ(Kind(&Shown()), QStringLiteral("4 C1 P1"));
  EXPECT_EQ(Ranks(Shown()), QStringLiteral("1*"));

  // A screen that follows class 1 does not step for class 2.
  SetMode(3, QStringList{QStringLiteral("CLASS_C1")});
  const SharedScreenPage followed = window.LastPage();
  Finish(ctl, 14, 900);
  ASSERT_NO_FATAL_FAILURE(Flush(ctl, screen));
  EXPECT_EQ(window.LastPage(), followed);
}

TEST_F(ScreenLiveNetworkTest, TheApproachingScreenDropsARunnerWhenTheFinishArrives) {
  SetMode(4);
  EXPECT_TRUE(Shown().ApproachItems.empty());
  Pass(ctl, 6, 1, 400);
  ASSERT_NO_FATAL_FAILURE(Flush(ctl, screen));
  ASSERT_EQ(Shown().ApproachItems.size(), 1U);
  EXPECT_EQ(Shown().ApproachItems[0].RunnerTeamNumber, QStringLiteral("(006)"));
  Finish(ctl, 6, 900);
  ASSERT_NO_FATAL_FAILURE(Flush(ctl, screen));
  EXPECT_TRUE(Shown().ApproachItems.empty());
}

TEST_F(ScreenLiveNetworkTest, AReconnectedScreenStartsAfreshAndPagesThroughNoFinishOfTheDay) {
  SetMode(3);
  // The arrival of class 2 leaves the rotation at class 2.
  Finish(ctl, 14, 1100);
  ASSERT_NO_FATAL_FAILURE(Flush(ctl, screen));
  ASSERT_EQ(Kind(&Shown()), QStringLiteral("3 C2"));

  // What the screen's refreshes deliver after the new initial data.
  bool initStarted = false;
  QStringList deliveredFinishes;
  QObject::connect(screen.clientSystem.DataSystemObject(), &OrvikClient2::clsDataSystem::StartInitData,
                   [&] { initStarted = true; });
  QObject::connect(screen.clientSystem.DataSystemObject(), &OrvikClient2::clsDataSystem::FinishRefreshEvent, [&] {
    if (!initStarted) return;
    for (const auto& event : Main(screen).DataEventList())
      if (event->EventType == OrvikClient2::odetFinished) deliveredFinishes << event->ObjectId;
  });
  screen.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([&] { return !screen.IsConnected(); }));
  for (int n = 7; n <= 9; ++n) Finish(ctl, n, 1000 + 10 * n);
  ASSERT_NO_FATAL_FAILURE(Flush(ctl));
  ASSERT_TRUE(screen.Join(port));
  ASSERT_TRUE(WaitFor([&] { return Main(screen).ClassData(QStringLiteral("CLASS_C1"))->ResultList().Count() == 6; }));
  EXPECT_TRUE(initStarted);
  // The day's finishes come with the initial data, as no data event.
  EXPECT_EQ(deliveredFinishes, QStringList());
  EXPECT_EQ(node.RealTimeManager().QueueCount(), 0);
  // The next page is the rotation's, from class 2 on, nothing lit.
  clock.Advance(10000);
  EXPECT_EQ(Kind(&Shown()), QStringLiteral("3 C2"));
  EXPECT_EQ(Ranks(Shown()), QStringLiteral("1 2"));
}

}  // namespace
}  // namespace OrvikScreen2::ScreenTest
