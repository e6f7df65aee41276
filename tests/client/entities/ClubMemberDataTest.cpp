/*
 * Runners added under a club name must come back as one name-sorted list of copied items. The
 * fixture's Runner() builds the runners, each test adds them to the shared data member, and
 * Names() flattens a club's list into strings so that its order and content are compared at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/entities/clsClubMemberData.h"
#include "client/entities/clsRunnerData.h"

namespace OrvikClient2 {
namespace {

class ClubMemberDataTest : public ::testing::Test {
 protected:
  clsRunnerData& Runner(const QString& name1, const QString& name2 = QString(),
                              OrvikRunnerSex sex = OrvikRunnerSex::None, int age = 0) {
    auto runner = std::make_unique<clsRunnerData>();
    runner->setRunnerName1(name1);
    runner->setRunnerName2(name2);
    runner->setSex(sex);
    runner->setAge(age);
    runners_.push_back(std::move(runner));
    return *runners_.back();
  }
  // A null list gives an empty QStringList here, so only a direct ClubMemberList call can tell a
  // club without a list from one with an empty list.
  QStringList Names(const QString& club) const {
    QStringList names;
    if (const auto* members = data.ClubMemberList(club))
      for (const clsClubMemberItem& member : *members)
        names << member.RunnerName1 + (member.RunnerName2.isEmpty() ? "" : "/" + member.RunnerName2);
    return names;
  }

  clsClubMemberData data;

 private:
  // Held by pointer so that a reference returned by Runner() stays valid when the vector grows.
  std::vector<std::unique_ptr<clsRunnerData>> runners_;
};

TEST_F(ClubMemberDataTest, EachClubListsItsRunnersByNameInCharacterCodeOrder) {
  // Berg comes twice because equal names must both be kept; alm sorts last because 'a' (97) has a
  // higher code than 'C' (67).
  for (const char* name : {"Berg", "Alm", "Cederlund", "alm", "Berg"})
    data.Add(QStringLiteral("North OK"), Runner(QString::fromLatin1(name)));
  EXPECT_EQ(Names(QStringLiteral("North OK")),
            (QStringList{"Alm", "Berg", "Berg", "Cederlund", "alm"}));

  // Among equal names the member added last stands first.
  data.Add(QStringLiteral("south ok"), Runner(QStringLiteral("Ek"), QStringLiteral("first")));
  data.Add(QStringLiteral("South OK"), Runner(QStringLiteral("Ek"), QStringLiteral("second")));
  EXPECT_EQ(Names(QStringLiteral("SOUTH OK")), (QStringList{"Ek/second", "Ek/first"}))
      << "club names differing only in case share one list";
  EXPECT_EQ(data.mClubMemberTable().Count(), 2);
}

TEST_F(ClubMemberDataTest, AMemberIsACopyAndAClubWithoutMembersHasNoList) {
  clsRunnerData& runner =
      Runner(QStringLiteral("Alm"), QStringLiteral("Eva"), OrvikRunnerSex::Female, 34);
  data.Add(QStringLiteral("North OK"), runner);
  // Renaming after Add tells a copy from a reference: an item tied to the runner would now read
  // Changed.
  runner.setRunnerName1(QStringLiteral("Changed"));
  const clsClubMemberItem& member = data.ClubMemberList(QStringLiteral("North OK"))->first();
  EXPECT_EQ(member.RunnerName1, QStringLiteral("Alm"));
  EXPECT_EQ(member.RunnerName2, QStringLiteral("Eva"));
  EXPECT_EQ(member.Sex, OrvikRunnerSex::Female);
  EXPECT_EQ(member.Age, 34);

  data.Add(QString(), runner);
  EXPECT_EQ(data.ClubMemberList(QStringLiteral("West")), nullptr);
  EXPECT_EQ(data.ClubMemberList(QString()), nullptr);
  EXPECT_EQ(data.mClubMemberTable().Count(), 1) << "an empty club name adds nothing";
}

}  // namespace
}  // namespace OrvikClient2
