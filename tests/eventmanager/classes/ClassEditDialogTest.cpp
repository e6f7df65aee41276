/*
 * Drives the class edit dialog from the class page and checks what it accepts, what it refuses and
 * what it writes back to the document. A test opens the sample event, opens a dialog by row, puts
 * text into its boxes and calls Confirm, then reads the class record, the tables or the page's
 * grid. The records are shared with the document, so a pointer taken before Confirm shows the
 * values written by it. Open has to run before Edit, because the pages belong to the main window
 * it creates.
 */
#include <QComboBox>

#include "client/data/clsManagerClass.h"
#include "eventmanager/classes/ClassCourseTestSupport.h"
#include "eventmanager/document/clsManagerScClass.h"
#include "support/WindowScreenshot.h"

namespace OrvikEventManager2::ClassCourseTest {
namespace {

using ClassBox = frmManagerClassEdit::Box;
// Times are fractions of a day, so 30 of these units are the round unit that the box shows as
// 0:00:30, and 2.0 / 24 is two hours.
constexpr double kClassEditSecond = 1.0 / 86400.0;

class ClassEditDialogTest : public ClassCourseFixture {
 protected:
  // The dialog of the class at the page's row, as a double click opens it.
  frmManagerClassEdit& Edit(int row) {
    // Rows count from 1 in table order: row 1 is M21E, row 3 is M40.
    OpenRow(ClassPage(), row);
    // Owned lists visible direct children oldest first, so the last one is the dialog just opened
    // even while another class's dialog is still up.
    frmManagerClassEdit* dialog = Owned<frmManagerClassEdit>().last();
    EXPECT_TRUE(dialog->EditPanel()->isVisible());
    return *dialog;
  }
};

// What a box shows when it is left: the rules of the limit time (L), the
// winning time and round unit (W), the finish limit (T) and the counts.
TEST_F(ClassEditDialogTest, ABoxRewritesWhatItAcceptsAndBeepsAndKeepsWhatItRefuses) {
  Open();
  frmManagerClassEdit& dialog = Edit(1);
  // A limit time is read by its digit count: "5" is hours, "90" and "930" are minutes (930 = 15 h
  // 30 min), and "1230" is hours and minutes. The winning time takes "5" as minutes instead. The
  // counts round halves to the even number, so 150.5 gives 150 while 3.5 gives 4. Because an empty
  // `shown` stands for a refusal, a box that accepts empty text can't be tested in this table.
  const struct {
    ClassBox box;
    QString typed;
    QString shown;  // empty: refused
  } cases[] = {
      {ClassBox::kLimitTime, "5", "5:00:00"},        {ClassBox::kLimitTime, "90", "1:30:00"},
      {ClassBox::kLimitTime, "930", "15:30:00"},     {ClassBox::kLimitTime, "1230", "12:30:00"},
      {ClassBox::kLimitTime, "１２", "0:12:00"},      {ClassBox::kWinningTime, "5", "0:05:00"},
      {ClassBox::kWinningTime, "1:05:30", "1:05:30"}, {ClassBox::kRoundUnit, "2", "0:02:00"},
      {ClassBox::kFinishLimit, "1230", "12:30:00"},  {ClassBox::kFinishLimit, "x", ""},
      {ClassBox::kLimitPercent, "99", ""},           {ClassBox::kLimitPercent, "100", "100"},
      {ClassBox::kLimitPercent, "150.5", "150"},     {ClassBox::kPrizeCount, "-1", ""},
      {ClassBox::kPrizeCount, "3.5", "4"},           {ClassBox::kQualifyCount, "x", ""},
      {ClassBox::kFileName, "m21e", "m21e"},         {ClassBox::kFileName, "..\\up", ""},
      {ClassBox::kFileName, "a/b", ""},              {ClassBox::kFileName, "c:x", ""},
      {ClassBox::kFileName, "a..b", ""},             {ClassBox::kFileName, QStringLiteral("a\tb"), ""},
  };
  for (const auto& c : cases) {
    // The beep counter runs on through the cases, so each one is measured against its own starting
    // value.
    const int before = beeps.count;
    dialog.DataBox(c.box)->setText(c.typed);
    const bool accepted = dialog.CheckBox(c.box);
    EXPECT_EQ(accepted, !c.shown.isEmpty()) << c.box << " " << c.typed.toStdString();
    EXPECT_EQ(beeps.count, before + (accepted ? 0 : 1));
    // Refused text stays in the box as typed, so the organiser can correct it.
    EXPECT_EQ(dialog.DataBox(c.box)->text(), accepted ? c.shown : c.typed) << c.typed.toStdString();
  }
}

TEST_F(ClassEditDialogTest, OkWritesEveryBoxAndAnEmptyLimitMeansNoLimit) {
  Open();
  const auto record = ClassNamed(QStringLiteral("M21E"));
  record->setLimitPercent(150);
  record->setLimitRoundType(OrvikClient2::ortRoundDown);
  record->setLimitRoundUnit(30 * kClassEditSecond);
  {
    // The braces limit the name, not the dialog: it is a reference to a window owned by the main
    // window.
    frmManagerClassEdit& dialog = Edit(1);
    EXPECT_EQ(dialog.DataBox(ClassBox::kLimitPercent)->text(), "150");
    EXPECT_EQ(dialog.DataBox(ClassBox::kRoundUnit)->text(), "0:00:30");
    EXPECT_EQ(dialog.RoundTypeList()->currentIndex(), 2);
    EXPECT_TRUE(dialog.Confirm()) << "the unseen values pass their checks unchanged";
  }
  EXPECT_EQ(record->LimitPercent(), 150);
  EXPECT_EQ(record->LimitRoundType(), OrvikClient2::ortRoundDown);
  // The value has gone through the box's text and back, so it is compared with a tolerance and not
  // bit by bit.
  EXPECT_NEAR(record->LimitRoundUnit(), 30 * kClassEditSecond, 1e-9);
  EXPECT_NEAR(record->LimitTime(), 2.0 / 24, 1e-9);

  frmManagerClassEdit& dialog = Edit(1);
  // Setting the text moves no focus, so Confirm itself has to read these boxes. An emptied box has
  // its own meaning in each field: no limit for the limit time, zero for the winning time and the
  // prize count, one second for the round unit. A finish limit of 0:00:00 also means no limit.
  dialog.DataBox(ClassBox::kLimitTime)->setText(QString());
  dialog.DataBox(ClassBox::kFinishLimit)->setText(QStringLiteral("0:00:00"));
  dialog.DataBox(ClassBox::kWinningTime)->setText(QString());
  dialog.DataBox(ClassBox::kRoundUnit)->setText(QString());
  dialog.DataBox(ClassBox::kPrizeCount)->setText(QString());
  dialog.DataBox(ClassBox::kQualifyCount)->setText(QStringLiteral("4"));
  dialog.DataBox(ClassBox::kFileName)->setText(QStringLiteral("  m21e_list  "));
  ASSERT_TRUE(dialog.Confirm());
  EXPECT_EQ(record->LimitTime(), OrvikClient2::kNoTime);
  EXPECT_EQ(record->FinishTimeLimit(), OrvikClient2::kNoTime);
  EXPECT_EQ(record->WinningTime(), 0.0);
  // One second is about 1.16e-5 of a day, hence the tighter tolerance.
  EXPECT_NEAR(record->LimitRoundUnit(), kClassEditSecond, 1e-12);
  EXPECT_EQ(record->PrizeCount(), 0);
  EXPECT_EQ(record->QualifyCount(), 4);
  EXPECT_EQ(record->FileName(), "m21e_list");
  EXPECT_EQ(ClassPage().Grid()->Text(1, 5), "4");
  // Reopening proves the way back: no limit and a zero winning time appear as empty boxes, not as
  // 0:00:00.
  frmManagerClassEdit& again = Edit(1);
  EXPECT_EQ(again.DataBox(ClassBox::kLimitTime)->text(), "");
  EXPECT_EQ(again.DataBox(ClassBox::kFinishLimit)->text(), "");
  EXPECT_EQ(again.DataBox(ClassBox::kWinningTime)->text(), "");
}

TEST_F(ClassEditDialogTest, NamesAndFileNamesMustDifferFromEveryOtherClass) {
  Open();
  // Sets up the file name cases: "SHARED" must clash with "shared" despite its case, while M40 and
  // W40 may both have none.
  ClassNamed(QStringLiteral("W21E"))->setFileName(QStringLiteral("shared"));
  ClassNamed(QStringLiteral("M40"))->setFileName(QString());
  ClassNamed(QStringLiteral("W40"))->setFileName(QString());
  const struct {
    int row;
    QString name;
    QString fileName;
    int focusBox;  // -1: accepted
  } cases[] = {
      {1, "w21e", "m21e", ClassBox::kName},
      {2, "M２１E", "", ClassBox::kName},
      {1, "  ", "", ClassBox::kName},
      {1, "M21E", "SHARED", ClassBox::kFileName},
      {3, "M40", "", -1},  // two empty file names
      {1, "m21e", "m21e", -1},
  };
  for (const auto& c : cases) {
    frmManagerClassEdit& dialog = Edit(c.row);
    dialog.DataBox(ClassBox::kName)->setText(c.name);
    dialog.DataBox(ClassBox::kFileName)->setText(c.fileName);
    const int before = beeps.count;
    // Taken before Confirm to prove that a refusal leaves the class names as they were.
    const QStringList names = ClassNames();
    const bool written = dialog.Confirm();
    EXPECT_EQ(written, c.focusBox < 0) << c.name.toStdString();
    if (!written) {
      EXPECT_EQ(beeps.count, before + 1);
      // Asks the dialog for its focus widget, which doesn't depend on the window being active.
      EXPECT_EQ(dialog.focusWidget(), dialog.DataBox(c.focusBox)) << c.name.toStdString();
      EXPECT_EQ(ClassNames(), names);
      // Owned skips hidden windows, so the closed dialog can't be mistaken for a later one.
      dialog.close();
    }
  }
  // A class is never its own duplicate: the rename keeps its place.
  EXPECT_EQ(ClassNames().first(), "m21e");
  EXPECT_EQ(Document().ClassTable().KeyAt(1), "m21e");
}

TEST_F(ClassEditDialogTest, ARenamedClassIsReKeyedInPlaceAndItsScoreEntryFollowsAtTheEnd) {
  Open();
  // W40 is added after M40 so that the move shows: alone in the table, M40 would be last anyway.
  Document().ScoreClassData(QStringLiteral("M40"), true);
  Document().ScoreClassData(QStringLiteral("W40"), true);
  // The raw pointer is kept to prove below that the same entry is carried to the new key, not a
  // fresh one.
  clsManagerScClass* score = Document().ScoreClassTable().Item(QStringLiteral("M40")).get();
  frmManagerClassEdit& dialog = Edit(3);
  dialog.DataBox(ClassBox::kName)->setText(QStringLiteral("M45"));
  ASSERT_TRUE(dialog.Confirm());
  EXPECT_EQ(ClassNames(), (QStringList{"M21E", "W21E", "M45", "W40", "M60", "W60", "M16", "W16"}));
  EXPECT_EQ(Document().ClassTable().KeyAt(3), "M45");
  EXPECT_EQ(ClassNamed(QStringLiteral("M40")), nullptr);
  const ScoreClassTableType& scores = Document().ScoreClassTable();
  EXPECT_EQ(scores.KeyAt(scores.Count()), "M45");
  EXPECT_EQ(scores.Item(scores.Count()).get(), score);
  EXPECT_FALSE(scores.HasKey(QStringLiteral("M40")));
  EXPECT_EQ(ClassPage().Grid()->Text(3, 0), "M45");
}

TEST_F(ClassEditDialogTest, NewCourseProposesTheClassNameAndSelectsTheCourseItMakes) {
  Open();
  Document().CreateNewClass(QStringLiteral("Open"));
  // The sample has eight classes, so the new one is in row 9.
  frmManagerClassEdit& dialog = Edit(9);
  // The answer has to be queued before the click, which runs the prompt.
  prompt.QueueText(QStringLiteral("Open"));
  dialog.NewCourseButton()->click();
  EXPECT_EQ(prompt.Records().last().input.defaultText, "Open");
  EXPECT_EQ(prompt.Records().last().input.title, dialog.NewCourseButton()->text());
  EXPECT_EQ(CourseNames().last(), "Open");
  EXPECT_EQ(dialog.CourseList()->currentText(), "Open");
  // A course of the name exists now: the proposal is empty, and a taken name is ignored.
  prompt.QueueText(QStringLiteral("OPEN"));
  dialog.NewCourseButton()->click();
  EXPECT_EQ(prompt.Records().last().input.defaultText, "");
  // Five sample courses and "Open" make six; "OPEN" counts as the same name and adds none.
  EXPECT_EQ(CourseNames().size(), 6);
  // The course stays in the document after Cancel; the class keeps its course.
  dialog.CancelButton()->click();
  EXPECT_EQ(CourseNames().last(), "Open");
  EXPECT_EQ(ClassNamed(QStringLiteral("Open"))->CourseName(), "");
  EXPECT_EQ(CoursePage().Grid()->Text(6, 0), "Open");
}

TEST_F(ClassEditDialogTest, TheCourseListFollowsTheDocumentAndAnUnknownCourseIsKept) {
  Open();
  // No course has this name, so the list has nothing to select and stands at -1, which differs
  // from index 0, the empty entry for no course.
  ClassNamed(QStringLiteral("M16"))->setCourseName(QStringLiteral("Gone"));
  frmManagerClassEdit& m16 = Edit(7);
  EXPECT_EQ(m16.CourseList()->currentIndex(), -1);
  frmManagerClassEdit& m21 = Edit(1);
  EXPECT_EQ(m21.CourseList()->currentText(), "A");
  EXPECT_EQ(EventManagerTest::ListTexts(*m21.CourseList()), (QStringList{"", "A", "B", "C", "D", "E"}));
  Document().CreateNewCourse(QStringLiteral("F"));
  EXPECT_EQ(m21.CourseList()->count(), 7) << "refilled on the course change";
  EXPECT_EQ(m21.CourseList()->currentText(), "A");
  m21.CourseList()->setCurrentIndex(6);
  // Qt emits activated for a user's choice but not for setCurrentIndex, so the test sends it by
  // hand. With the empty entry at 0, index 6 is F.
  emit m21.CourseList()->activated(6);
  m21.DataBox(ClassBox::kLimitTime)->setText(QStringLiteral("90"));
  ASSERT_TRUE(m21.Confirm());
  EXPECT_EQ(ClassNamed(QStringLiteral("M21E"))->CourseName(), "F");
  EXPECT_NEAR(ClassNamed(QStringLiteral("M21E"))->LimitTime(), 1.5 / 24, 1e-9);
  // Confirming with nothing selected must leave the stored name alone, even after the list was
  // refilled.
  ASSERT_TRUE(m16.Confirm());
  EXPECT_EQ(ClassNamed(QStringLiteral("M16"))->CourseName(), "Gone");
}

TEST_F(ClassEditDialogTest, EnterChecksTheBoxAndMovesOnInTheDialogsOrder) {
  Open();
  frmManagerClassEdit& dialog = Edit(1);
  dialog.activateWindow();
  // The refused "-2" comes last because its text stays in the box, and leaving a refused box beeps
  // again, which would spoil the count of one below.
  const struct {
    ClassBox from;
    QString typed;
    QWidget* to;
  } cases[] = {
      {ClassBox::kName, "M21E", dialog.DataBox(ClassBox::kLimitTime)},
      {ClassBox::kLimitTime, "5", dialog.DataBox(ClassBox::kFinishLimit)},
      {ClassBox::kFinishLimit, "", dialog.DataBox(ClassBox::kPrizeCount)},
      {ClassBox::kPrizeCount, "3", dialog.DataBox(ClassBox::kQualifyCount)},
      {ClassBox::kQualifyCount, "1", dialog.DataBox(ClassBox::kFileName)},
      {ClassBox::kFileName, "m21e", dialog.OkButton()},
      {ClassBox::kWinningTime, "50", dialog.DataBox(ClassBox::kLimitTime)},
      {ClassBox::kPrizeCount, "-2", dialog.DataBox(ClassBox::kPrizeCount)},
  };
  for (const auto& c : cases) {
    dialog.DataBox(c.from)->setFocus();
    TypeAndEnter(dialog.DataBox(c.from), c.typed);
    EXPECT_EQ(dialog.focusWidget(), c.to) << c.from << " " << c.typed.toStdString();
  }
  EXPECT_EQ(dialog.DataBox(ClassBox::kLimitTime)->text(), "5:00:00");
  EXPECT_EQ(dialog.DataBox(ClassBox::kWinningTime)->text(), "0:50:00");
  EXPECT_EQ(beeps.count, 1);
  // A box that gets the focus selects its text.
  dialog.DataBox(ClassBox::kPrizeCount)->setText(QStringLiteral("3"));
  // Focus events reach a widget in the active window, and the selection depends on them. The prize
  // count was set back to 3 first, so that leaving it passes its check.
  QApplication::setActiveWindow(&dialog);
  dialog.DataBox(ClassBox::kName)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(dialog.DataBox(ClassBox::kName)->selectedText(), "M21E");
  // Leaving a refused box beeps and takes the focus back; leaving for Cancel checks nothing.
  const int before = beeps.count;
  dialog.DataBox(ClassBox::kFinishLimit)->setFocus();
  dialog.DataBox(ClassBox::kFinishLimit)->setText(QStringLiteral("x"));
  dialog.DataBox(ClassBox::kPrizeCount)->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(beeps.count, before + 1);
  EXPECT_EQ(QApplication::focusWidget(), dialog.DataBox(ClassBox::kFinishLimit));
  // The box still holds the refused "x", so an unchanged count shows that the check was skipped,
  // not passed.
  dialog.CancelButton()->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(beeps.count, before + 1);
  EXPECT_EQ(QApplication::focusWidget(), dialog.CancelButton());
  // An empty finish limit is accepted, so no refused text is left for the screenshot.
  dialog.DataBox(ClassBox::kFinishLimit)->setText(QString());
  SaveWindowScreenshot(dialog, QStringLiteral("frmManagerClassEdit"));
}

}  // namespace
}  // namespace OrvikEventManager2::ClassCourseTest
