/*
 * Drives the class and course pages of the event window and checks both what their grids show and
 * what their buttons do to the document. A test queues answers in the prompt, clicks a button or
 * opens a row, and then compares the document's tables, the grid texts and the recorded messages.
 * Other tests cover the small view, an event without records, Japanese captions and a larger font,
 * mostly saving a screenshot as well. Files, language and font settings are prepared before Open,
 * because the window is built from them. Grid row 0 is the header, so record 1 stands in row 1.
 */
#include <QFile>
#include <QLocale>

#include "client/entities/clsManagerRunner.h"
#include "common/frmTwips.h"

#include "eventmanager/classes/ClassCourseTestSupport.h"
#include "launcher/LauncherTestSupport.h"
#include "support/CutTexts.h"
#include "support/InstalledLanguage.h"
#include "support/WindowScreenshot.h"

namespace OrvikEventManager2::ClassCourseTest {
namespace {

using EventManagerTest::WaitFor;
using OrvikClientCtrl2::ViewGrid;

QStringList RowTexts(const ViewGrid& grid, int row) {
  QStringList texts;
  for (int column = 0; column < grid.columnCount(); ++column) texts << grid.Text(row, column);
  return texts;
}

class ClassCoursePagesTest : public ClassCourseFixture {
 protected:
  // The expected texts hold numbers such as "1,500m", whose separator depends on the locale, so US
  // English is fixed here and the system's locale is put back in TearDown.
  void SetUp() override {
    ClassCourseFixture::SetUp();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }
  void TearDown() override {
    ClassCourseFixture::TearDown();
    QLocale::setDefault(QLocale::system());
  }
  // The sample event with no class and no course.
  void EmptyTables() {
    // Each file keeps its header line and loses its records. This must happen before Open, which
    // loads the folder.
    ASSERT_TRUE(EventManagerTest::WriteDataFile(folder + QStringLiteral("/Class.dat"),
                                                {QStringLiteral("Class,Course")}));
    ASSERT_TRUE(EventManagerTest::WriteDataFile(folder + QStringLiteral("/Course.dat"),
                                                {QStringLiteral("Course,Length,Climb,Controls")}));
    // Both runner lists are emptied too, so that no entry is left naming a class that is gone.
    for (const char* list : {"/Startlist.dat", "/Openlist.dat"})
      ASSERT_TRUE(EventManagerTest::WriteDataFile(
          folder + QString::fromLatin1(list),
          {QStringLiteral("Start Number,Class,Name,Club,Start Time,Card Number")}));
  }
  void Shoot(const QString& name) {
    // A fixed window size keeps screenshots comparable, and the pending events are handled first
    // so that the new layout is in place when the picture is taken.
    window->resize(Common::frmTwips::ToPixels(13860), Common::frmTwips::ToPixels(7665));
    QApplication::processEvents();
    SaveWindowScreenshot(*window, name);
  }
};

TEST_F(ClassCoursePagesTest, BothPagesShowTheEventsRecordsWithTheirColumnsAndTexts) {
  Open();
  const ViewGrid& classes = *ClassPage().Grid();
  // Eight classes and the header make nine rows.
  ASSERT_EQ(classes.rowCount(), 9);
  ASSERT_EQ(classes.columnCount(), 7);
  EXPECT_EQ(RowTexts(classes, 0),
            (QStringList{"Class", "Course", "Prizes", "Time limit", "Winning time", "Qualifying",
                         "Finish closes at"}))
      << RowTexts(classes, 0).join(u'|').toStdString();
  // Values that are not set show as dashes rather than as 0 or 0:00:00.
  EXPECT_EQ(RowTexts(classes, 1), (QStringList{"M21E", "A", "6", "2:00:00", "-:--:--", "-", "-:--:--"}))
      << RowTexts(classes, 1).join(u'|').toStdString();
  EXPECT_EQ(classes.item(1, 2)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_EQ(classes.item(1, 0)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

  // The no-timing leg shows "__" in the control setting; lengths carry separators.
  const auto course = CourseNamed(QStringLiteral("A"));
  // Twelve controls make thirteen legs, counting the one to the finish, so the flags run from 0 to
  // 12. Flag 12 is the leg from the last control to the finish, which is why "__" is expected
  // right before the F.
  QList<bool> noTiming(course->ControlCount() + 1, false);
  noTiming[12] = true;
  course->SetNoTimingLeg(noTiming);
  course->setCourseLength(1500);
  course->setCourseClimb(0);
  // The record was edited directly, not through a dialog, so the document is told of the change
  // before the grid is read.
  Document().NoticeCourseDataChanged();
  const ViewGrid& courses = *CoursePage().Grid();
  ASSERT_EQ(courses.rowCount(), 6);
  EXPECT_EQ(RowTexts(courses, 0).mid(0, 4), (QStringList{"Course", "Length", "Climb", "Controls"}))
      << RowTexts(courses, 0).join(u'|').toStdString();
  EXPECT_EQ(courses.Text(1, 1), "1,500m");
  EXPECT_EQ(courses.Text(1, 2), "") << "a climb of 0 is undefined";
  EXPECT_EQ(courses.Text(2, 2), "190m");
  EXPECT_EQ(courses.Text(1, 3), "12");
  EXPECT_EQ(courses.Text(1, 4), course->ControlSettingToString(true));
  EXPECT_TRUE(courses.Text(1, 4).contains(QStringLiteral("__F"))) << courses.Text(1, 4).toStdString();
  EXPECT_TRUE(Document().ModifiedFlag());
  Shoot(QStringLiteral("ctlSingleEventClassCourse"));
}

TEST_F(ClassCoursePagesTest, TheSmallViewNarrowsBothPagesAtTheirNextRedraw) {
  Open();
  ClassPage().setSmallView(true);
  CoursePage().setSmallView(true);
  EXPECT_EQ(ClassPage().Grid()->columnCount(), 7) << "only the next redraw";
  // The width must be noted before setActive, because that call does the redraw which narrows the
  // column.
  const int wideSetting = CoursePage().Grid()->columnWidth(4);
  ClassPage().setActive(true);
  CoursePage().setActive(true);
  EXPECT_EQ(ClassPage().Grid()->columnCount(), 5);
  EXPECT_LT(CoursePage().Grid()->columnWidth(4), wideSetting);
  Shoot(QStringLiteral("ctlSingleEventClassCourse_small"));
}

TEST_F(ClassCoursePagesTest, AnEmptyEventShowsTheHeaderAndOneEmptyRowAndOnlyNewIsEnabled) {
  EmptyTables();
  Open();
  for (ManagerListPage* page : {static_cast<ManagerListPage*>(&ClassPage()),
                                static_cast<ManagerListPage*>(&CoursePage())}) {
    // The empty row below the header is no record. It can still be made the current cell, and
    // opening it must do nothing, which the two checks after the loop confirm.
    EXPECT_EQ(page->Grid()->rowCount(), 2);
    EXPECT_FALSE(page->Grid()->Text(0, 0).isEmpty());
    EXPECT_TRUE(page->Grid()->Text(1, 0).isEmpty());
    EXPECT_TRUE(page->NewButton()->isEnabled());
    EXPECT_FALSE(page->DeleteButton()->isEnabled());
    EXPECT_FALSE(page->SortButton()->isEnabled());
    page->Grid()->setCurrentCell(1, 0);
    page->OpenCurrent();
  }
  EXPECT_TRUE(Owned<frmManagerClassEdit>().isEmpty());
  EXPECT_TRUE(Owned<frmManagerCourseEdit>().isEmpty());
  Shoot(QStringLiteral("ctlSingleEventClassCourse_empty"));
  ClassPage().setSmallView(true);
  CoursePage().setSmallView(true);
  // Setting the small view alone redraws nothing, so both pages are activated before the second
  // picture.
  ClassPage().setActive(true);
  CoursePage().setActive(true);
  Shoot(QStringLiteral("ctlSingleEventClassCourse_empty_small"));
}

// The Japanese captions of the whole settings are longer than the English
// ones, and New, Delete and Sort grow taller above them: the column still
// stands whole in each page's lower right corner.
TEST_F(ClassCoursePagesTest, TheWholeSettingsStandWholeInJapanese) {
  // The language is installed before Open so that the buttons are created with the Japanese
  // captions, and the object is held until the test ends.
  const TestSupport::InstalledLanguage japanese(texts, QStringLiteral("ja"));
  Open();
  EXPECT_EQ(ClassPage().WholeButton(ctlSingleEventClass::kWholeWinningTime)->text(), "予想優勝時間");
  Shoot(QStringLiteral("ctlSingleEventClassCourse_ja"));
}

// At a larger screen font, which a user may set, the whole-setting buttons
// grow for their Japanese captions and stay in the corner.
TEST_F(ClassCoursePagesTest, TheWholeSettingsGrowForTheirCaptionsAtALargerFont) {
  const TestSupport::InstalledLanguage japanese(texts, QStringLiteral("ja"));
  QFile ini(texts.Folder() + QStringLiteral("Orvik2.ini"));
  // Append keeps the settings already in the file. It is closed before the program folder is set,
  // so that the added line is on disk when the settings are read.
  ASSERT_TRUE(ini.open(QIODevice::Append));
  ini.write("FONT_SIZE = 11,12,15,18,36\r\n");
  ini.close();
  Common::basCommonFunction::SetProgramFolder(texts.Folder());
  Open();
  window->resize(Common::frmTwips::ToPixels(13860), Common::frmTwips::ToPixels(7665));
  QApplication::processEvents();
  for (const QWidget* page : {static_cast<QWidget*>(&ClassPage()), static_cast<QWidget*>(&CoursePage())}) {
    // The page passes when no text is reported as cut; otherwise the failure lists the captions
    // that do not fit.
    const QStringList cuts = TestSupport::CutTexts(*page);
    EXPECT_TRUE(cuts.isEmpty()) << page->objectName().toStdString() << ": " << cuts.join(u'\n').toStdString();
  }
}

// Names compare with ASCII letters upper-cased first, then in half-width form.
TEST_F(ClassCoursePagesTest, ANewNameIsRefusedSilentlyWhenItsComparisonFormIsTaken) {
  Open();
  // DAY1 is the name the cases collide with. "Day1" is upper-cased to DAY1, and the full-width
  // capitals become DAY1 in half-width form, so both are taken. Full-width small letters are not
  // ASCII and escape the upper-casing; they turn into day1, which is still free.
  Document().CreateNewClass(QStringLiteral("DAY1"));
  Document().CreateNewCourse(QStringLiteral("K1"));
  const struct {
    QString typed;
    bool added;
  } cases[] = {
      {QStringLiteral("Day1"), false},
      {QStringLiteral("ＤＡＹ１"), false},
      {QStringLiteral("ｄａｙ１"), true},
      {QStringLiteral("m21e"), false},
      {QStringLiteral("DAY１"), false},
      {QStringLiteral(" Night "), true},
  };
  for (const auto& c : cases) {
    // The count is taken anew for each case, since an earlier case may have added a class.
    const int classes = Document().ClassTable().Count();
    prompt.QueueText(c.typed);
    ClassPage().NewButton()->click();
    EXPECT_EQ(Document().ClassTable().Count(), classes + (c.added ? 1 : 0)) << c.typed.toStdString();
    if (c.added) {
      EXPECT_EQ(ClassNames().last(), c.typed) << "stored as typed";
    }
  }
  // The spaces around Night are kept both in the table and in the grid.
  EXPECT_EQ(ClassPage().Grid()->Text(ClassPage().Grid()->rowCount() - 1, 0), " Night ");
  // Courses follow the same rule: k1 and the full-width capital form both come to K1, while the
  // full-width small letter gives k1 and is added.
  for (const auto& [typed, added] : {std::pair{QStringLiteral("k1"), false},
                                     std::pair{QStringLiteral("Ｋ１"), false},
                                     std::pair{QStringLiteral("ｋ１"), true}}) {
    const int courses = Document().CourseTable().Count();
    prompt.QueueText(typed);
    CoursePage().NewButton()->click();
    EXPECT_EQ(Document().CourseTable().Count(), courses + (added ? 1 : 0)) << typed.toStdString();
  }
  EXPECT_EQ(CoursePage().Grid()->Text(CoursePage().Grid()->rowCount() - 1, 0), "ｋ１");
  // An empty or cancelled answer adds nothing.
  const int classes = Document().ClassTable().Count();
  // An empty string stands for a confirmed but empty answer and nullopt for a cancelled one; the
  // page treats both alike.
  prompt.QueueText(QString());
  ClassPage().NewButton()->click();
  prompt.QueueText(std::nullopt);
  ClassPage().NewButton()->click();
  EXPECT_EQ(Document().ClassTable().Count(), classes);
  ASSERT_FALSE(prompt.Records().isEmpty());
  // The input box carries the button's caption as its title.
  EXPECT_EQ(prompt.Records().last().input.title, ClassPage().NewButton()->text());
  EXPECT_EQ(prompt.MessageTexts().size(), 0) << "no message for a refused name";
}

// A name whose comparison form is free may still be taken as a key, which
// ignores the case of full-width letters too: refused like the others, with
// nothing raised or marked modified.
TEST_F(ClassCoursePagesTest, ANewNameTakenAsAKeyIsRefusedLikeTheOthers) {
  Open();
  // In half-width form this name is DAY1 and the one typed below is day1, so the comparison alone
  // would let it through. The table's key lookup sees the two as the same name, and adding it
  // would fail.
  Document().CreateNewClass(QStringLiteral("ＤＡＹ１"));
  Document().CreateNewCourse(QStringLiteral("Ｋ１"));
  int classLists = 0;
  int courseLists = 0;
  // The counters are connected after the two records are created, so they count nothing but what
  // the clicks cause.
  QObject::connect(&Document(), &clsSingleEventManager::ClassListChanged, [&] { ++classLists; });
  QObject::connect(&Document(), &clsSingleEventManager::CourseListChanged, [&] { ++courseLists; });
  const int classes = Document().ClassTable().Count();
  const int courses = Document().CourseTable().Count();
  prompt.QueueText(QStringLiteral("ｄａｙ１"));
  ClassPage().NewButton()->click();
  prompt.QueueText(QStringLiteral("ｋ１"));
  CoursePage().NewButton()->click();
  EXPECT_EQ(Document().ClassTable().Count(), classes);
  EXPECT_EQ(Document().CourseTable().Count(), courses);
  EXPECT_EQ(classLists, 0);
  EXPECT_EQ(courseLists, 0);
  EXPECT_EQ(prompt.MessageTexts().size(), 0);
}

TEST_F(ClassCoursePagesTest, DeleteAsksNamingTheRecordAndNoChangesNothing) {
  Open();
  // Records count from 1, so this selects M40, the third class.
  ClassPage().SelectRecord(3);
  prompt.QueueAnswer(Prompt::Answer::No);
  ClassPage().DeleteButton()->click();
  ASSERT_EQ(prompt.MessageTexts().size(), 1);
  EXPECT_EQ(prompt.MessageTexts()[0], "Delete the entry M40?");
  EXPECT_EQ(prompt.Records()[0].message.buttons, Prompt::Buttons::YesNo);
  // Button 2 is No, so pressing Enter without reading the question deletes nothing.
  EXPECT_EQ(prompt.Records()[0].message.defaultButton, 2);
  EXPECT_EQ(Document().ClassTable().Count(), 8);
  EXPECT_FALSE(Document().ModifiedFlag());

  // A deleted class leaves its entries naming it.
  QStringList entriesOfM40;
  // The start numbers are collected while the class still exists. They serve as keys afterwards,
  // so the check finds the same entries and not just those that still name M40.
  for (const auto& runner : Document().RunnerTable())
    if (runner->ClassName() == u"M40") entriesOfM40 << QString::number(runner->StartNumber());
  // M40 is still selected after the refused deletion, so the second click asks about the same
  // class.
  prompt.QueueAnswer(Prompt::Answer::Yes);
  ClassPage().DeleteButton()->click();
  EXPECT_EQ(ClassNames(), (QStringList{"M21E", "W21E", "W40", "M60", "W60", "M16", "W16"}));
  EXPECT_EQ(ClassPage().Grid()->Text(3, 0), "W40");
  for (const QString& number : entriesOfM40)
    EXPECT_EQ(Document().RunnerTable().Item(number)->ClassName(), "M40");
  EXPECT_TRUE(Document().ModifiedFlag());
  EXPECT_TRUE(window->ApplyButton()->isEnabled()) << "the main window shows the change";
}

// Letter case counts when the classes of a deleted course lose it.
TEST_F(ClassCoursePagesTest, DeletingACourseClearsItFromTheClassesThatNameItExactly) {
  Open();
  // The course and one class get the same name, and a second class gets it in small letters.
  // Deleting "Long" must clear M21E and leave "long" on W21E.
  CourseNamed(QStringLiteral("A"))->setCourseName(QStringLiteral("Long"));
  ClassNamed(QStringLiteral("M21E"))->setCourseName(QStringLiteral("Long"));
  ClassNamed(QStringLiteral("W21E"))->setCourseName(QStringLiteral("long"));
  // The names were changed on the records directly, so the page is redrawn before a row is
  // selected and its name appears in the question.
  CoursePage().setActive(true);
  CoursePage().SelectRecord(1);
  prompt.QueueAnswer(Prompt::Answer::Yes);
  CoursePage().DeleteButton()->click();
  // value(0) gives an empty string when no message was shown, so the check fails instead of
  // reading past the end of the list.
  EXPECT_EQ(prompt.MessageTexts().value(0), "Delete the entry Long?");
  EXPECT_EQ(CourseNames(), (QStringList{"B", "C", "D", "E"}));
  EXPECT_EQ(ClassNamed(QStringLiteral("M21E"))->CourseName(), "");
  EXPECT_EQ(ClassNamed(QStringLiteral("W21E"))->CourseName(), "long");
  EXPECT_EQ(ClassPage().Grid()->Text(1, 1), "") << "the class page redraws too";
}

TEST_F(ClassCoursePagesTest, EveryRequestOpensAnotherWindowOwnedByTheMainWindow) {
  Open();
  // Row 1 is opened twice on purpose: a dialog already open for a record is not reused, so three
  // requests give three class dialogs.
  OpenRow(ClassPage(), 1);
  OpenRow(ClassPage(), 1);
  OpenRow(ClassPage(), 2);
  OpenRow(CoursePage(), 1);
  OpenRow(CoursePage(), 1);
  ClassPage().SortButton()->click();
  CoursePage().SortButton()->click();
  CoursePage().SortButton()->click();
  ASSERT_EQ(Owned<frmManagerClassEdit>().size(), 3);
  EXPECT_EQ(Owned<frmManagerCourseEdit>().size(), 2);
  const QList<frmSort*> sorts = Owned<frmSort>();
  ASSERT_EQ(sorts.size(), 3);
  // The windows come back in the order they were opened, so index 0 is the class page's sort
  // window and index 2 the course page's second one.
  EXPECT_EQ(sorts[0]->SortType(), frmSort::kSortClasses);
  EXPECT_EQ(sorts[2]->SortType(), frmSort::kSortCourses);
  for (QWidget* opened : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // The main window also has plain child widgets, which have no modality of interest here.
    if (!opened->isWindow()) continue;
    EXPECT_EQ(opened->windowModality(), Qt::NonModal);
  }
  // Two dialogs edit two classes at once.
  frmManagerClassEdit& first = *Owned<frmManagerClassEdit>()[0];
  // Index 1 is the second dialog for M21E, so index 2 is the one for W21E.
  frmManagerClassEdit& third = *Owned<frmManagerClassEdit>()[2];
  first.DataBox(frmManagerClassEdit::kPrizeCount)->setText(QStringLiteral("9"));
  third.DataBox(frmManagerClassEdit::kPrizeCount)->setText(QStringLiteral("8"));
  // The dialogs are confirmed in the reverse of their opening order. The first one was opened
  // before W21E changed, and its Confirm must not put the old value back over the 8.
  EXPECT_TRUE(third.Confirm());
  EXPECT_TRUE(first.Confirm());
  EXPECT_EQ(ClassNamed(QStringLiteral("M21E"))->PrizeCount(), 9);
  EXPECT_EQ(ClassNamed(QStringLiteral("W21E"))->PrizeCount(), 8);
  EXPECT_EQ(ClassPage().Grid()->Text(2, 2), "8");
  // A double click on the header row opens nothing.
  ClassPage().Grid()->setCurrentCell(0, 0);
  ClassPage().OpenCurrent();
  // Two of the three class dialogs closed when they were confirmed, so one left means that the
  // header row opened none.
  EXPECT_EQ(Owned<frmManagerClassEdit>().size(), 1);
}

}  // namespace
}  // namespace OrvikEventManager2::ClassCourseTest
