#include <gtest/gtest.h>

#include "ScreenLiveTestSupport.h"
#include "screen/clsScreenApproachManager.h"

namespace OrvikScreen2::ScreenTest {
namespace {

// The approaching page of the root's own event.
class ScreenApproachTest : public ScreenRealTimeTest {
 protected:
  void Bind() {
    approach.setClientSystemObject(&root.clientSystem);
    approach.Init(9);
    QObject::connect(&approach, &clsScreenApproachManager::StepPageRequested, [this] { ++approachSteps; });
  }
  // "name class number" of each line.
  QStringList Lines(const std::optional<QStringList>& classes = std::nullopt) const {
    const ScreenPage page = approach.NextContents(sctApproaching, classes);
    EXPECT_EQ(page->ContentsType, sctApproaching);
    EXPECT_EQ(page->LineSize, 9);
    QStringList lines;
    for (const auto& line : page->ApproachItems)
      lines << line.RunnerTeamName + u' ' + line.ClassName + u' ' + line.RunnerTeamNumber;
    return lines;
  }

  clsScreenApproachManager approach;
  int approachSteps = 0;
};

TEST_F(ScreenApproachTest, RunnersPastTheirClassLastPointTheLatestFirst) {
  // C1 times P1 and P2, C2 nothing, C3 P1 alone.
  ASSERT_NO_FATAL_FAILURE(OpenLive({{6, 2}, {2, 0}, {2, 1}}));
  Bind();
  EXPECT_EQ(Lines(), QStringList()) << "a page without lines";
  // Runner 1 (start 10:01) passes P2 at 10:05:10, runner 2 (10:02) at 10:06:30.
  Pass(root, 1, 1, 100);
  Pass(root, 1, 2, 250);
  Pass(root, 2, 1, 100);
  Pass(root, 2, 2, 270);
  // Before the last point; past it and finished; a class without points.
  Pass(root, 3, 1, 100);
  Pass(root, 4, 1, 100);
  Pass(root, 4, 2, 200);
  Finish(root, 4, 900);
  PassAt(root, 7, Point(1), 37000);
  // C3's last point is P1.
  Pass(root, 9, 1, 1000);
  ASSERT_NO_FATAL_FAILURE(Flush(root));
  EXPECT_EQ(approachSteps, 1) << "one request, however many arrivals";
  EXPECT_EQ(Lines(), (QStringList{"Runner 9 C3 (009)", "Runner 2 C1 (002)", "Runner 1 C1 (001)"}));
  EXPECT_EQ(Lines(QStringList{Class(1)}), (QStringList{"Runner 2 C1 (002)", "Runner 1 C1 (001)"}));
  EXPECT_EQ(Lines(QStringList{Class(2)}), QStringList());
  // Runner 2 finishes: gone at the next step.
  Finish(root, 2, 900);
  Finish(root, 5, 900);
  Finish(root, 6, 900);
  ASSERT_NO_FATAL_FAILURE(Flush(root));
  EXPECT_EQ(approachSteps, 2);
  EXPECT_EQ(Lines(QStringList{Class(1)}), QStringList{"Runner 1 C1 (001)"});
  // Other data events ask for nothing.
  Journal(root).AddRunnerNameEdit(Runner(1), QStringLiteral("Renamed"), QString(), QStringLiteral("Club 1"),
                                  QString(), QString(), QString(), 0, {});
  ASSERT_NO_FATAL_FAILURE(Flush(root));
  EXPECT_EQ(approachSteps, 2);
}

class ScreenRelayApproachTest : public ScreenApproachTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(Open([&] { WriteRelayEvent(folder.path(), 3); }, 3));
    Bind();
  }
};

TEST_F(ScreenRelayApproachTest, TeamsWhoseRunnerPassedTheLegsLastPointTheEarliestFirst) {
  // Team 11's first runner passes Radio2 at 10:06:30, team 12's at 10:05:10.
  PassAt(root, 1101, "POINT_Radio1", 36200);
  PassAt(root, 1101, "POINT_Radio2", 36390);
  PassAt(root, 1201, "POINT_Radio1", 36150);
  PassAt(root, 1201, "POINT_Radio2", 36310);
  // Team 1's first runner has only reached Radio1.
  PassAt(root, 101, "POINT_Radio1", 36300);
  // Team 13 has run all three legs, its last runner past both points.
  Finish(root, 1301, 1800, 37800);
  Finish(root, 1302, 1800, 39600);
  PassAt(root, 1303, "POINT_Radio1", 40000);
  PassAt(root, 1303, "POINT_Radio2", 40500);
  Finish(root, 1303, 1800, 41400);
  // An individual class in a relay event is never listed.
  PassAt(root, 902, "POINT_Radio2", 36500);
  ASSERT_NO_FATAL_FAILURE(Flush(root));
  EXPECT_EQ(Lines(), (QStringList{"Team 12 H21 (1201)", "Team 11 H21 (1101)"}));
  EXPECT_EQ(Lines(QStringList{QStringLiteral("RELAY_CLASS_D21")}), QStringList());
}

}  // namespace
}  // namespace OrvikScreen2::ScreenTest
