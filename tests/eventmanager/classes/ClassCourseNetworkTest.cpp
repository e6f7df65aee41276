/*
 * Follows changes made on the class and course pages all the way to another node on the network.
 * The test drives the pages and their dialogs, takes a dump of the document as the expected state,
 * and saves with Apply. The window is then destroyed, a console serves the saved folder, and the
 * joined node's dump must equal the expected one. Finally the event manager is opened again on the
 * folder and dumped once more.
 */
#include <QComboBox>
#include <QPlainTextEdit>
#include <cmath>

#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "eventmanager/classes/ClassCourseNetworkSupport.h"
#include "eventmanager/classes/ClassCourseTestSupport.h"

namespace OrvikEventManager2::ClassCourseTest {
namespace {

using EventManagerTest::WaitFor;

// The limit is a fraction of a day and is rounded to whole seconds, so that tiny differences in
// the doubles do not make two dumps differ: 1.5 / 24 gives 5400, as in "M35|Short|5400|2|5".
QString ClassLine(const QString& name, const QString& course, double limit, int prize, int qualify) {
  return QStringLiteral("%1|%2|%3|%4|%5")
      .arg(name, course)
      .arg(std::lround(limit * 86400))
      .arg(prize)
      .arg(qualify);
}

class ClassCourseNetworkTest : public ClassCourseFixture {
 protected:
  QStringList DocumentDump() const {
    QStringList lines;
    for (const auto& record : Document().ClassTable())
      lines << ClassLine(record->ClassName(), record->CourseName(), record->LimitTime(),
                         record->PrizeCount(), record->QualifyCount());
    for (const auto& course : Document().CourseTable()) lines << course->CourseName();
    return lines;
  }
  // Fields and order must match DocumentDump, classes first and then courses, because the two
  // lists are compared as they stand.
  static QStringList NodeDump(const OrvikClient2::clsMainData& main) {
    QStringList lines;
    for (const auto& record : *main.ClassDataTable())
      lines << ClassLine(record->ClassName(), record->CourseName(), record->LimitTime(),
                         record->PrizeCount(), record->QualifyCount());
    for (const auto& course : *main.CourseDataTable()) lines << course->CourseName();
    return lines;
  }

  QTemporaryDir consoleHome;
};

// The organiser adds, edits, renames, deletes and orders on the pages and
// applies; a console then serves the folder and a node that joins it holds
// the same classes and courses, as does the event manager opened again.
TEST_F(ClassCourseNetworkTest, WhatThePagesChangedReachesEveryNodeAfterTheSave) {
  Open();
  // The answer is queued before the click, since the click itself asks for the name.
  prompt.QueueText(QStringLiteral("M35"));
  ClassPage().NewButton()->click();
  prompt.QueueText(QStringLiteral("Short"));
  CoursePage().NewButton()->click();

  // Row 0 is the header and the sample event has eight classes, so the new M35 stands in row 9.
  OpenRow(ClassPage(), 9);
  frmManagerClassEdit& classDialog = *Owned<frmManagerClassEdit>().last();
  classDialog.CourseList()->setCurrentText(QStringLiteral("Short"));
  // Qt sends activated for a choice made by the user but not for setCurrentText, so the test sends
  // it.
  emit classDialog.CourseList()->activated(classDialog.CourseList()->currentIndex());
  // The box takes minutes: 90 becomes the 1.5 / 24 of a day expected for M35.
  classDialog.DataBox(frmManagerClassEdit::kLimitTime)->setText(QStringLiteral("90"));
  classDialog.DataBox(frmManagerClassEdit::kPrizeCount)->setText(QStringLiteral("2"));
  classDialog.DataBox(frmManagerClassEdit::kQualifyCount)->setText(QStringLiteral("5"));
  ASSERT_TRUE(classDialog.Confirm());

  OpenRow(CoursePage(), 2);
  frmManagerCourseEdit& courseDialog = *Owned<frmManagerCourseEdit>().last();
  courseDialog.DataBox(frmManagerCourseEdit::kName)->setText(QStringLiteral("Blue"));
  ASSERT_TRUE(courseDialog.Confirm());

  CoursePage().SelectRecord(4);
  prompt.QueueAnswer(Prompt::Answer::Yes);
  CoursePage().DeleteButton()->click();

  ClassPage().SortButton()->click();
  frmSort& sort = *Owned<frmSort>().last();
  // The text names just two of the nine classes. They move to the front in this order, and the
  // others follow in the order they had.
  sort.SortText()->setPlainText(QStringLiteral("M35\r\nM16\r\n"));
  sort.OkButton()->click();

  const QStringList expected = DocumentDump();
  EXPECT_EQ(expected.mid(0, 9),
            (QStringList{ClassLine("M35", "Short", 1.5 / 24, 2, 5), ClassLine("M16", "C", 1.5 / 24, 3, 0),
                         ClassLine("M21E", "A", 2.0 / 24, 6, 0), ClassLine("W21E", "Blue", 2.0 / 24, 6, 0),
                         ClassLine("M40", "Blue", 2.0 / 24, 3, 0), ClassLine("W40", "C", 1.5 / 24, 3, 0),
                         ClassLine("M60", "", 1.5 / 24, 3, 0), ClassLine("W60", "", 1.5 / 24, 3, 0),
                         ClassLine("W16", "E", 1.0 / 24, 3, 0)}))
      << expected.join(u'\n').toStdString();
  EXPECT_EQ(expected.mid(9), (QStringList{"A", "Blue", "C", "E", "Short"}));
  ASSERT_TRUE(window->ApplyButton()->isEnabled());
  window->ApplyButton()->click();
  EXPECT_FALSE(window->ApplyButton()->isEnabled());
  // With the window gone, the console and the reopened manager can get the changes only from the
  // saved folder.
  window->close();
  delete window.data();

  ServeAndJoin(folder, consoleHome.path(), [&expected](const OrvikClient2::clsMainData& main) {
    // The data reaches the node some time after it joins, so the comparison is repeated until it
    // holds or the wait gives up.
    EXPECT_TRUE(WaitFor([&] { return NodeDump(main) == expected; }))
        << NodeDump(main).join(u'\n').toStdString();
  });

  Open();
  EXPECT_EQ(DocumentDump(), expected);
  EXPECT_EQ(ClassPage().Grid()->Text(1, 0), "M35");
}

}  // namespace
}  // namespace OrvikEventManager2::ClassCourseTest
