/*
 * Checks the class editing window first alone, box by box, and then on the desk of a running
 * network. There OpenOnDesk binds the window to the class and waits until its edit area shows,
 * which happens once the class is locked. OK puts command records on the desk's waiting list;
 * after their replay the tests compare the class on both nodes and the log at the root. Each
 * network test ends by closing its windows and waiting with RootFreed until the lock is gone.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <memory>

#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"
#include "controls/edit/RunnerEditNetwork.h"
#include "controls/edit/frmClassEdit.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/ctlCourseCombo.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::WaitFor;

// A class the factory does not make, or one of another type, comes back as null, which the callers
// check.
frmClassEdit* NewClassEdit(QWidget* parent) {
  return qobject_cast<frmClassEdit*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmClassEdit"), parent));
}

// sendEvent delivers at once, so the focus has already moved when this returns. The event stays
// owned by this function.
void PressKey(QWidget* widget, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
}

// What each box makes of a typed entry when it is left: the text it then
// shows, or a beep with the focus kept and the entry as typed.
TEST(ClassEditChecks, EachBoxAcceptsRewritesOrRefusesItsEntry) {
  // How a bare number is read depends on the box. In the limit time 2 and 9 are hours but 10 and
  // 90 are minutes; in the rounding unit 5 is minutes, and so is 45 in the winning time. The
  // finish limit is a time of day, so 12 becomes 12:00:00 and 1230 becomes 12:30:00.
  const struct {
    int box;
    // For the file name, either slash, a colon, trailing dots and control characters are refused.
    // U+0085 is such a character beyond the ASCII range, so a check for codes below 32 alone would
    // miss it.
    QString typed;
    bool accepted;
    // Percentages and counts become whole numbers, with halves going to the even neighbour: 150.5
    // gives 150 and 2.5 gives 2, while 150.6 gives 151 and 3.6 gives 4. A refused entry stays as
    // typed.
    QString shown;
  } rows[] = {
      {frmClassEdit::kLimitTimeBox, "2", true, "2:00:00"},
      {frmClassEdit::kLimitTimeBox, "9", true, "9:00:00"},
      {frmClassEdit::kLimitTimeBox, "10", true, "0:10:00"},
      {frmClassEdit::kLimitTimeBox, "90", true, "1:30:00"},
      {frmClassEdit::kLimitTimeBox, "1:45", true, "1:45:00"},
      {frmClassEdit::kLimitTimeBox, "", true, ""},
      {frmClassEdit::kLimitTimeBox, "soon", false, "soon"},
      {frmClassEdit::kLimitPercentBox, "99", false, "99"},
      {frmClassEdit::kLimitPercentBox, "100", true, "100"},
      {frmClassEdit::kLimitPercentBox, "150.5", true, "150"},
      {frmClassEdit::kLimitPercentBox, "150.6", true, "151"},
      {frmClassEdit::kLimitPercentBox, "many", false, "many"},
      {frmClassEdit::kRoundUnitBox, "5", true, "0:05:00"},
      {frmClassEdit::kRoundUnitBox, "0", true, "0:00:00"},
      {frmClassEdit::kPrizeBox, "-1", false, "-1"},
      {frmClassEdit::kPrizeBox, "3.6", true, "4"},
      {frmClassEdit::kPrizeBox, "0", true, "0"},
      {frmClassEdit::kQualifyBox, "two", false, "two"},
      {frmClassEdit::kQualifyBox, "2.5", true, "2"},
      {frmClassEdit::kFinishLimitBox, "12", true, "12:00:00"},
      {frmClassEdit::kFinishLimitBox, "1230", true, "12:30:00"},
      {frmClassEdit::kWinningBox, "45", true, "0:45:00"},
      {frmClassEdit::kWinningBox, "x", false, "x"},
      // The file name names the class's files on every node.
      {frmClassEdit::kFileNameBox, "m21-elite", true, "m21-elite"},
      {frmClassEdit::kFileNameBox, "", true, ""},
      {frmClassEdit::kFileNameBox, "results/m21", false, "results/m21"},
      {frmClassEdit::kFileNameBox, "results\\m21", false, "results\\m21"},
      {frmClassEdit::kFileNameBox, "c:m21", false, "c:m21"},
      {frmClassEdit::kFileNameBox, "..", false, ".."},
      {frmClassEdit::kFileNameBox, "m21..", false, "m21.."},
      {frmClassEdit::kFileNameBox, "m21\tm", false, "m21\tm"},
      {frmClassEdit::kFileNameBox, QStringLiteral("m21\u0085"), false, QStringLiteral("m21\u0085")},
  };
  QWidget place;
  frmClassEdit* window = NewClassEdit(&place);
  ASSERT_NE(window, nullptr);
  // Declared after its parent widget, so the window is deleted first and leaves the parent's child
  // list; the parent then does not delete it again.
  std::unique_ptr<frmClassEdit> owned(window);
  for (const auto& row : rows) {
    SCOPED_TRACE(QStringLiteral("box %1: %2").arg(row.box).arg(row.typed).toStdString());
    // A new recorder for each row, so that the beep of one refused entry does not count for the
    // next.
    NetViewsTest::RecordedBeeps beeps;
    window->Box(row.box)->setText(row.typed);
    EXPECT_EQ(window->CheckBox(row.box), row.accepted);
    EXPECT_EQ(window->Box(row.box)->text(), row.shown);
    EXPECT_EQ(beeps.count, row.accepted ? 0 : 1);
  }
}

// The sample event's first class, M21E: course A, a limit of 2:00:00 and
// six prizes.
class ClassEditTest : public RunnerEditNetworkTest {
 protected:
  void SetUp() override {
    RunnerEditNetworkTest::SetUp();
    // Positions start at 1. The check comes before the id is taken, as a missing class would
    // otherwise be dereferenced.
    ASSERT_NE(Main(desk).ClassData(1), nullptr);
    classId = Main(desk).ClassData(1)->ObjectId();
  }
  // The class must exist on the node, since the pointer is dereferenced unchecked.
  static const OrvikClient2::clsClassData& Class(NetViewsTest::Program& node, const QString& id) {
    return *Main(node).ClassData(id);
  }
  // The desk's window for the class, made by the control factory and editing.
  frmClassEdit* OpenOnDesk() {
    frmClassEdit* window = NewClassEdit(&deskWindow);
    if (window == nullptr) return nullptr;
    window->DataSet(&desk.clientSystem, classId);
    window->show();
    // Null when the edit area never appears, so a lock that is not granted fails the caller's
    // ASSERT.
    return WaitFor([&] { return !window->EditArea()->isHidden(); }) ? window : nullptr;
  }
  static bool AllClosed() {
    return WaitFor([] { return TestSupport::OpenWindows<frmClassEdit>().isEmpty(); });
  }
  // The loop ends at the first position without a course; null means that no course has the name.
  const OrvikClient2::clsCourseData* CourseNamed(const QString& name) {
    for (int position = 1; OrvikClient2::clsCourseData* course = Main(desk).CourseData(position);
         ++position)
      if (course->CourseName() == name) return course;
    return nullptr;
  }
  // The argument is the number of log lines noted before the action, which is also the index of
  // the first new line.
  QStringList NewLogLines(int before) {
    QStringList lines;
    const auto& log = root.clientSystem.OperationDataObject()->LogList();
    for (qsizetype line = before; line < log.size(); ++line) lines << log[line].Description;
    return lines;
  }

  // Taken from the desk, but used to look the class up on the root as well, as both nodes know it
  // by the same id.
  QString classId;
};

// One OK after another on the class: the records the desk sends in their
// order, the log lines (by their leading text) in theirs, and the class and
// its runners as both nodes hold them after the replay.
TEST_F(ClassEditTest, OkWritesWhatDiffersAndTheReplayChangesTheClassOnBothNodes) {
  using Common::CbasGeneral::kNoTime;
  // Times are fractions of a day, so a minute is 1/1440 and the limit of 90 minutes is 0.0625.
  const double minute = 1.0 / 1440;
  // The rows build on one another and must keep their order: the first finds the sample values,
  // and the third clears what the second has set.
  const struct {
    const char* name;
    std::function<void(frmClassEdit&)> edit;
    QStringList commands;
    // The log has an order of its own: in the second row the file name is logged first although
    // its command is sent fourth.
    QStringList logKeys;
    std::function<bool(const OrvikClient2::clsClassData&)> arrived;
  } rows[] = {
      {"no change",
       [](frmClassEdit&) {},
       {},
       {},
       [](const OrvikClient2::clsClassData& cls) {
         // These are the sample values, so an OK without changes must leave the class as it was.
         return cls.CourseName() == QStringLiteral("A") && cls.PrizeCount() == 6;
       }},
      {"everything",
       [](frmClassEdit& window) {
         window.CourseCombo()->setCourseData(nullptr);
         window.Box(frmClassEdit::kLimitTimeBox)->setText(QStringLiteral("1:30:00"));
         window.Box(frmClassEdit::kLimitPercentBox)->setText(QStringLiteral("150"));
         // Index 2 of the list is expected to arrive as ortRoundDown.
         window.RoundTypeList()->setCurrentIndex(2);
         window.Box(frmClassEdit::kRoundUnitBox)->setText(QStringLiteral("0:05:00"));
         // The prize and qualify counts share one record, so two changed boxes give a single
         // CLASS_COUNT_EDIT.
         window.Box(frmClassEdit::kPrizeBox)->setText(QStringLiteral("3"));
         window.Box(frmClassEdit::kQualifyBox)->setText(QStringLiteral("2"));
         // The spaces around the name are trimmed before it is stored, so the class ends up with
         // "elite".
         window.Box(frmClassEdit::kFileNameBox)->setText(QStringLiteral("  elite  "));
         window.Box(frmClassEdit::kFinishLimitBox)->setText(QStringLiteral("12:30:00"));
         window.Box(frmClassEdit::kWinningBox)->setText(QStringLiteral("1:00:00"));
       },
       {"CLASS_COURSE_EDIT", "CLASS_COUNT_EDIT", "CLASS_LIMIT_EDIT", "CLASS_FILE_NAME_EDIT",
        "CLASS_WINNING_EDIT"},
       {"RES_CLIENT_LOG_CHANGE_CLASS_FILE_NAME", "RES_CLIENT_LOG_CHANGE_CLASS_COURSE",
        "RES_CLIENT_LOG_CHANGE_CLASS_COUNT", "RES_CLIENT_LOG_CHANGE_CLASS_LIMIT",
        "RES_CLIENT_LOG_CHANGE_CLASS_WINNING"},
       [=](const OrvikClient2::clsClassData& cls) {
         // Parsed times are compared with a tolerance of 1e-9 days, less than a tenth of a
         // millisecond. 12:30:00 is 750 minutes after midnight.
         return cls.CourseData() == nullptr && cls.PrizeCount() == 3 && cls.QualifyCount() == 2 &&
                qAbs(cls.LimitTime() - 90 * minute) < 1e-9 && cls.LimitPercent() == 150 &&
                cls.LimitRoundType() == OrvikClient2::ortRoundDown &&
                qAbs(cls.LimitRoundUnit() - 5 * minute) < 1e-9 &&
                qAbs(cls.FinishTimeLimit() - 750 * minute) < 1e-9 &&
                cls.FileName() == QStringLiteral("elite") &&
                qAbs(cls.WinningTime() - 60 * minute) < 1e-9;
       }},
      {"the limits and the winning time cleared, a course chosen",
       [this](frmClassEdit& window) {
         window.CourseCombo()->setCourseData(CourseNamed(QStringLiteral("B")));
         // The two limits and the rounding unit travel in one CLASS_LIMIT_EDIT. Emptied boxes do
         // not all mean the same: both limits become kNoTime, the rounding unit falls back to one
         // second and the winning time to 0.
         window.Box(frmClassEdit::kLimitTimeBox)->clear();
         window.Box(frmClassEdit::kFinishLimitBox)->clear();
         window.Box(frmClassEdit::kRoundUnitBox)->clear();
         window.Box(frmClassEdit::kWinningBox)->clear();
       },
       {"CLASS_COURSE_EDIT", "CLASS_LIMIT_EDIT", "CLASS_WINNING_EDIT"},
       {"RES_CLIENT_LOG_CHANGE_CLASS_COURSE", "RES_CLIENT_LOG_CHANGE_CLASS_LIMIT",
        "RES_CLIENT_LOG_CHANGE_CLASS_WINNING"},
       [](const OrvikClient2::clsClassData& cls) {
         const auto& runners = cls.RunnerTable();
         // Starts false for a class without runners, as the loop would then pass without having
         // checked one.
         bool runnersOnB = runners.Count() > 0;
         for (int position = 1; position <= runners.Count(); ++position)
           runnersOnB = runnersOnB && runners.Item(position)->CourseName() == QStringLiteral("B");
         return runnersOnB && cls.CourseName() == QStringLiteral("B") &&
                cls.LimitTime() == kNoTime && cls.FinishTimeLimit() == kNoTime &&
                cls.LimitRoundUnit() == Common::CbasGeneral::kOneSecond && cls.WinningTime() == 0;
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    frmClassEdit* window = OpenOnDesk();
    ASSERT_NE(window, nullptr);
    // Noted before the click, so that every line the OK causes counts as new.
    const int logLines = LogLines(root);
    row.edit(*window);
    window->OkButton()->click();
    // Read straight after the click, before any wait, because the list empties again once the
    // network has run, as the end of this loop demands.
    EXPECT_EQ(WaitingCommands(), row.commands);
    EXPECT_TRUE(AllClosed());
    // The next row opens a window on the same class, so the lock must be free first.
    ASSERT_TRUE(RootFreed(classId));
    EXPECT_TRUE(WaitFor([&] { return row.arrived(Class(desk, classId)); }));
    // No wait here: once the desk holds the new values, the root must hold them too.
    EXPECT_TRUE(row.arrived(Class(root, classId)));
    // The exact count proves that the row without changes logs nothing, and it must hold before
    // the new lines are indexed below.
    ASSERT_TRUE(WaitFor([&] { return LogLines(root) == logLines + row.logKeys.size(); }));
    const QStringList lines = NewLogLines(logLines);
    for (qsizetype line = 0; line < row.logKeys.size(); ++line)
      EXPECT_TRUE(lines[line].startsWith(GetResourceText(row.logKeys[line])))
          << lines[line].toStdString();
    EXPECT_TRUE(Journal(desk).NetworkWaitList().Entries().isEmpty() ||
                WaitFor([&] { return Journal(desk).NetworkWaitList().Entries().isEmpty(); }));
  }
}

// A file name with a folder in it is refused at OK too: one beep, the focus
// back in the box, nothing written and the lock kept.
TEST_F(ClassEditTest, OkRefusesAFileNameThatLeavesItsFolder) {
  frmClassEdit* window = OpenOnDesk();
  ASSERT_NE(window, nullptr);
  // The focus checks further down need an active window.
  window->activateWindow();
  NetViewsTest::RecordedBeeps beeps;
  window->Box(frmClassEdit::kFileNameBox)->setFocus();
  window->Box(frmClassEdit::kFileNameBox)->setText(QStringLiteral("../../m21"));
  // Becomes null when the window is deleted, which lets the wait below notice a close without
  // touching a dead pointer.
  QPointer<frmClassEdit> guard = window;
  // As a mouse press on OK does before the click.
  window->OkButton()->setFocus(Qt::MouseFocusReason);
  // click() does not move the focus by itself, which is why the line before does. The name is thus
  // looked at on leaving the box and again at OK, yet only one beep may sound.
  window->OkButton()->click();
  EXPECT_EQ(beeps.count, 1);
  EXPECT_TRUE(WaitingCommands().isEmpty());
  // Gives the window half a second to close and expects that it does not.
  ASSERT_FALSE(WaitFor([&] { return guard.isNull(); }, 500));
  EXPECT_TRUE(window->Box(frmClassEdit::kFileNameBox)->hasFocus());
  EXPECT_FALSE(window->EditArea()->isHidden());
  EXPECT_TRUE(root.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(classId));
  window->close();
  EXPECT_TRUE(RootFreed(classId));
}

// Once locked the caption names the class; the boxes show its values; Enter
// skips from the limit time to the prize count and ends on OK, and an entry
// the box refuses keeps Enter where it is.
TEST_F(ClassEditTest, TheCaptionNamesTheClassAndEnterWalksTheBoxes) {
  frmClassEdit* window = OpenOnDesk();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(),
            QStringLiteral("M21E - ") + GetResourceText("RES_WINDOW_CHANGE_CLASS_SETTING"));
  ASSERT_NE(window->CourseCombo()->CourseData(), nullptr);
  EXPECT_EQ(window->CourseCombo()->CourseData()->CourseName(), QStringLiteral("A"));
  EXPECT_EQ(window->Box(frmClassEdit::kLimitTimeBox)->text(), QStringLiteral("2:00:00"));
  EXPECT_EQ(window->Box(frmClassEdit::kPrizeBox)->text(), QStringLiteral("6"));
  window->activateWindow();
  window->Box(frmClassEdit::kLimitTimeBox)->setFocus();
  QList<QWidget*> reached;
  // Each Enter goes to the widget that has the focus at that moment, so the six steps follow the
  // window's own order. The percentage, rounding type and rounding unit are passed over.
  for (int step = 0; step < 6; ++step) {
    PressKey(QApplication::focusWidget(), Qt::Key_Return);
    reached << QApplication::focusWidget();
  }
  EXPECT_EQ(reached,
            (QList<QWidget*>{
                window->Box(frmClassEdit::kPrizeBox), window->Box(frmClassEdit::kQualifyBox),
                window->Box(frmClassEdit::kFileNameBox), window->Box(frmClassEdit::kFinishLimitBox),
                window->Box(frmClassEdit::kWinningBox), window->OkButton()}));

  NetViewsTest::RecordedBeeps beeps;
  window->Box(frmClassEdit::kPrizeBox)->setFocus();
  window->Box(frmClassEdit::kPrizeBox)->setText(QStringLiteral("-1"));
  PressKey(window->Box(frmClassEdit::kPrizeBox), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), window->Box(frmClassEdit::kPrizeBox));
  EXPECT_EQ(beeps.count, 1);
  // Cancel closes the window although the prize box still holds the refused -1.
  window->CancelButton()->click();
  EXPECT_TRUE(AllClosed());
  EXPECT_TRUE(RootFreed(classId));
}

// The root's window for the class is refused while the desk edits it:
// pictures of the locked-out window and of the one editing.
TEST_F(ClassEditTest, Screenshots) {
  // The desk must have its lock before the root's window asks for the class, or the root could get
  // it instead.
  frmClassEdit* deskEdit = OpenOnDesk();
  ASSERT_NE(deskEdit, nullptr);
  EXPECT_TRUE(SaveWindowScreenshot(*deskEdit, QStringLiteral("frmClassEdit-editing")));
  frmClassEdit* rootEdit = NewClassEdit(nullptr);
  ASSERT_NE(rootEdit, nullptr);
  QPointer<frmClassEdit> guard = rootEdit;
  rootEdit->DataSet(&root.clientSystem, classId);
  rootEdit->show();
  EXPECT_TRUE(WaitFor(
      [&] { return rootEdit->WaitLabel()->text() == GetResourceText("RES_WINDOW_LOCK_FAILED"); }));
  EXPECT_TRUE(rootEdit->EditArea()->isHidden());
  EXPECT_TRUE(SaveWindowScreenshot(*rootEdit, QStringLiteral("frmClassEdit-locked")));
  rootEdit->close();
  // The window was made without a parent; it deletes itself after closing, and the guard shows
  // when that has happened.
  EXPECT_TRUE(WaitFor([&] { return guard.isNull(); }));
  deskEdit->close();
  EXPECT_TRUE(RootFreed(classId));
}

}  // namespace
}  // namespace OrvikClientCtrl2
