/*
 * Drives the paged value windows from typing to disk to network and checks that the same values
 * arrive at both ends. One test edits classes and courses through the windows, dumps the document
 * as text lines, saves, and deletes the main window. It then compares a joined node's data, and at
 * last the reopened event, with that dump. The dump must be taken after the last window is
 * confirmed, since it is the reference for both later comparisons.
 */
#include <cmath>

#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "eventmanager/classes/ClassCourseNetworkSupport.h"
#include "eventmanager/classes/PagedValueTestSupport.h"

namespace OrvikEventManager2::ClassCourseTest {
namespace {

using EventManagerTest::WaitFor;

// Times are held as fractions of a day. Rounding to whole seconds hides floating point noise
// between the document and a node: 45 minutes is 0.03125, and 0.03125 * 86400 gives 2700.
long Seconds(double time) { return std::lround(time * 86400); }

// One line for each class and course: what the windows write and what they
// must leave alone, the same for a document record and a node's data.
template <class Class, class Course, class Classes, class Courses>
QStringList ValuesDump(const Classes& classes, const Courses& courses) {
  // Classes come first and courses after them, so the first course line stands at the index equal
  // to the class count. The test relies on this.
  QStringList lines;
  for (const auto& record : classes) {
    const Class& c = *record;
    lines << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                 .arg(c.ClassName())
                 .arg(Seconds(c.LimitTime()))
                 .arg(Seconds(c.FinishTimeLimit()))
                 .arg(Seconds(c.WinningTime()))
                 .arg(c.PrizeCount())
                 .arg(c.QualifyCount())
                 .arg(c.LimitPercent())
                 .arg(static_cast<int>(c.LimitRoundType()))
                 .arg(Seconds(c.LimitRoundUnit()));
  }
  for (const auto& record : courses) {
    const Course& course = *record;
    lines << QStringLiteral("%1|%2|%3").arg(course.CourseName()).arg(course.CourseLength()).arg(course.CourseClimb());
  }
  return lines;
}

class PagedValueNetworkTest : public PagedValueFixture {
 protected:
  QStringList DocumentDump() const {
    return ValuesDump<OrvikClient2::clsManagerClass, OrvikClient2::clsManagerCourse>(Document().ClassTable(),
                                                                                     Document().CourseTable());
  }
  static void Type(PagedValueWindow& dialog, int kind, int row, const QString& text) {
    // The row counts within the page on show, not within the whole table.
    dialog.Box(kind, row)->setFocus();
    TypeAndEnter(dialog.Box(kind, row), text);
  }

  QTemporaryDir consoleHome;
};

// The organiser sets every value the windows edit through the main window
// and saves; a console then serves the folder, and a node that joins it
// holds the same values, the percentage limits untouched.
TEST_F(PagedValueNetworkTest, WhatTheWindowsWroteReachesEveryNodeAfterTheSave) {
  Open();
  // These fields are set on the record directly, so the windows have values to preserve. The
  // disabled button below shows that this alone does not count as a modification.
  const auto m21e = ClassNamed(QStringLiteral("M21E"));
  m21e->setLimitPercent(150);
  m21e->setLimitRoundType(OrvikClient2::ortRoundDown);
  m21e->setLimitRoundUnit(30.0 / 86400);
  const QStringList before = DocumentDump();
  ASSERT_FALSE(window->ApplyButton()->isEnabled());

  auto& limits = static_cast<frmTimeLimit&>(OpenWindow(Window::kTimeLimit));
  // The answer must be queued before the click that asks for it. 100 minutes goes to every class
  // as 6000 seconds, and the 45 typed next replaces it in the third row only.
  prompt.QueueText(QStringLiteral("100"));
  limits.LimitTimeButton()->click();
  Type(limits, frmTimeLimit::kLimitTime, 2, QStringLiteral("45"));
  Type(limits, frmTimeLimit::kFinishLimit, 1, QStringLiteral("1815"));
  ASSERT_TRUE(limits.Confirm());
  PagedValueWindow& prizes = OpenWindow(Window::kPrizeCount);
  Type(prizes, 0, 0, QStringLiteral("4"));
  ASSERT_TRUE(prizes.Confirm());
  PagedValueWindow& qualifying = OpenWindow(Window::kQualifyCount);
  Type(qualifying, 0, 0, QStringLiteral("3"));
  ASSERT_TRUE(qualifying.Confirm());
  PagedValueWindow& winning = OpenWindow(Window::kWinningTime);
  Type(winning, 0, 1, QStringLiteral("75"));
  ASSERT_TRUE(winning.Confirm());
  PagedValueWindow& lengths = OpenWindow(Window::kCourseLength);
  Type(lengths, 0, 0, QStringLiteral("6350"));
  Type(lengths, 1, 0, QStringLiteral("255.5"));
  ASSERT_TRUE(lengths.Confirm());

  const QStringList expected = DocumentDump();
  ASSERT_EQ(expected.size(), before.size());
  for (int line = 0; line < expected.size(); ++line) {
    const QStringList was = before[line].split(u'|');
    const QStringList is = expected[line].split(u'|');
    // Only class lines have nine fields; course lines have three. Fields 6 to 8 are the
    // percentage, the rounding type and the rounding unit.
    if (is.size() == 9) {
      EXPECT_EQ(is.mid(6), was.mid(6)) << "percentage limit and rounding kept";
    }
  }
  EXPECT_TRUE(expected[0].startsWith(QStringLiteral("M21E|6000|864000|0|4|3|150|2|30"))) << expected[0].toStdString();
  EXPECT_TRUE(expected[1].startsWith(QStringLiteral("W21E|6000|65700|4500|"))) << expected[1].toStdString();
  EXPECT_TRUE(expected[2].startsWith(QStringLiteral("M40|2700|"))) << expected[2].toStdString();
  EXPECT_EQ(expected[Document().ClassTable().Count()], "A|6350|256");
  EXPECT_EQ(ClassPage().Grid()->Text(1, 3), "1:40:00") << "the class page redrew";
  EXPECT_EQ(ClassPage().Grid()->Text(2, 4), "1:15:00");
  EXPECT_EQ(CoursePage().Grid()->Text(1, 2), "256m") << "the course page redrew";
  ASSERT_TRUE(window->ApplyButton()->isEnabled()) << "the main window shows the event modified";
  window->ApplyButton()->click();
  EXPECT_FALSE(window->ApplyButton()->isEnabled());
  // The edited window goes away before the folder is served, so the comparisons below depend on
  // what was saved.
  window->close();
  delete window.data();

  ServeAndJoin(folder, consoleHome.path(), [&expected](const OrvikClient2::clsMainData& main) {
    const auto nodeDump = [&main] {
      return ValuesDump<OrvikClient2::clsClassData, OrvikClient2::clsCourseData>(*main.ClassDataTable(),
                                                                                 *main.CourseDataTable());
    };
    // The node receives its data some time after joining, so the dump is rebuilt on each poll
    // until it matches.
    EXPECT_TRUE(WaitFor([&] { return nodeDump() == expected; })) << nodeDump().join(u'\n').toStdString();
  });

  Open();
  EXPECT_EQ(DocumentDump(), expected);
}

}  // namespace
}  // namespace OrvikEventManager2::ClassCourseTest
