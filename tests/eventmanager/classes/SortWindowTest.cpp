/*
 * Checks how a typed list of names reorders classes and courses. The first two tests call the
 * static functions of frmSort on plain text; the window test then goes through the sort buttons of
 * the class and course pages. Sorting changes only the text in the window, and the document
 * follows when OK is clicked.
 */
#include <QPlainTextEdit>

#include "eventmanager/classes/ClassCourseTestSupport.h"
#include "support/WindowScreenshot.h"

namespace OrvikEventManager2::ClassCourseTest {
namespace {

TEST(SortOrderTest, TheLinesOrderTheNamesAndNoNameIsLost) {
  const QStringList abc{"A", "B", "C"};
  // The order holds indexes into names: listed names first, the rest after them in their old
  // order. With A, B, C the text "C C B X" gives 2, 1, 0, as the second C and the unknown X are
  // skipped. Equal names are used up one by one, so A, a, A with "A A a" gives 0, 2, 1.
  const struct {
    QStringList names;
    QString text;
    QList<int> order;
  } cases[] = {
      {abc, "B\r\nA\r\n", {1, 0, 2}},
      {abc, "  C  \r\n\r\nA", {2, 0, 1}},
      {abc, "", {0, 1, 2}},
      {abc, "b\r\nA\r\n", {0, 1, 2}},
      {abc, "C\r\nC\r\nB\r\nX\r\n", {2, 1, 0}},
      {{"M 21", "W21"}, "W21\r\nM  21\r\n", {1, 0}},
      {{"A", "a", "A"}, "A\r\nA\r\na\r\n", {0, 2, 1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(frmSort::OrderByLines(c.names, c.text), c.order) << c.text.toStdString();
}

TEST(SortOrderTest, TheSortButtonsOrderByCharacterCodesAndKeepLinesEqualButForCase) {
  // Capitals have lower codes than small letters, so B comes before a. Blanks around a line and
  // empty lines are dropped.
  EXPECT_EQ(frmSort::SortedLines(QStringLiteral("b\r\nB\r\n a \r\n\r\nA"), false), "A\r\nB\r\na\r\nb\r\n");
  EXPECT_EQ(frmSort::SortedLines(QStringLiteral("M21\r\nm21\r\nM21"), true), "m21\r\nM21\r\nM21\r\n");
}

class SortWindowTest : public ClassCourseFixture {};

TEST_F(SortWindowTest, OkStoresTheNewOrderAndTellsTheDocument) {
  Open();
  int classChanges = 0;
  QObject::connect(&Document(), &clsSingleEventManager::ClassListChanged, [&] { ++classChanges; });
  ClassPage().SortButton()->click();
  frmSort& sort = *Owned<frmSort>().last();
  EXPECT_EQ(sort.SortText()->toPlainText(), "M21E\nW21E\nM40\nW40\nM60\nW60\nM16\nW16\n");
  SaveWindowScreenshot(sort, QStringLiteral("frmSort"));
  sort.DescendingButton()->click();
  EXPECT_EQ(sort.SortText()->toPlainText(), "W60\nW40\nW21E\nW16\nM60\nM40\nM21E\nM16\n");
  EXPECT_EQ(classChanges, 0) << "sorting only changes the text";
  sort.OkButton()->click();
  EXPECT_EQ(ClassNames(), (QStringList{"W60", "W40", "W21E", "W16", "M60", "M40", "M21E", "M16"}));
  EXPECT_EQ(Document().ClassTable().KeyAt(1), "W60");
  EXPECT_EQ(ClassPage().Grid()->Text(1, 0), "W60");
  // The whole reorder gives one notice, not one per class moved.
  EXPECT_EQ(classChanges, 1);
  EXPECT_TRUE(window->ApplyButton()->isEnabled());
  EXPECT_TRUE(Owned<frmSort>().isEmpty());

  CoursePage().SortButton()->click();
  frmSort& courses = *Owned<frmSort>().last();
  courses.SortText()->setPlainText(QStringLiteral("E\nd\nC\n"));
  // A course added while the window is open is not lost.
  Document().CreateNewCourse(QStringLiteral("F"));
  courses.OkButton()->click();
  // The small d matches no course, so D stays among the unlisted ones, in their old order after E
  // and C; F, the newest, comes last.
  EXPECT_EQ(CourseNames(), (QStringList{"E", "C", "A", "B", "D", "F"}));

  ClassPage().SortButton()->click();
  frmSort& cancelled = *Owned<frmSort>().last();
  cancelled.SortText()->clear();
  cancelled.CancelButton()->click();
  EXPECT_EQ(ClassNames().first(), "W60");
}

}  // namespace
}  // namespace OrvikEventManager2::ClassCourseTest
