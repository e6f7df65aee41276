/*
 * Drives the course setting window through its own widgets on a small network of two nodes, root
 * and desk, and checks what reaches the course data. The networked tests open the window on the
 * desk, look up a row by course name and edit either in the panel or through the old and new code
 * boxes. Both ways of editing change only the window's copies; the window's OK turns the changed
 * copies into commands on the desk's wait list. That list is read right after the click, and the
 * nodes are compared only once it has drained. Prompt answers have to be queued before the action
 * that asks.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "client/data/clsManagerCourse.h"
#include "client/entities/clsCourseData.h"
#include "common/basCommonFunctionResources.h"
#include "controls/cardviews/ReadCardNetwork.h"
#include "controls/cardviews/frmCourseRecheck.h"
#include "controls/setup/frmCourseSetting.h"
#include "controls/shell/ctlDialog.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::WaitFor;
using OrvikClient2::clsCourseData;

// sendEvent delivers the key synchronously, so focus and text can be checked on the next line, and
// the event can live on the stack because Qt does not take ownership of it.
void PressSettingEnter(QWidget* widget) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
}

// The sample event (courses A to E, cards read on course A); the grid is
// opened on the desk through its dialog launcher.
class CourseSettingTest : public CardViewsTest::ReadCardNetworkTest {
 protected:
  // Gives nullptr unless exactly one window is open and it becomes active in time, so callers
  // assert on the result first. The activation matters because QApplication::focusWidget, which
  // several tests compare, follows the active window.
  frmCourseSetting* OpenOnDesk() {
    hostB.Dialog().ShowCourseSettingWindow();
    const QList<frmCourseSetting*> open = TestSupport::OpenWindows<frmCourseSetting>();
    if (open.size() != 1) return nullptr;
    QApplication::setActiveWindow(open.first());
    return WaitFor([&] { return open.first()->isActiveWindow(); }) ? open.first() : nullptr;
  }
  // Gives the zero-based grid row of the first copy with that name, or -1 when there is none.
  // Callers use the row directly, so the name has to be one of the sample courses.
  static int RowOf(const frmCourseSetting& window, const QString& courseName) {
    for (int index = 0; index < window.CopyCount(); ++index)
      if (window.Copy(index).CourseName() == courseName) return index;
    return -1;
  }
  // Takes the short name, so "B" looks up "COURSE_B". The course must exist on the node, since the
  // result is dereferenced at once.
  static const clsCourseData& Course(NetViewsTest::Program& node, const QString& name) {
    return *Main(node).CourseData(QStringLiteral("COURSE_") + name);
  }
  // Keeps the second and third comma-separated fields of each waiting entry, the command and the
  // course id, as in "COURSE_CONTROL_EDIT,COURSE_B". The order of the entries is kept because the
  // tests compare it.
  QStringList WaitingCommands() {
    QStringList commands;
    for (const auto& entry : Journal(desk).NetworkWaitList().Entries())
      commands << entry.Body.section(QLatin1Char(','), 1, 2);
    return commands;
  }
  static bool RowBold(const frmCourseSetting& window, int row) {
    return window.Grid()->item(row, 0)->font().bold();
  }
};

// Two courses edited in the panel and one code replaced in every course:
// OK stocks the whole control setting of each changed course in the grid's
// order, both nodes agree, and the cards read on a changed course are
// offered.
TEST_F(CourseSettingTest, PanelEditsAndAReplacementAreSavedOnBothNodes) {
  frmCourseSetting* window = OpenOnDesk();
  ASSERT_NE(window, nullptr);
  // The launcher keeps one window.
  hostB.Dialog().ShowCourseSettingWindow();
  EXPECT_EQ(TestSupport::OpenWindows<frmCourseSetting>().size(), 1);
  ASSERT_EQ(window->CopyCount(), Main(desk).CourseDataTable()->Count());
  // Grid rows count from 0 and course positions from 1, hence row + 1 here and in the loops below.
  for (int row = 0; row < window->CopyCount(); ++row)
    EXPECT_EQ(window->Grid()->item(row, 2)->text(),
              Main(desk).CourseData(row + 1)->ControlSettingToString(true));
  const int rowB = RowOf(*window, QStringLiteral("B"));
  const int rowC = RowOf(*window, QStringLiteral("C"));

  window->OpenRow(rowB);
  // While a course is open in the panel, the grid and the window's OK are locked; the panel has to
  // be left through its own OK or Cancel first.
  EXPECT_FALSE(window->Grid()->isEnabled());
  EXPECT_FALSE(window->OkButton()->isEnabled());
  EXPECT_EQ(window->CodeBox(0)->text(), QStringLiteral("33"));
  // One box carries three settings: the star marks the leg as not timed, "33/34" gives the
  // alternative codes and "#Up" names the leg. After saving they are read back separately as
  // NoTimingLeg(1), UnitCodeToString(1) and LegName(1).
  window->CodeBox(0)->setText(QStringLiteral("*33/34#Up"));
  // Boxes count from 0, so box 9 is control 10. Course B has nine controls, and filling the next
  // box makes it ten.
  window->CodeBox(9)->setText(QStringLiteral("70"));
  window->CourseOkButton()->click();
  EXPECT_EQ(window->CurrentCopy(), -1);
  EXPECT_TRUE(window->Changed(rowB));
  EXPECT_TRUE(RowBold(*window, rowB));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmCourseSetting-browsing")));

  window->OpenRow(rowC);
  // Course C is changed by its start alone; the saved course reports this option as IsLiftUpStart.
  window->StartOption(0)->setChecked(true);
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmCourseSetting-panel")));
  window->CourseOkButton()->click();
  EXPECT_TRUE(window->Changed(rowC));

  // Courses A to C run through 150.
  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  window->OldCodeBox()->setText(QStringLiteral("150"));
  window->NewCodeBox()->setText(QStringLiteral("151"));
  window->ChangeButton()->click();
  // The desk's course data still holds the old codes here, because the replacement has touched
  // only the copies. That makes it usable for working out which rows must be marked: those with
  // 150 as a whole code between two other controls.
  for (int row = 0; row < window->CopyCount(); ++row)
    EXPECT_EQ(window->Changed(row),
              Main(desk).CourseData(row + 1)->ControlSettingToString().contains("-150-"))
        << row;
  EXPECT_TRUE(window->OldCodeBox()->text().isEmpty());

  window->OkButton()->click();
  QStringList expected;
  // The closed window is still read here, so this loop has to run before the wait below: Qt
  // carries out delete-on-close through a deferred delete when events are next processed.
  for (int row = 0; row < window->CopyCount(); ++row) {
    if (!window->Changed(row)) continue;
    const QString id = QStringLiteral("COURSE_") + Main(desk).CourseData(row + 1)->CourseName();
    expected << QStringLiteral("COURSE_CONTROL_EDIT,") + id;
    // Only B was given a star and a leg name, so its control edit is followed by two more commands
    // for the same course; the other changed courses stock one each.
    if (row == rowB) {
      expected << QStringLiteral("COURSE_NO_TIMING_LEG_EDIT,") + id
               << QStringLiteral("COURSE_LEG_NAME_EDIT,") + id;
    }
  }
  EXPECT_EQ(WaitingCommands(), expected);
  EXPECT_TRUE(TestSupport::OpenWindows<frmCourseSetting>().isEmpty());
  // Course A has cards read on it and was changed by the replacement, so the recheck window opens.
  EXPECT_EQ(TestSupport::OpenWindows<frmCourseRecheck>().size(), 1);

  ASSERT_TRUE(WaitFor([&] { return Journal(desk).NetworkWaitList().Entries().isEmpty(); }));
  for (NetViewsTest::Program* node : {&root, &desk}) {
    const clsCourseData& b = Course(*node, QStringLiteral("B"));
    EXPECT_EQ(b.UnitCodeToString(1), QStringLiteral("33/34"));
    EXPECT_TRUE(b.NoTimingLeg(1));
    EXPECT_EQ(b.LegName(1), QStringLiteral("Up"));
    EXPECT_EQ(b.ControlCount(), 10);
    EXPECT_EQ(b.UnitCodeToString(10), QStringLiteral("70"));
    EXPECT_TRUE(Course(*node, QStringLiteral("C")).IsLiftUpStart());
    EXPECT_EQ(Course(*node, QStringLiteral("A")).UnitCodeToString(3), QStringLiteral("151"));
  }
  // Compares every course on both nodes, which also covers the courses that were not edited.
  for (int position = 1; position <= Main(desk).CourseDataTable()->Count(); ++position)
    EXPECT_EQ(Main(desk).CourseData(position)->ControlSettingToString(true),
              Main(root).CourseData(position)->ControlSettingToString(true));
}

// Saving with nothing changed stocks nothing, offers nothing and closes;
// the panel's Cancel and a cancelled replacement change nothing either.
TEST_F(CourseSettingTest, NothingChangedStocksNothing) {
  frmCourseSetting* window = OpenOnDesk();
  ASSERT_NE(window, nullptr);
  window->OpenRow(0);
  window->CodeBox(0)->setText(QStringLiteral("99"));
  window->CourseCancelButton()->click();
  EXPECT_FALSE(window->Changed(0));
  EXPECT_EQ(window->Copy(0).UnitCodeToString(1), QStringLiteral("31"));

  // Queued ahead of the Enter in the new code box, since that key starts the replacement and
  // brings up the prompt.
  prompt.QueueAnswer(Platform::Prompt::Answer::Cancel);
  // Code 31 is in use, as control 1 of row 0 shows above, so a replacement that ignored the Cancel
  // would mark that row as changed.
  window->OldCodeBox()->setText(QStringLiteral("31"));
  window->OldCodeBox()->setFocus();
  PressSettingEnter(window->OldCodeBox());
  EXPECT_EQ(QApplication::focusWidget(), window->NewCodeBox());
  window->NewCodeBox()->setText(QStringLiteral("41"));
  PressSettingEnter(window->NewCodeBox());
  EXPECT_EQ(QApplication::focusWidget(), window->NewCodeBox());
  // After a cancelled replacement the new code stays selected, ready to be typed over.
  EXPECT_EQ(window->NewCodeBox()->selectedText(), QStringLiteral("41"));
  for (int row = 0; row < window->CopyCount(); ++row) EXPECT_FALSE(window->Changed(row));

  window->OkButton()->click();
  EXPECT_TRUE(TestSupport::OpenWindows<frmCourseSetting>().isEmpty());
  EXPECT_TRUE(WaitingCommands().isEmpty());
  EXPECT_TRUE(TestSupport::OpenWindows<frmCourseRecheck>().isEmpty());
}

// The panel's OK takes a course only whole: a box holding only "*" or only
// a name counts as empty, behind the last control ignored and before it
// refused with a beep; a punching finish needs codes.
TEST_F(CourseSettingTest, PanelOkRefusesGapsAndKeepsTheCopy) {
  frmCourseSetting* window = OpenOnDesk();
  ASSERT_NE(window, nullptr);
  const int rowB = RowOf(*window, QStringLiteral("B"));
  window->OpenRow(rowB);
  window->CodeBox(9)->setText(QStringLiteral("*"));
  window->CodeBox(10)->setText(QStringLiteral("#Name"));
  window->CourseOkButton()->click();
  EXPECT_EQ(window->Copy(rowB).ControlCount(), 9);
  // The panel's OK marks the row as changed even though neither extra box added a control.
  EXPECT_TRUE(window->Changed(rowB));

  // The box index counts from 0, so box 3 is control 4, with filled controls behind it. The finish
  // case reads FinishBox instead and never uses its -1. A slash, not a hyphen, separates the codes
  // within one box.
  const struct {
    const char* name;
    int box;
    const char* text;
    bool finish;
  } refusals[] = {{"a lone star before the last control", 3, "*", false},
                  {"a name alone before the last control", 3, "#Name", false},
                  {"a punching finish without codes", -1, "*", true},
                  {"a hyphen between codes", 2, "41-42", false}};
  for (const auto& refusal : refusals) {
    SCOPED_TRACE(refusal.name);
    window->OpenRow(rowB);
    const QString before = window->Copy(rowB).ControlSettingToString(true);
    QLineEdit* box = refusal.finish ? window->FinishBox() : window->CodeBox(refusal.box);
    box->setText(QString::fromUtf8(refusal.text));
    if (refusal.finish) window->FinishOption(0)->setChecked(true);
    // Created anew in each pass just before the click, so the count covers that one refusal.
    NetViewsTest::RecordedBeeps beeps;
    window->CourseOkButton()->click();
    EXPECT_EQ(beeps.count, 1);
    // A refusal puts the focus on the offending box, keeps the course open and leaves its copy as
    // it was.
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(window->CurrentCopy(), rowB);
    EXPECT_EQ(window->Copy(rowB).ControlSettingToString(true), before);
    window->CourseCancelButton()->click();
  }
  // Enter moves from box to box and from the last box to the panel's OK.
  window->OpenRow(rowB);
  window->CodeBox(0)->setFocus();
  // Enter also tidies the text: the space between two codes becomes a slash, so "33 35" turns into
  // "33/35".
  window->CodeBox(0)->setText(QStringLiteral("33 35"));
  PressSettingEnter(window->CodeBox(0));
  EXPECT_EQ(window->CodeBox(0)->text(), QStringLiteral("33/35"));
  EXPECT_EQ(QApplication::focusWidget(), window->CodeBox(1));
  window->CodeBox(frmCourseSetting::kPanelBoxes - 1)->setFocus();
  PressSettingEnter(window->CodeBox(frmCourseSetting::kPanelBoxes - 1));
  EXPECT_EQ(QApplication::focusWidget(), window->CourseOkButton());
  window->CancelButton()->setEnabled(true);
  window->close();
}

// A course longer than the panel's boxes is shown with a notice and never
// written by the panel; the replacement still reaches all its controls.
TEST_F(CourseSettingTest, ALongerCourseIsReplacedInButNotWrittenByThePanel) {
  QStringList codes;
  // Gives codes 101 to 160, so control 60, the last one, has code 160.
  for (int control = 1; control <= 60; ++control) codes << QString::number(100 + control);
  Journal(root).AddCourseControlEdit(QStringLiteral("COURSE_B"), false, codes, true,
                                     QStringLiteral("F"));
  ASSERT_TRUE(Journal(root).FlashStock());
  // The window is opened only after the longer course has reached the desk, because its copies are
  // made from the desk's data.
  ASSERT_TRUE(WaitFor([&] { return Course(desk, QStringLiteral("B")).ControlCount() == 60; }));
  frmCourseSetting* window = OpenOnDesk();
  ASSERT_NE(window, nullptr);
  const int rowB = RowOf(*window, QStringLiteral("B"));
  window->OpenRow(rowB);
  EXPECT_TRUE(window->NoticeLabel()->isVisible());
  EXPECT_FALSE(window->CourseOkButton()->isEnabled());
  // Qt ignores click() on a disabled button, so the copy must keep its 60 controls and stay
  // unmarked.
  window->CourseOkButton()->click();
  EXPECT_EQ(window->Copy(rowB).ControlCount(), 60);
  EXPECT_FALSE(window->Changed(rowB));
  window->CourseCancelButton()->click();

  prompt.QueueAnswer(Platform::Prompt::Answer::Ok);
  // Code 160 sits on control 60, beyond the panel's boxes, so a replacement that went through the
  // boxes would miss it.
  window->OldCodeBox()->setText(QStringLiteral("160"));
  window->NewCodeBox()->setText(QStringLiteral("161"));
  window->ChangeButton()->click();
  EXPECT_TRUE(window->Changed(rowB));
  window->OkButton()->click();
  ASSERT_TRUE(WaitFor([&] { return Journal(desk).NetworkWaitList().Entries().isEmpty(); }));
  EXPECT_TRUE(WaitFor([&] { return Course(root, QStringLiteral("B")).UnitCode(60, 1) == 161; }));
  EXPECT_EQ(Course(root, QStringLiteral("B")).ControlCount(), 60);
  EXPECT_EQ(Course(desk, QStringLiteral("B")).UnitCode(60, 1), 161);
}

// Offline the grid stays empty, the offline picture covers the panel and
// OK is disabled.
TEST_F(CourseSettingTest, OfflineShowsThePictureAndSavesNothing) {
  NetViewsTest::Program offline{QStringLiteral("off"), false};
  auto* window = qobject_cast<frmCourseSetting*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmCourseSetting"), &deskWindow));
  ASSERT_NE(window, nullptr);
  // The test owns this window, so delete-on-close is switched off below to prevent a second
  // deletion. Being declared after the offline program, the window is also destroyed before the
  // client system it was given.
  std::unique_ptr<frmCourseSetting> owned(window);
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  window->DataSet(&offline.clientSystem);
  window->show();
  EXPECT_TRUE(window->OfflinePicture()->isVisible());
  EXPECT_FALSE(window->OkButton()->isEnabled());
  EXPECT_EQ(window->CopyCount(), 0);
  // The grid keeps one row although there are no copies, so OpenRow(0) names a visible row without
  // a course and must open nothing.
  EXPECT_EQ(window->Grid()->rowCount(), 1);
  window->OpenRow(0);
  EXPECT_EQ(window->CurrentCopy(), -1);
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmCourseSetting-offline")));
}

}  // namespace
}  // namespace OrvikClientCtrl2
