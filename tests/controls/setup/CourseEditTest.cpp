/*
 * Drives the course editor from opening to closing: what OK sends, what it refuses, how Enter
 * moves through the boxes and which states the window shows. An editor locks its course on both
 * nodes before its fields appear, OK puts one record per changed part into the desk's wait list,
 * and the lock is released when the window is done. The tests share two courses, so each of them
 * waits for the lock to be freed before the course is opened again. Nodes are compared after the
 * records have been replayed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "client/entities/clsCourseData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "common/basCommonFunctionResources.h"
#include "controls/cardviews/ReadCardNetwork.h"
#include "controls/cardviews/frmCourseRecheck.h"
#include "controls/setup/frmCourseEdit.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/basClientControlWindows.h"
#include "support/InstalledLanguage.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"
#include "widgets/ctlFloatButton.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::WaitFor;
using OrvikClient2::clsCourseData;

const QString kCourseA = QStringLiteral("COURSE_A");
const QString kCourseB = QStringLiteral("COURSE_B");

// Sends the key straight to the widget, whichever one has the focus, and returns after it was
// handled, so the new focus can be read at once.
void PressCourseEditEnter(QWidget* widget) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
}

// Creates the editor by its registered name, as the program does. The result is null if nothing of
// that type was made.
frmCourseEdit* NewCourseEdit(QWidget* parent) {
  return qobject_cast<frmCourseEdit*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmCourseEdit"), parent));
}

// The sample event with cards read on course A (runners 104 to 107) and
// none on course B; the editor runs on the desk.
class CourseEditTest : public CardViewsTest::ReadCardNetworkTest {
 protected:
  // With editing set, returns only once the fields are shown, which means the lock was granted,
  // and gives null if that does not happen in time. Without it the window is returned right after
  // it is shown, for the states in which no lock is held.
  frmCourseEdit* Open(NetViewsTest::Program& node, const QString& courseId, bool editing = true) {
    frmCourseEdit* window = NewCourseEdit(&deskWindow);
    if (window == nullptr) return nullptr;
    window->DataSet(&node.clientSystem, courseId);
    window->show();
    if (!editing) return window;
    return WaitFor([&] { return !window->EditArea()->isHidden(); }) ? window : nullptr;
  }
  // Looked up at each call, so a wait that calls it repeatedly sees the node's present course.
  static const clsCourseData& Course(NetViewsTest::Program& node, const QString& id) {
    return *Main(node).CourseData(id);
  }
  // The command name is the second comma-separated field of a record, so a body
  // "x,COURSE_LENGTH_EDIT,y" gives COURSE_LENGTH_EDIT. The names keep the order in which the
  // records will be sent.
  QStringList WaitingCommands() {
    QStringList commands;
    for (const auto& entry : Journal(desk).NetworkWaitList().Entries())
      commands << entry.Body.section(QLatin1Char(','), 1, 1);
    return commands;
  }
  // Waits until neither node lists the lock. Checking one node is not enough, as the release
  // reaches them at different moments.
  bool RootFreed(const QString& id) {
    return WaitFor([&] {
      return !root.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(id) &&
             !desk.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(id);
    });
  }
  static int LogLines(NetViewsTest::Program& node) {
    return static_cast<int>(node.clientSystem.OperationDataObject()->LogList().size());
  }
  // Returns the lines added since the log had the given length: with 4 lines before and 6 now,
  // those at index 4 and 5.
  static QStringList LogLinesFrom(NetViewsTest::Program& node, int before) {
    QStringList lines;
    const auto& log = node.clientSystem.OperationDataObject()->LogList();
    for (qsizetype line = before; line < log.size(); ++line) lines << log[line].Description;
    return lines;
  }
  // Deletes the windows at once instead of closing them, so none is left over when the next row
  // counts its own.
  static void CloseRecheckWindows() {
    for (frmCourseRecheck* window : TestSupport::OpenWindows<frmCourseRecheck>()) {
      window->setAttribute(Qt::WA_DeleteOnClose);
      delete window;
    }
  }
};

// One OK after another: the records the desk sends in their order, the log
// lines in theirs, both nodes' course after the replay, and whether the
// cards read on the course are offered for checking again.
TEST_F(CourseEditTest, OkStocksWhatDiffersInOrderAndBothNodesHoldTheSameCourse) {
  // All rows run in one event and their changes stay, so a later row on the same course starts
  // from what the earlier ones left. For the row without a change, the arrival test confirms that
  // the first code is still 31.
  const struct {
    const char* name;
    QString courseId;
    std::function<void(frmCourseEdit&)> edit;
    QStringList commands;
    QStringList logKeys;
    std::function<bool(const clsCourseData&)> arrived;
    bool recheck;
  } rows[] = {
      {"no change", kCourseA, [](frmCourseEdit&) {}, {}, {},
       [](const clsCourseData& course) { return course.UnitCodeToString(1) == "31"; }, false},
      {"every field",
       kCourseA,
       [](frmCourseEdit& window) {
         // The blanks around the name are dropped on saving, and "Long" is what arrives.
         window.DataBoxAt(frmCourseEdit::kShortNameBox)->setText(QStringLiteral(" Long "));
         window.DataBoxAt(frmCourseEdit::kFileNameBox)->setText(QStringLiteral("course-a"));
         // Length and climb are whole numbers in the course, with halves rounded to the even
         // neighbour: 1.5 becomes 2, and 2.5 becomes 2 as well.
         window.DataBoxAt(frmCourseEdit::kLengthBox)->setText(QStringLiteral("1.5"));
         window.DataBoxAt(frmCourseEdit::kClimbBox)->setText(QStringLiteral("2.5"));
         window.MethodTypeList()->setCurrentIndex(1);
         // The text is set without leaving the box, so OK itself has to turn the space into a
         // slash.
         window.CodeBox(0)->setText(QStringLiteral("31 32"));
         // Boxes count from 0 and legs from 1: the asterisk in box 1 switches the timing off for
         // leg 2, and the name in box 2 belongs to leg 3.
         window.CodeBox(1)->setText(QStringLiteral("*45"));
         window.CodeBox(2)->setText(QStringLiteral("150#Hill"));
         window.StartOption(0)->setChecked(true);
         window.FinishBox()->setText(QStringLiteral("100"));
         window.FinishOption(0)->setChecked(true);
       },
       {"COURSE_FILE_NAME_EDIT", "COURSE_SHORT_NAME_EDIT", "COURSE_LENGTH_EDIT",
        "COURSE_METHOD_TYPE_EDIT", "COURSE_CONTROL_EDIT", "COURSE_NO_TIMING_LEG_EDIT",
        "COURSE_LEG_NAME_EDIT"},
       {"RES_CLIENT_LOG_CHANGE_COURSE_FILE_NAME", "RES_CLIENT_LOG_CHANGE_COURSE_SHORT_NAME",
        "RES_CLIENT_LOG_CHANGE_COURSE_LENGTH", "RES_CLIENT_LOG_CHANGE_COURSE_METHOD_TYPE",
        "RES_CLIENT_LOG_CHANGE_COURSE_CONTROL"},
       [](const clsCourseData& course) {
         // Leg 1 is checked too, to show that the asterisk affected its own leg only.
         return course.CourseShortName() == "Long" && course.FileName() == "course-a" &&
                course.CourseLength() == 2 && course.CourseClimb() == 2 && course.IsFreePoint() &&
                course.ControlCount() == 12 && course.UnitCodeToString(1) == "31/32" &&
                course.NoTimingLeg(2) && !course.NoTimingLeg(1) && course.LegName(3) == "Hill" &&
                course.IsLiftUpStart() && course.IsPunchingFinish() &&
                course.FinishUnitCodeToString() == "100";
       },
       true},
      {"the short name alone", kCourseB,
       [](frmCourseEdit& window) {
         window.DataBoxAt(frmCourseEdit::kShortNameBox)->setText(QStringLiteral("Short"));
       },
       {"COURSE_SHORT_NAME_EDIT"}, {"RES_CLIENT_LOG_CHANGE_COURSE_SHORT_NAME"},
       [](const clsCourseData& course) { return course.CourseShortName() == "Short"; }, false},
      // A code typed with a leading zero reads as another text; no card was
      // read on course B, so nothing is offered.
      {"a leading zero", kCourseB,
       [](frmCourseEdit& window) { window.CodeBox(0)->setText(QStringLiteral("033")); },
       {"COURSE_CONTROL_EDIT"}, {"RES_CLIENT_LOG_CHANGE_COURSE_CONTROL"},
       [](const clsCourseData& course) { return course.UnitCode(1, 1) == 33; }, false},
      {"an empty length, and the punching finish off with a last leg not timed", kCourseB,
       [](frmCourseEdit& window) {
         // An emptied length is accepted and saved as 0, unlike a text that is no number, which OK
         // refuses.
         window.DataBoxAt(frmCourseEdit::kLengthBox)->clear();
         window.FinishOption(1)->setChecked(true);
         // The finish box stands for the leg after the last control, so its asterisk sets the leg
         // numbered ControlCount + 1; with 12 controls that is leg 13.
         window.FinishBox()->setText(QStringLiteral("*"));
       },
       {"COURSE_LENGTH_EDIT", "COURSE_CONTROL_EDIT", "COURSE_NO_TIMING_LEG_EDIT"},
       {"RES_CLIENT_LOG_CHANGE_COURSE_LENGTH", "RES_CLIENT_LOG_CHANGE_COURSE_CONTROL"},
       [](const clsCourseData& course) {
         return course.CourseLength() == 0 && !course.IsPunchingFinish() &&
                course.NoTimingLeg(course.ControlCount() + 1);
       },
       false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    frmCourseEdit* window = Open(desk, row.courseId);
    ASSERT_NE(window, nullptr);
    // Taken before OK, so that the lines compared below are those of this row alone.
    const int logLines = LogLines(root);
    row.edit(*window);
    window->OkButton()->click();
    // Read straight after the click, before events run again, while the records are still waiting
    // to be sent.
    EXPECT_EQ(WaitingCommands(), row.commands);
    // The window stays for the root's unlock answer, then offers the cards.
    ASSERT_TRUE(WaitFor([] { return TestSupport::OpenWindows<frmCourseEdit>().isEmpty(); }));
    ASSERT_TRUE(RootFreed(row.courseId));
    const QList<frmCourseRecheck*> offered = TestSupport::OpenWindows<frmCourseRecheck>();
    EXPECT_EQ(offered.size(), row.recheck ? 1 : 0);
    if (row.recheck && offered.size() == 1) {
      EXPECT_EQ(offered.first()->Targets().size(), 5);
    }
    CloseRecheckWindows();
    EXPECT_TRUE(WaitFor([&] { return row.arrived(Course(desk, row.courseId)); }));
    // The root is read without a wait, because the desk's course changes only after the root has
    // passed the record on.
    EXPECT_TRUE(row.arrived(Course(root, row.courseId)));
    EXPECT_EQ(Course(root, row.courseId).ControlSettingToString(true),
              Course(desk, row.courseId).ControlSettingToString(true));
    // Fewer log lines than records can be expected: the row with every field sends seven records
    // but logs five lines, with none of their own for the untimed leg and the leg name.
    ASSERT_TRUE(WaitFor([&] { return LogLines(root) == logLines + row.logKeys.size(); }));
    const QStringList lines = LogLinesFrom(root, logLines);
    // The wait above has fixed the number of lines, so each index exists. Only the beginning is
    // compared, as details follow the text.
    for (qsizetype line = 0; line < row.logKeys.size(); ++line)
      EXPECT_TRUE(lines[line].startsWith(GetResourceText(row.logKeys[line])))
          << lines[line].toStdString();
    // The list has to be empty before the next row, which would otherwise find these records among
    // its own.
    EXPECT_TRUE(WaitFor([&] { return Journal(desk).NetworkWaitList().Entries().isEmpty(); }));
  }
}

// Refused input at OK: a beep, the focus in the offending box, nothing
// stocked and the lock kept.
TEST_F(CourseEditTest, OkRefusesGapsAPunchingFinishWithoutCodesAndBadCodes) {
  // Each row spoils one box and names the box that must receive the focus. Box numbers in the
  // names count from 1, so box 5 is CodeBox(4).
  const struct {
    const char* name;
    std::function<void(frmCourseEdit&)> edit;
    std::function<QWidget*(frmCourseEdit&)> focus;
  } rows[] = {
      {"box 5 empty before box 6",
       [](frmCourseEdit& window) { window.CodeBox(4)->clear(); },
       [](frmCourseEdit& window) -> QWidget* { return window.CodeBox(4); }},
      {"a punching finish without codes",
       [](frmCourseEdit& window) {
         window.FinishOption(0)->setChecked(true);
         // The box is not empty, but after the asterisk and the leg name are taken away no code
         // remains, and a punching finish needs one.
         window.FinishBox()->setText(QStringLiteral("*#Run-in"));
       },
       [](frmCourseEdit& window) -> QWidget* { return window.FinishBox(); }},
      {"a letter among the codes",
       [](frmCourseEdit& window) { window.CodeBox(2)->setText(QStringLiteral("3a")); },
       [](frmCourseEdit& window) -> QWidget* { return window.CodeBox(2); }},
      {"six codes at one control",
       [](frmCourseEdit& window) { window.CodeBox(0)->setText(QStringLiteral("1 2 3 4 5 6")); },
       [](frmCourseEdit& window) -> QWidget* { return window.CodeBox(0); }},
      {"a length that is no number",
       [](frmCourseEdit& window) {
         window.DataBoxAt(frmCourseEdit::kLengthBox)->setText(QStringLiteral("long"));
       },
       [](frmCourseEdit& window) -> QWidget* {
         return window.DataBoxAt(frmCourseEdit::kLengthBox);
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    frmCourseEdit* window = Open(desk, kCourseB);
    ASSERT_NE(window, nullptr);
    // Qt reports a focus widget only for the active window, so without this the focus check could
    // not succeed.
    window->activateWindow();
    // A new recorder for each row, in place before OK is pressed, so exactly one beep belongs to
    // this refusal.
    NetViewsTest::RecordedBeeps beeps;
    row.edit(*window);
    window->OkButton()->click();
    EXPECT_EQ(beeps.count, 1);
    EXPECT_EQ(QApplication::focusWidget(), row.focus(*window));
    EXPECT_FALSE(window->EditArea()->isHidden());
    EXPECT_TRUE(WaitingCommands().isEmpty());
    // Asked on the root, to show that the refusal did not give the lock back.
    EXPECT_TRUE(root.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(kCourseB));
    window->CancelButton()->click();
    // The next row opens the same course and would be refused while this lock is still held.
    ASSERT_TRUE(RootFreed(kCourseB));
  }
}

// Enter runs through the data boxes into the code boxes and turns the page
// after boxes 48, 96 and 144; the last box goes to OK. A box left with a
// space between codes is rewritten.
TEST_F(CourseEditTest, EnterMovesThroughTheFieldsAndTurnsThePages) {
  frmCourseEdit* window = Open(desk, kCourseB);
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  QLineEdit* order[] = {window->DataBoxAt(frmCourseEdit::kShortNameBox),
                        window->DataBoxAt(frmCourseEdit::kFileNameBox),
                        window->DataBoxAt(frmCourseEdit::kLengthBox),
                        window->DataBoxAt(frmCourseEdit::kClimbBox), window->CodeBox(0)};
  // Five boxes make four steps, the last one leading from the climb to the first code box.
  for (size_t step = 0; step + 1 < std::size(order); ++step) {
    order[step]->setFocus();
    PressCourseEditEnter(order[step]);
    EXPECT_EQ(QApplication::focusWidget(), order[step + 1]) << step;
  }
  // Leaving the box changes the space between the codes to a slash and keeps the leg name as
  // typed.
  window->CodeBox(0)->setText(QStringLiteral("33 34#Hill"));
  PressCourseEditEnter(window->CodeBox(0));
  EXPECT_EQ(window->CodeBox(0)->text(), QStringLiteral("33/34#Hill"));
  EXPECT_EQ(QApplication::focusWidget(), window->CodeBox(1));
  // With 48 boxes a page, the first round presses Enter in box index 47 on page 0 and expects page
  // 1 with the focus in index 48.
  for (int page = 1; page < frmCourseEdit::kPageCount; ++page) {
    QLineEdit* last = window->CodeBox(page * frmCourseEdit::kBoxesPerPage - 1);
    // The page is shown before the focus is set, because a box on a hidden page cannot take it.
    window->ShowPage(page - 1);
    last->setFocus();
    PressCourseEditEnter(last);
    EXPECT_EQ(window->CurrentPage(), page);
    EXPECT_EQ(QApplication::focusWidget(), window->CodeBox(page * frmCourseEdit::kBoxesPerPage));
    EXPECT_EQ(window->LeftButton()->isVisible(), true);
    // The right button disappears on the last page, where there is nothing further to turn to.
    EXPECT_EQ(window->RightButton()->isVisible(), page < frmCourseEdit::kPageCount - 1);
  }
  // The loop has left the last page open, so its final box can pass the focus on to OK.
  PressCourseEditEnter(window->CodeBox(frmCourseEdit::kCodeBoxes - 1));
  EXPECT_EQ(QApplication::focusWidget(), window->OkButton());
  // A refused box keeps the focus and its text.
  NetViewsTest::RecordedBeeps beeps;
  window->ShowPage(0);
  window->CodeBox(3)->setFocus();
  // A hyphen does not separate codes, so the text is refused instead of being rewritten like the
  // one with a space.
  window->CodeBox(3)->setText(QStringLiteral("58-39"));
  PressCourseEditEnter(window->CodeBox(3));
  EXPECT_EQ(beeps.count, 1);
  EXPECT_EQ(QApplication::focusWidget(), window->CodeBox(3));
  EXPECT_EQ(window->CodeBox(3)->text(), QStringLiteral("58-39"));
  window->CancelButton()->click();
  EXPECT_TRUE(RootFreed(kCourseB));
}

// A course longer than the boxes shows a notice and keeps its controls:
// OK writes the other fields only.
TEST_F(CourseEditTest, ALongerCourseKeepsItsControlsAndSavesTheOtherFields) {
  QStringList codes;
  // The codes run from 31 to 89, then 30, and start again: control 59 gives 89, control 60 gives
  // 30 and control 61 gives 31. Neighbouring controls therefore differ.
  for (int control = 1; control <= clsCourseData::kMaxControls; ++control)
    codes << QString::number(30 + control % 60);
  Journal(root).AddCourseControlEdit(kCourseB, false, codes, true, QStringLiteral("F"));
  ASSERT_TRUE(Journal(root).FlashStock());
  // The desk must hold the long course before the editor opens, since the editor decides from it
  // whether the code boxes can be used.
  ASSERT_TRUE(WaitFor([&] {
    return Course(desk, kCourseB).ControlCount() == clsCourseData::kMaxControls;
  }));
  frmCourseEdit* window = Open(desk, kCourseB);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->NoticeLabel()->isVisible());
  EXPECT_FALSE(window->CodeBox(0)->isEnabled());
  window->DataBoxAt(frmCourseEdit::kShortNameBox)->setText(QStringLiteral("Long B"));
  window->OkButton()->click();
  // No control record may be among the commands, as one made from the boxes would cut the course
  // to the controls that fit into them.
  EXPECT_EQ(WaitingCommands(), QStringList{QStringLiteral("COURSE_SHORT_NAME_EDIT")});
  ASSERT_TRUE(RootFreed(kCourseB));
  EXPECT_TRUE(WaitFor([&] { return Course(desk, kCourseB).CourseShortName() == "Long B"; }));
  EXPECT_EQ(Course(desk, kCourseB).ControlCount(), clsCourseData::kMaxControls);
  EXPECT_EQ(Course(root, kCourseB).ControlCount(), clsCourseData::kMaxControls);
}

// The states of the window: offline, locking, refused while the other node
// holds the course, and editing on each page.
TEST_F(CourseEditTest, ShowsEachStateAndEachPage) {
  NetViewsTest::Program offline{QStringLiteral("off"), false};
  // Opened without waiting for the fields, which do not appear offline because no lock can be
  // obtained.
  frmCourseEdit* offlineWindow = Open(offline, kCourseA, false);
  ASSERT_NE(offlineWindow, nullptr);
  EXPECT_EQ(offlineWindow->WaitLabel()->text(), GetResourceText("RES_WINDOW_OFFLINE"));
  EXPECT_TRUE(offlineWindow->EditArea()->isHidden());
  EXPECT_TRUE(SaveWindowScreenshot(*offlineWindow, QStringLiteral("frmCourseEdit-offline")));
  // The window works with the client system of the local program, so it is deleted while that
  // program still exists.
  delete offlineWindow;

  frmCourseEdit* deskEdit = Open(desk, kCourseA, false);
  ASSERT_NE(deskEdit, nullptr);
  // Checked directly after showing, before the root's answer to the lock request can be handled.
  EXPECT_EQ(deskEdit->WaitLabel()->text(), GetResourceText("RES_WINDOW_LOCKING"));
  EXPECT_TRUE(SaveWindowScreenshot(*deskEdit, QStringLiteral("frmCourseEdit-locking")));
  ASSERT_TRUE(WaitFor([&] { return !deskEdit->EditArea()->isHidden(); }));
  deskEdit->CodeBox(0)->setText(QStringLiteral("*31/32#Hill"));
  for (int page = 0; page < frmCourseEdit::kPageCount; ++page) {
    deskEdit->ShowPage(page);
    EXPECT_TRUE(SaveWindowScreenshot(*deskEdit, QStringLiteral("frmCourseEdit-page%1").arg(page)));
  }
  // The desk still holds the lock at this point, so the request from the root is turned down and
  // its fields stay hidden.
  frmCourseEdit* rootEdit = Open(root, kCourseA, false);
  ASSERT_NE(rootEdit, nullptr);
  ASSERT_TRUE(WaitFor(
      [&] { return rootEdit->WaitLabel()->text() == GetResourceText("RES_WINDOW_LOCK_FAILED"); }));
  EXPECT_TRUE(rootEdit->EditArea()->isHidden());
  EXPECT_TRUE(SaveWindowScreenshot(*rootEdit, QStringLiteral("frmCourseEdit-refused")));
  delete rootEdit;
  deskEdit->CancelButton()->click();
  EXPECT_TRUE(RootFreed(kCourseA));
}

// In Japanese the captions are wider than their design places: what stands
// beside each caption on its row moves right, so none runs under an option.
TEST_F(CourseEditTest, InJapaneseNoCaptionRunsUnderWhatStandsBesideIt) {
  // Installed before the editor is created, so that its captions are in Japanese from the start,
  // and kept in scope until the test ends.
  const TestSupport::InstalledLanguage japanese(texts, QStringLiteral("ja"));
  frmCourseEdit* window = Open(desk, kCourseA);
  ASSERT_NE(window, nullptr);
  // The overlapping texts are joined with one on each line and compared with an empty string, so a
  // failure prints which captions collide.
  EXPECT_EQ(TestSupport::OverlappingTexts(*window).join(QLatin1Char('\n')).toStdString(), "");
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmCourseEdit-ja")));
  window->CancelButton()->click();
  EXPECT_TRUE(RootFreed(kCourseA));
}

// The course information window's Change button opens the editor through
// the factory, which locks the course.
TEST_F(CourseEditTest, TheCourseInformationWindowOpensTheEditor) {
  QObject* info = basClientControl::ShowObjectWindow(&desk.clientSystem, kCourseA);
  ASSERT_NE(info, nullptr);
  auto* change = info->findChild<QPushButton*>(QStringLiteral("cmdChange"));
  ASSERT_NE(change, nullptr);
  // A click on a disabled button has no effect, so the button has to be ready first.
  ASSERT_TRUE(WaitFor([&] { return change->isVisible() && change->isEnabled(); }));
  change->click();
  ASSERT_TRUE(WaitFor([] { return TestSupport::OpenWindows<frmCourseEdit>().size() == 1; }));
  frmCourseEdit* editor = TestSupport::OpenWindows<frmCourseEdit>().first();
  ASSERT_TRUE(WaitFor([&] { return !editor->EditArea()->isHidden(); }));
  // The first code and the finish unit show that the editor was opened with course A's data and
  // not just as an empty window.
  EXPECT_EQ(editor->CodeBox(0)->text(), QStringLiteral("31"));
  EXPECT_EQ(editor->FinishBox()->text(), QStringLiteral("F"));
  editor->CancelButton()->click();
  EXPECT_TRUE(RootFreed(kCourseA));
}

}  // namespace
}  // namespace OrvikClientCtrl2
