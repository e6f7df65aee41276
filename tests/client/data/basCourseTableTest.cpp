#include <gtest/gtest.h>

#include "TableTestOwner.h"
#include "client/data/basCourseTable.h"

namespace {

using namespace OrvikClient2;
using OrvikClient2::Testing::FixtureLines;
using OrvikClient2::Testing::TableTestOwner;

class basCourseTableTest : public ::testing::Test {
 protected:
  void LoadCourses(const QStringList& lines) {
    basCourseTable::LoadCourseTable(lines, owner.tables);
  }
  // Null when the line was dropped, so tests that go on to use the course assert it first.
  clsCourseData* Course(const QString& name) {
    const auto* course = owner.tables.CourseDataTable.Find(QStringLiteral("COURSE_") + name);
    return course ? course->get() : nullptr;
  }
  // Collects the alternative codes of one control in the order written. A control without codes
  // gives an empty list, a code that could not be read gives a 0.
  QList<int> Codes(clsCourseData* course, int control) {
    QList<int> codes;
    for (int k = 1; k <= course->UnitCodeKind(control); ++k) codes << course->UnitCode(control, k);
    return codes;
  }

  TableTestOwner owner;
};

TEST_F(basCourseTableTest, CodesMarksAndLegNames) {
  LoadCourses({"Course,Length,Controls,1,2,F", "A,4.5,2,31,*32#Climb,F"});
  clsCourseData* a = Course(QStringLiteral("A"));
  ASSERT_NE(a, nullptr);
  // A length of 4.5 is taken as kilometres and kept as 4500 metres.
  EXPECT_EQ(a->CourseLength(), 4500);
  EXPECT_EQ(a->ControlCount(), 2);
  EXPECT_EQ(Codes(a, 1), QList<int>{31});
  // The cell "*32#Climb" holds three things: the star takes the leg to this control out of the
  // timing, 32 is the code, and the text after # names the leg.
  EXPECT_EQ(Codes(a, 2), QList<int>{32});
  EXPECT_TRUE(a->NoTimingLeg(2));
  EXPECT_FALSE(a->NoTimingLeg(1));
  EXPECT_EQ(a->LegName(2), QStringLiteral("Climb"));
  EXPECT_EQ(a->FinishUnitCodeKind(), 1);
  EXPECT_EQ(a->FinishUnitCode(1), clsCourseData::kFinishUnit);
  EXPECT_EQ(a->CourseIndex(), 1);
  EXPECT_TRUE(owner.tables.Errors.isEmpty());

  TableTestOwner wrongCount;
  basCourseTable::LoadCourseTable({"Course,Length,Controls,1,2,F", "A,4.5,3,31,*32#Climb,F"},
                                  wrongCount.tables);
  // The column claims three controls while codes exist for two. The message names the course,
  // which is still entered with the claimed count of 3.
  EXPECT_EQ(wrongCount.ErrorKeys(), QStringList{"RES_CLIENT_WRONG_CONTROL_COUNT@1"});
  EXPECT_EQ(wrongCount.tables.Errors[0].Value, QStringLiteral("A"));
  EXPECT_EQ(wrongCount.tables.CourseDataTable.Item(1)->ControlCount(), 3);
}

TEST_F(basCourseTableTest, ValueReadings) {
  LoadCourses({"", "", "Course,Length,Climb,S,1,2,F,Type", "L200,200,15,S,31/32,,*F,Free-Point-O",
               "L201,201,,0,31 / 32,33,F,Point-O", "X,5.2,,X,,,,", "N,4500,,31,,,,", ",,,,,,,",
               "Bad,1,,,31,x,F,"});
  clsCourseData* l200 = Course(QStringLiteral("L200"));
  ASSERT_NE(l200, nullptr);
  // Up to 200 a length means kilometres, above that metres: 200 gives 200000 and L201's 201 stays
  // 201.
  EXPECT_EQ(l200->CourseLength(), 200000);
  EXPECT_EQ(l200->CourseClimb(), 15);
  // Any text in the S column sets this, even L201's 0; only N, where the cell is empty, is without
  // it.
  EXPECT_TRUE(l200->IsLiftUpStart());
  EXPECT_TRUE(l200->IsFreePoint());
  EXPECT_EQ(Codes(l200, 1), (QList<int>{31, 32}));
  // Without a count column the count is the highest control with codes.
  EXPECT_EQ(l200->ControlCount(), 1);
  // With one control, leg 2 is the leg to the finish, so the star comes from the cell "*F".
  EXPECT_TRUE(l200->NoTimingLeg(2));
  clsCourseData* l201 = Course(QStringLiteral("L201"));
  EXPECT_EQ(l201->CourseLength(), 201);
  // Blanks separate codes just as the slash does. "31 / 32" therefore has two empty parts in the
  // middle, which are read as 0.
  EXPECT_EQ(Codes(l201, 1), (QList<int>{31, 0, 0, 32}));
  EXPECT_FALSE(l201->IsFreePoint());
  EXPECT_TRUE(l201->IsLiftUpStart());
  EXPECT_EQ(Course(QStringLiteral("X"))->CourseLength(), 5200);
  EXPECT_TRUE(Course(QStringLiteral("X"))->IsLiftUpStart());
  EXPECT_FALSE(Course(QStringLiteral("N"))->IsLiftUpStart());
  // An empty F cell gives the course no finish code at all.
  EXPECT_EQ(Course(QStringLiteral("N"))->FinishUnitCodeKind(), 0);
  // Two leading empty lines: the first record is line 3; the blank line is skipped.
  EXPECT_EQ(owner.ErrorKeys(), QStringList{"RES_CLIENT_WRONG_CONTROL_CODE@8"});
  // The unreadable "x" is reported, yet the course is kept with code 0 in that place.
  EXPECT_EQ(Codes(Course(QStringLiteral("Bad")), 2), QList<int>{0});
  // L200, L201, X, N and Bad; the line of bare commas adds nothing.
  EXPECT_EQ(owner.tables.CourseDataTable.Count(), 5);
}

// The claimed count of 5 is lowered to 2 without a message. Control 2 counts although its "x" is
// no code, because the cell is not empty.
TEST_F(basCourseTableTest, IgnoreModeRepairs) {
  owner.tables.IgnoreErrors = true;
  LoadCourses({"Course,Controls,1,2,F", "A,5,31,x,F"});
  EXPECT_TRUE(owner.tables.Errors.isEmpty());
  EXPECT_TRUE(owner.tables.TemporaryDataCreated);
  EXPECT_EQ(Course(QStringLiteral("A"))->ControlCount(), 2);
}

TEST_F(basCourseTableTest, DuplicatesAndLimits) {
  LoadCourses(
      {"Course,1,F", "M21,31,F", "m21,32,F", "Far,31/32/33/34/35/36,F", "Ok,31,1/2/3/4/5/6"});
  // Six codes are too many for one control, and in the last line for the finish, as its third cell
  // stands under F. Unlike an unreadable code, this drops the course.
  EXPECT_EQ(owner.ErrorKeys(),
            QStringList({"RES_CLIENT_DUPLICATE_COURSE@2", "RES_CLIENT_WRONG_CONTROL_CODE@3",
                         "RES_CLIENT_WRONG_CONTROL_CODE@4"}));
  EXPECT_EQ(owner.tables.CourseDataTable.Count(), 1);
  EXPECT_EQ(Course(QStringLiteral("M21"))->UnitCode(1, 1), 31);

  TableTestOwner farControl;
  basCourseTable::LoadCourseTable({"Course,Controls,200,F", "A,250,31,F", "B,,,F"},
                                  farControl.tables);
  // A count no course can hold is reported once and the line dropped.
  EXPECT_EQ(farControl.ErrorKeys(), QStringList{"RES_CLIENT_WRONG_CONTROL_COUNT@1"});
  // Only B is left; a course with neither a count nor controls is accepted.
  EXPECT_EQ(farControl.tables.CourseDataTable.Count(), 1);
}

TEST_F(basCourseTableTest, HeaderAloneAndOptionFields) {
  LoadCourses({"Course,Memo"});
  // A header with no line after it registers no option fields. One empty line below it is enough,
  // as the next load shows.
  EXPECT_EQ(owner.tables.CourseDataOptionFieldTable.Count(), 0);
  LoadCourses({"Course,Memo,Map", ""});
  EXPECT_EQ(owner.tables.CourseDataOptionFieldTable.Count(), 2);
  EXPECT_EQ(owner.tables.CourseDataTable.Count(), 0);

  TableTestOwner repeated;
  basCourseTable::LoadCourseTable({"Course,Memo,MEMO", "A,x,y"}, repeated.tables);
  // Memo and MEMO are the same field without case. The message belongs to the header, hence line
  // -1, and no record is read.
  EXPECT_EQ(repeated.ErrorKeys(), QStringList{"RES_CLIENT_DUPLICATE_FIELD@-1"});
  EXPECT_EQ(repeated.tables.CourseDataTable.Count(), 0);
}

TEST_F(basCourseTableTest, IntermediatePoints) {
  basCourseTable::LoadIntermediatePointTable(
      {"Point Name,Control,Radio", "Radio 1,150,x", ",160,", "Radio 2,160,", "RADIO 1,170,"},
      owner.tables);
  EXPECT_EQ(owner.tables.IntermediatePointTable.Count(), 2);
  EXPECT_EQ(owner.tables.IntermediatePointTable.Item(2)->ControlCode(), 160);
  EXPECT_EQ(owner.tables.IntermediatePointTable.Item(2)->PointIndex(), 2);
  EXPECT_EQ(owner.ErrorKeys(), QStringList{"RES_CLIENT_DUPLICATE_POINT@4"});
  EXPECT_EQ(owner.tables.IntermediatePointOptionFieldTable.Count(), 1);
}

TEST_F(basCourseTableTest, FilesAsOtherProgramsWriteThem) {
  // Must exist before the first fixture is read, because a file without a byte-order mark is
  // decoded in this page.
  const Testing::ScopedSystemCodePage japaneseWindows("CP932");
  basCourseTable::LoadIntermediatePointTable(FixtureLines(QStringLiteral("points-cp932.csv")),
                                             owner.tables);
  ASSERT_EQ(owner.tables.IntermediatePointTable.Count(), 2);
  EXPECT_EQ(owner.tables.IntermediatePointTable.Item(1)->PointName(), QStringLiteral("中間1"));

  LoadCourses(FixtureLines(QStringLiteral("course-utf16-tab.txt")));
  clsCourseData* a = Course(QStringLiteral("Ａ"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->CourseLength(), 4500);
  EXPECT_EQ(a->CourseClimb(), 120);
  // Two alternative codes for one control, in the order of the file.
  EXPECT_EQ(Codes(a, 3), (QList<int>{33, 133}));
  EXPECT_EQ(a->LegName(2), QStringLiteral("登り"));
  EXPECT_TRUE(Course(QStringLiteral("B"))->IsLiftUpStart());
  EXPECT_TRUE(Course(QStringLiteral("B"))->NoTimingLeg(3));

  TableTestOwner quoted;
  basCourseTable::LoadCourseTable(FixtureLines(QStringLiteral("course-utf8-lf.csv")),
                                  quoted.tables);
  EXPECT_TRUE(quoted.tables.Errors.isEmpty());
  ASSERT_EQ(quoted.tables.CourseDataTable.Count(), 2);
  // The comma is part of the map scale and must not start a new column.
  EXPECT_EQ(quoted.tables.CourseDataTable.Item(1)->OptionValue(QStringLiteral("Map")),
            QStringLiteral("1:10,000"));
  EXPECT_EQ(quoted.tables.CourseDataTable.Item(2)->CourseLength(), 2900);
  EXPECT_TRUE(owner.tables.Errors.isEmpty());
}

// The same header is too wide for the point table but not for the course table. The refusal
// happens before any option field is registered, which the count of 0 proves.
TEST_F(basCourseTableTest, WideHeaderIsRefused) {
  const QStringList lines = FixtureLines(QStringLiteral("wide-header.csv"));
  basCourseTable::LoadIntermediatePointTable(lines, owner.tables);
  EXPECT_EQ(owner.ErrorKeys(), QStringList{"RES_CLIENT_TOO_MANY_FIELDS@-1"});
  EXPECT_EQ(owner.tables.Errors[0].FileName, QStringLiteral("Intermediate.dat"));
  EXPECT_EQ(owner.tables.IntermediatePointOptionFieldTable.Count(), 0);
  // The course table reads up to 300 columns.
  LoadCourses(lines);
  // Still the one message from the point table; the course load added none.
  EXPECT_EQ(owner.tables.Errors.size(), 1);
  EXPECT_EQ(owner.tables.CourseDataOptionFieldTable.Count(), 101);
}

}  // namespace
