/*
 * Runs the class loader on lines held in memory and checks the classes and messages it leaves in
 * the tables. SetUp enters points and courses first, because class lines refer to both by name. A
 * test then loads its lines, looks classes up by key and compares the messages as key and line.
 * Where other settings are needed, a second owner is made, so the fixture's own tables stay out of
 * it.
 */
#include <gtest/gtest.h>

#include "TableTestOwner.h"
#include "client/data/basClassTable.h"
#include "client/data/basCourseTable.h"

namespace {

using namespace OrvikClient2;
using OrvikClient2::Testing::FixtureLines;
using OrvikClient2::Testing::TableTestOwner;

// Times are fractions of a day: 90 minutes are 90 / 1440 = 0.0625.
constexpr double kMinute = 1.0 / 1440.0;

class basClassTableTest : public ::testing::Test {
 protected:
  // Course M16 bears the name of a class on purpose, for lines that leave the course column empty.
  void SetUp() override {
    basCourseTable::LoadIntermediatePointTable({"Point,Control", "中間1,150", "中間2,160"},
                                               owner.tables);
    basCourseTable::LoadCourseTable({"Course,1,F", "A,31,F", "B,32,F", "M16,33,F"}, owner.tables);
  }
  void LoadClasses(const QStringList& lines) { basClassTable::LoadClassTable(lines, owner.tables); }
  // Null when no such class was entered, which tells a dropped line from one kept with an error.
  clsClassData* Class(const QString& name) {
    const auto* found = owner.tables.ClassDataTable.Find(QStringLiteral("CLASS_") + name);
    return found ? found->get() : nullptr;
  }

  TableTestOwner owner;
};

TEST_F(basClassTableTest, CoursesPointsAndLimits) {
  LoadClasses(
      {"Class,Course,Intermediate:1,Intermediate:2,Limit Time,Limit Percent,Round Unit,"
       "Round Type,Finish Close,Winning,Prize,Qualify",
       "M21,a,中間1,中間2,90,1.5,30,DOWN,15:30:00,1:05:00,6,20",
       "W21,B,中間1,,1:30:00,150,,,abc,50,,", "M16,,,,0,50,,,0,0,,", "W16,Z,,,,,,,,,,"});
  clsClassData* m21 = Class(QStringLiteral("M21"));
  ASSERT_NE(m21, nullptr);
  EXPECT_EQ(m21->CourseName(), QStringLiteral("A"));
  // A bare 90 counts minutes; W21 writes the same limit as 1:30:00.
  EXPECT_NEAR(m21->LimitTime(), 90 * kMinute, 1e-9);
  // A small percentage is read as a factor: 1.5 becomes 150, while W21's 150 stays as it is. M16's
  // 50 still counts as a factor and gives 5000.
  EXPECT_EQ(m21->LimitPercent(), 150);
  EXPECT_NEAR(m21->LimitRoundUnit(), 30.0 / 86400, 1e-9);
  EXPECT_EQ(m21->LimitRoundType(), ortRoundDown);
  EXPECT_NEAR(m21->FinishTimeLimit(), 15.5 / 24, 1e-9);
  EXPECT_NEAR(m21->WinningTime(), 65 * kMinute, 1e-9);
  EXPECT_EQ(m21->PrizeCount(), 6);
  EXPECT_EQ(m21->QualifyCount(), 20);
  ASSERT_EQ(m21->IntermediateTimeListTable().Count(), 2);
  EXPECT_NE(m21->IntermediateTimeList(QStringLiteral("POINT_中間2")), nullptr);

  clsClassData* w21 = Class(QStringLiteral("W21"));
  EXPECT_NEAR(w21->LimitTime(), 90 * kMinute, 1e-9);
  EXPECT_EQ(w21->LimitPercent(), 150);
  // An empty round unit falls back to one minute, whereas M21's 30 means seconds.
  EXPECT_NEAR(w21->LimitRoundUnit(), kMinute, 1e-12);
  EXPECT_EQ(w21->FinishTimeLimit(), kNoTime);
  EXPECT_NEAR(w21->WinningTime(), 50 * kMinute, 1e-9);

  // No course column value: the course of the class's own name.
  clsClassData* m16 = Class(QStringLiteral("M16"));
  EXPECT_EQ(m16->CourseName(), QStringLiteral("M16"));
  // A zero limit and a zero closing time mean none, but a zero winning time stays 0.0.
  EXPECT_EQ(m16->LimitTime(), kNoTime);
  EXPECT_EQ(m16->LimitPercent(), 5000);
  EXPECT_EQ(m16->FinishTimeLimit(), kNoTime);
  EXPECT_EQ(m16->WinningTime(), 0.0);
  EXPECT_EQ(m16->ClassIndex(), 3);

  EXPECT_EQ(owner.ErrorKeys(), QStringList{"RES_CLIENT_WRONG_COURSE@4"});
  EXPECT_EQ(Class(QStringLiteral("W16"))->CourseData(), nullptr);
}

// The number in a heading decides the position, not the column order: the third column here is
// point 3 and the fourth is point 2. M21 therefore has points 1 and 3 and a gap at 2, the value
// its message carries.
TEST_F(basClassTableTest, PointGapsAndWrongPoints) {
  LoadClasses({"Class,中間1,中間:3,Intermediate 2", "M21,中間1,中間2,", "W21,中間1,,Nowhere",
               ",,,Nowhere", "M40,中間1,,中間1"});
  // W21's unknown second point brings two messages for one line. M40 names the same point twice,
  // which counts as a wrong point.
  EXPECT_EQ(owner.ErrorKeys(), QStringList({"RES_CLIENT_NONE_POINT@1", "RES_CLIENT_WRONG_POINT@2",
                                            "RES_CLIENT_NONE_POINT@2", "RES_CLIENT_WRONG_POINT@3",
                                            "RES_CLIENT_WRONG_POINT@4"}));
  EXPECT_EQ(owner.tables.Errors[0].Value, QStringLiteral("2"));
  EXPECT_EQ(Class(QStringLiteral("M21"))->IntermediateTimeListTable().Count(), 2);
  EXPECT_EQ(Class(QStringLiteral("W21"))->IntermediateTimeListTable().Count(), 1);
  // The line without a class name has its point checked but enters no class, leaving M21, W21 and
  // M40.
  EXPECT_EQ(owner.tables.ClassDataTable.Count(), 3);
}

TEST_F(basClassTableTest, DuplicatesIgnoreModeAndOptions) {
  LoadClasses({"Class,Course,Fee", "M21,A,1000", "m21,B,", "W21,Missing,500"});
  // "m21" collides with "M21" because names are compared without case. The first line is kept, and
  // option names ignore case as well.
  EXPECT_EQ(owner.ErrorKeys(),
            QStringList({"RES_CLIENT_DUPLICATE_CLASS@2", "RES_CLIENT_WRONG_COURSE@3"}));
  EXPECT_EQ(Class(QStringLiteral("M21"))->OptionValue(QStringLiteral("fee")),
            QStringLiteral("1000"));

  TableTestOwner ignoring;
  ignoring.tables.IgnoreErrors = true;
  ignoring.tables.Ranking.MilliSecOrder = 2;
  basClassTable::LoadClassTable({"Class,Course", "W21,Missing"}, ignoring.tables);
  EXPECT_TRUE(ignoring.tables.Errors.isEmpty());
  EXPECT_TRUE(ignoring.tables.TemporaryDataCreated);
  // In ignore mode the unknown course is created instead of reported, and the class points to that
  // very object.
  ASSERT_EQ(ignoring.tables.CourseDataTable.Count(), 1);
  EXPECT_EQ(ignoring.tables.ClassDataTable.Item(1)->CourseData(),
            ignoring.tables.CourseDataTable.Item(1).get());
}

TEST_F(basClassTableTest, FileAsOtherProgramsWriteIt) {
  LoadClasses(FixtureLines(QStringLiteral("class-utf8bom.csv")));
  EXPECT_TRUE(owner.tables.Errors.isEmpty());
  ASSERT_EQ(owner.tables.ClassDataTable.Count(), 3);
  clsClassData* m21 = Class(QStringLiteral("M21"));
  EXPECT_EQ(m21->IntermediateTimeListTable().Count(), 2);
  // The commas belong to the heading and the value and must not split either.
  EXPECT_EQ(m21->OptionValue(QStringLiteral("Fee, JPY")), QStringLiteral("3,000"));
  EXPECT_EQ(m21->LimitPercent(), 150);
  EXPECT_EQ(Class(QStringLiteral("W21"))->CourseName(), QStringLiteral("B"));
  EXPECT_EQ(Class(QStringLiteral("M16"))->CourseName(), QStringLiteral("M16"));
}

}  // namespace
