/*
 * Checks a relay class's values per leg, its shown times, its file names and the intermediate
 * point lists it builds, and then the order of club member lists. Legs and positions count from 1.
 * setMemberCount comes before anything set for a leg, because it starts the legs afresh.
 */
#include <gtest/gtest.h>

#include "RelayTestSupport.h"
#include "client/entities/clsClubMemberData.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2::Testing {
namespace {

// Name and index are given separately, so a point's index can differ from the position it gets
// when added. The name yields the ID, as in POINT_A.
std::shared_ptr<clsInterPointData> Point(const QString& name, int index) {
  auto point = std::make_shared<clsInterPointData>();
  point->setPointName(name);
  point->setPointIndex(index);
  return point;
}

TEST(RelayClassDataTest, LegValuesExistForLegsTwoToTheLast) {
  clsRelayClassData single;
  single.setMemberCount(1);
  // Writing to a leg outside 2 to the leg count is dropped without an error, and reading it gives
  // 0.0 or an empty text.
  single.setRestartTime(2, At(12, 0));
  EXPECT_EQ(single.RestartTime(1), 0.0);
  EXPECT_EQ(single.RestartTime(2), 0.0);
  EXPECT_EQ(single.RestartTimeToString(2), "");

  clsRelayClassData relay;
  relay.setMemberCount(3);
  relay.setRestartTime(1, At(12, 0));
  relay.setRestartTime(3, At(12, 30));
  relay.setChangeOverLimitTime(2, At(12, 15));
  relay.setRestartDoneFlag(3, true);
  EXPECT_EQ(relay.RestartTime(1), 0.0) << "leg 1 never restarts";
  EXPECT_EQ(relay.RestartTimeToString(3), "12:30:00");
  EXPECT_EQ(relay.ChangeOverLimitTimeToString(2), "12:15:00");
  EXPECT_EQ(relay.ChangeOverLimitTimeToString(3), "");
  EXPECT_TRUE(relay.RestartDoneFlag(3));
  // Past the last leg the flag reads as false, but the list getters below throw.
  EXPECT_FALSE(relay.RestartDoneFlag(4));
  EXPECT_THROW(relay.ElapseResultList(4), Platform::RuntimeError);
  EXPECT_THROW(relay.ElapseInterListTable(0), Platform::RuntimeError);

  // A new leg count starts every leg afresh.
  relay.setMemberCount(2);
  EXPECT_EQ(relay.ChangeOverLimitTime(2), 0.0);
}

TEST(RelayClassDataTest, ALegCountOutsideOneToTheLimitIsRefused) {
  for (int count : {0, -3, clsRelayClassData::kMaxMemberCount + 1}) {
    SCOPED_TRACE(count);
    clsRelayClassData relay;
    EXPECT_THROW(relay.setMemberCount(count), Platform::RuntimeError);
    // A refused count leaves the class without legs, as it was.
    EXPECT_EQ(relay.MemberCount(), 0);
  }
}

TEST(RelayClassDataTest, TimesAndLimitsAsShown) {
  clsRelayClassData relay;
  EXPECT_EQ(relay.StartTime(), kNoTime) << "no start until one is set";
  EXPECT_EQ(relay.StartTimeToString(), "");
  EXPECT_EQ(relay.LimitTimeToString(), "-:--:--");
  // The second argument replaces the dashes shown while there is no limit.
  EXPECT_EQ(relay.LimitTimeToString("h\\:nn", "none"), "none");
  relay.setStartTime(At(9, 30));
  relay.setLimitTime(At(3, 0));
  EXPECT_EQ(relay.StartTimeToString(), "9:30:00");
  EXPECT_EQ(relay.LimitTimeToString(), "3:00:00");
}

TEST(RelayClassDataTest, FileNamesAreOnePlainComponent) {
  clsRelayClassData relay;
  relay.setRelayClassName(QStringLiteral("Ｍ２１ Elite/Open"));
  EXPECT_EQ(relay.ObjectId(), QStringLiteral("RELAY_CLASS_Ｍ２１ Elite/Open"));
  // Full-width letters fold to plain ones, capitals to small, and the blank and the slash become
  // underscores; the ID above keeps the name as typed.
  EXPECT_EQ(relay.FileName(), "m21_elite_open");
  relay.setFileName("..\\..\\results|x");
  EXPECT_FALSE(relay.FileName().contains('/'));
  EXPECT_FALSE(relay.FileName().contains('\\'));
  EXPECT_NE(relay.FileName(), "..");
  // An empty name returns to the one derived from the class name.
  relay.setFileName("");
  EXPECT_EQ(relay.FileName(), "m21_elite_open");
}

TEST(RelayClassDataTest, PointsKeepTheOrderTheyWereAddedInForEveryLeg) {
  clsRelayClassData relay;
  relay.setMemberCount(2);
  // B has index 2 but is added first, so it must get position 1.
  const auto b = Point("B", 2), a = Point("A", 1), c = Point("C", 3);
  for (const auto& point : {b, a, c}) relay.AddInterPoint(point);
  EXPECT_THROW(relay.AddInterPoint(a), Platform::RuntimeError);
  EXPECT_EQ(relay.IntermediatePointTable().Count(), 3);
  for (int leg = 1; leg <= 2; ++leg) {
    const auto& lists = relay.ElapseInterListTable(leg);
    ASSERT_EQ(lists.Count(), 3);
    int position = 1;
    for (const auto& point : {b, a, c}) {
      const clsElapseTimeList& list = *lists.Item(point->ObjectId());
      EXPECT_EQ(list.IntermediateIndex(), position);
      EXPECT_EQ(list.MemberIndex(), leg);
      // The addresses are compared: looking a list up by ID or by position leads to the same
      // object.
      EXPECT_EQ(relay.ElapseInterList(leg, position), &list);
      ++position;
    }
  }
  EXPECT_EQ(relay.IntermediatePointData("POINT_A"), a.get());
  EXPECT_EQ(relay.IntermediatePointData(3), c.get());
  EXPECT_EQ(relay.IntermediatePointData("POINT_X"), nullptr);
  EXPECT_EQ(relay.IntermediatePointData(4), nullptr);
}

TEST(RelayClassDataTest, ClubListsAreOrderedByFirstNameInCharacterCodes) {
  FakeMainData main;
  const auto classData = main.AddClass("H21", main.AddCourse("A"));
  clsClubMemberData clubs;
  int number = 1;
  for (const char* name : {"Berg", "Alm", "Cederlund", "alm", "Berg"}) {
    // number rises before setAge reads it, so the ages run from 2 to 6 and the second Berg is 6.
    auto runner = main.NewRunner(number++, classData);
    runner->setRunnerName1(name);
    runner->setAge(number);
    clubs.Add("OK Skog", *runner);
  }
  // A runner without a club opens no list, which keeps the count below at 1.
  clubs.Add("", *main.NewRunner(99, classData));
  const auto* list = clubs.ClubMemberList("ok skog");
  ASSERT_NE(list, nullptr);
  QStringList names;
  for (const clsClubMemberItem& item : *list) names << item.RunnerName1;
  // By character code A to Z come before a to z, so alm follows Cederlund.
  EXPECT_EQ(names, (QStringList{"Alm", "Berg", "Berg", "Cederlund", "alm"}));
  EXPECT_EQ(list->at(1).Age, 6) << "among equal names the one added last stands first";
  EXPECT_EQ(clubs.ClubMemberList("Other"), nullptr);
  EXPECT_EQ(clubs.mClubMemberTable().Count(), 1);
}

}  // namespace
}  // namespace OrvikClient2::Testing
