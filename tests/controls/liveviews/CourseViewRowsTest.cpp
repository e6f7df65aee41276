/*
 * Checks the rows of text made from the sample event's course table, and how a row number leads
 * back to a course id. The first test reads the event as it stands, while the second records edits
 * in the journal, sends them as a batch and reads the rows again. Row lists count from 0, but
 * ObjectId counts the header as row 0, so rows[0] and ObjectId for row 1 both mean COURSE_A.
 */
#include <gtest/gtest.h>

#include "client/data/clsMainData.h"
#include "client/journal/clsChangesData.h"
#include "common/basCommonFunctionResources.h"
#include "controls/liveviews/CourseViewRows.h"
#include "controls/shell/SampleEventNodes.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;

class CourseViewRowsTest : public ShellTest::SampleEventNodes {};

TEST_F(CourseViewRowsTest, OneRowPerCourseInTableOrderWithTheSixCells) {
  const QList<QStringList> rows = CourseViewRows::Rows(Main(root));
  ASSERT_EQ(rows.size(), Main(root).CourseDataTable()->Count());
  ASSERT_EQ(rows.size(), 5);
  EXPECT_EQ(rows[0].join(QLatin1Char('|')),
            QStringList({"A", GetResourceText("RES_COURSE_METHOD_POINT_O"), "6,200m", "240m", "12",
                         "-31-45-150-52-38-61-47-160-55-42-66-100-F"})
                .join(QLatin1Char('|')));
  EXPECT_EQ(rows[4][0], QStringLiteral("E"));
  for (const QStringList& row : rows) EXPECT_EQ(row.size(), CourseViewRows::kColumns);
}

// What a desk records about a course shows in its row after the batch.
TEST_F(CourseViewRowsTest, LengthClimbAndTypeFollowTheRecordedEdits) {
  const QString pointO = GetResourceText("RES_COURSE_METHOD_POINT_O");
  const QString freeOrder = GetResourceText("RES_COURSE_METHOD_FREE_POINT_O");
  // Were both texts the same, the type column below could not tell a changed course from an
  // unchanged one.
  ASSERT_NE(pointO, freeOrder);
  // A zero length or climb gives an empty cell, so COURSE_A shows 12,500m and no climb, and
  // COURSE_B no length and 1m.
  Journal(root).AddCourseLengthEdit(QStringLiteral("COURSE_A"), 12500, 0);
  Journal(root).AddCourseLengthEdit(QStringLiteral("COURSE_B"), 0, 1);
  Journal(root).AddCourseLengthEdit(QStringLiteral("COURSE_C"), 999, 1234567);
  Journal(root).AddCourseMethodTypeEdit(QStringLiteral("COURSE_D"), true);
  // Waits on the last edit recorded. CourseData counts from 1, so 4 is COURSE_D, found at rows[3]
  // below.
  SendAndWait(root, [this] { return Main(root).CourseData(4)->IsFreePoint(); });

  const QList<QStringList> rows = CourseViewRows::Rows(Main(root));
  struct Expected {
    int row;
    QString type, length, climb;
  };
  for (const Expected& expected :
       {Expected{0, pointO, "12,500m", ""}, Expected{1, pointO, "", "1m"},
        Expected{2, pointO, "999m", "1,234,567m"}, Expected{3, freeOrder, "2,900m", "90m"}}) {
    SCOPED_TRACE(expected.row);
    EXPECT_EQ(rows[expected.row][1], expected.type);
    EXPECT_EQ(rows[expected.row][2], expected.length);
    EXPECT_EQ(rows[expected.row][3], expected.climb);
  }
}

TEST_F(CourseViewRowsTest, ARowNamesItsCourseAndTheHeaderOrARowBeyondNone) {
  for (const auto& [row, objectId] : std::initializer_list<std::pair<int, QString>>{
           {1, "COURSE_A"}, {5, "COURSE_E"}, {0, ""}, {6, ""}, {-1, ""}}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(CourseViewRows::ObjectId(Main(root), row), objectId);
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2
