/*
 * Checks lap times typed by hand, first the text rules of the lap entry functions alone, then the
 * edit window on two connected programs. The window tests share a runner whose result and first
 * laps the root writes during set-up, so their expected totals all start from the same numbers.
 * Text typed in a box is normalised on Enter, added into the total and set against the result; OK
 * then queues the full set of laps, which the root stores and passes back to the desk. Each test
 * has to see the root free the runner before it opens that runner for editing again.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <optional>

#include "client/data/clsDataSystem.h"
#include "client/entities/LapTimeList.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsLapData.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"
#include "controls/edit/RunnerEditNetwork.h"
#include "controls/setup/clsLapEntry.h"
#include "controls/setup/frmRunnerLapEdit.h"
#include "controls/shell/ControlFactory.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::WaitFor;

// Turns minutes into the program's time unit by way of seconds: 1.5 minutes is 90 times
// kOneSecond.
double LapMinutes(double minutes) {
  return minutes * 60.0 * Common::CbasGeneral::kOneSecond;
}

// A typed lap: the text the box keeps (none when it beeps) and the value
// OK sends for it.
TEST(LapEntry, TypedLapsReadSecondsFirst) {
  // The last two digits are seconds, the two before them minutes, and what is left hours: "130" is
  // 1:30, or 1.5 minutes, and "12345" is 1:23:45, or 83.75 minutes.
  const struct {
    QString typed;
    // No value means the text is refused, while an empty string is an accepted empty box. Both
    // give the same lap value, so only this field tells them apart.
    std::optional<QString> shown;
    double value;
  } rows[] = {
      {"130", "1:30", LapMinutes(1.5)},
      {"12345", "1:23:45", LapMinutes(83.75)},
      {" 2000 ", "20:00", LapMinutes(20)},
      {"1:02:03", "1:02:03", LapMinutes(62.05)},
      {"x", "X", OrvikClient2::LapTimeList::kDisqLap},
      {"X", "X", OrvikClient2::LapTimeList::kDisqLap},
      {" ? ", "?", OrvikClient2::LapTimeList::kSkipLap},
      {"", "", OrvikClient2::LapTimeList::kNoLap},
      {"  ", "", OrvikClient2::LapTimeList::kNoLap},
      {"abc", std::nullopt, OrvikClient2::LapTimeList::kNoLap},
      {"1:2a", std::nullopt, OrvikClient2::LapTimeList::kNoLap},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.typed.toStdString());
    EXPECT_EQ(clsLapEntry::Normalised(row.typed), row.shown);
    // Times are floating-point products, so they are compared to within a hundredth of a second.
    EXPECT_NEAR(clsLapEntry::Value(row.typed), row.value, Common::CbasGeneral::kOneSecond / 100);
  }
}

// The laps' total against the result: marks and empty boxes add nothing,
// and a runner without a result counts as 0.
TEST(LapEntry, TheDifferenceIsTheResultLessTheLaps) {
  // 30:00 and 32:00 add up to 62 minutes. Against a result of 60 that leaves -0:02:00, against 65
  // it leaves 0:03:00, and without a result 0 less 62 minutes gives -1:02:00. In the row of marks
  // "10:00" alone counts, as unreadable text adds nothing either.
  const struct {
    const char* name;
    QStringList laps;
    double recordTime;
    double total;
    QString difference;
  } rows[] = {
      {"laps beyond the result", {"30:00", "32:00"}, LapMinutes(60), LapMinutes(62), "-0:02:00"},
      {"laps within the result", {"30:00", "32:00"}, LapMinutes(65), LapMinutes(62), "0:03:00"},
      {"no result", {"30:00", "32:00"}, OrvikClient2::kNoRecordTime, LapMinutes(62), "-1:02:00"},
      {"marks and empty boxes",
       {"?", "X", "", "x", "10:00", "abc"},
       LapMinutes(10),
       LapMinutes(10),
       "0:00:00"},
      {"nothing", {}, OrvikClient2::kNoRecordTime, 0.0, "0:00:00"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const double total = clsLapEntry::Total(row.laps);
    EXPECT_NEAR(total, row.total, Common::CbasGeneral::kOneSecond / 100);
    // Takes the total just computed, not the one in the row, so the two functions are tested as
    // the pair they form.
    EXPECT_EQ(clsLapEntry::Difference(row.recordTime, total), row.difference);
  }
}

// RUNNER_101 on course A (12 controls) has run 1:00:00 and its first five
// laps entered by hand: 3:00, skipped, disqualifying, none, 5:00.
class RunnerLapEditTest : public RunnerEditNetworkTest {
 protected:
  void SetUp() override {
    // Has to come first: the write below needs the connected nodes.
    RunnerEditNetworkTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(RootWrites(
        [](OrvikClient2::clsChangesData& journal) {
          // The result of 60 minutes is what the window sets the laps against.
          journal.AddGotPrimaryTime(kLapRunner, QStringLiteral("OK"), LapMinutes(60), 0,
                                    LapMinutes(11 * 60), 0);
          // Five values for a course with thirteen legs; the boxes beyond them stay empty. In the
          // boxes -1.0 appears as "?", -2.0 as "X" and 0.0 as nothing.
          journal.AddRunnerLapEdit(kLapRunner, {LapMinutes(3), -1.0, -2.0, 0.0, LapMinutes(5)});
        },
        [](const OrvikClient2::clsRunnerData& runner) {
          // Tests the later of the two entries, the laps, which the runner does not have before
          // this write.
          return runner.ManualLapData().has_value();
        },
        kLapRunner));
  }
  frmRunnerLapEdit* Open(DialogHostWindow& host, const QString& id) {
    return TestSupport::NewOpenWindow<frmRunnerLapEdit>(
        [&] { host.Dialog().ShowRunnerLapEditWindow(id, &place, 300, 200); });
  }
  // A null result can mean that no window opened or that the boxes stayed hidden, as happens when
  // the lock is refused.
  frmRunnerLapEdit* EditOnDesk(const QString& id) {
    frmRunnerLapEdit* window = Open(hostB, id);
    if (window == nullptr) return nullptr;
    return WaitFor([&] { return !window->EditArea()->isHidden(); }) ? window : nullptr;
  }
  // Stops at the first hidden box, so the length of the list is the number of legs on offer. The
  // index is tested before the box is asked for, which keeps it below kBoxCount.
  static QStringList Shown(const frmRunnerLapEdit& window) {
    QStringList texts;
    for (int box = 0; box < frmRunnerLapEdit::kBoxCount && !window.Box(box)->isHidden(); ++box)
      texts << window.Box(box)->text();
    return texts;
  }
  // Delivered at once, without the event queue, so the effects can be checked on the next line.
  static void Press(QWidget* widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
  }
  static bool AllClosed() {
    return WaitFor([] { return TestSupport::OpenWindows<frmRunnerLapEdit>().isEmpty(); });
  }
  // Gives course B, which RUNNER_115 runs, `count` controls.
  void GiveCourseBControls(int count) {
    QStringList codes;
    // Gives each control a code of its own: 50 controls get 31 to 80.
    for (int control = 0; control < count; ++control) codes << QString::number(31 + control);
    // The course is found through its runner, so its id need not be known here.
    const QString course = Runner(root, kLongCourseRunner).CourseData()->ObjectId();
    Journal(root).AddCourseControlEdit(course, false, codes, false, QString());
    ASSERT_TRUE(Journal(root).FlashStock());
    // Waits on the desk, where the window will be opened, because the number of boxes follows from
    // the control count that node knows.
    ASSERT_TRUE(WaitFor(
        [&] { return Runner(desk, kLongCourseRunner).CourseData()->ControlCount() == count; }));
  }

  // Static, so the lambdas in SetUp can use it without capturing anything.
  static inline const QString kLapRunner = QStringLiteral("RUNNER_101");
  static inline const QString kLongCourseRunner = QStringLiteral("RUNNER_115");
  QWidget place;
};

// The boxes show the stored laps with their marks; Enter rewrites a typed
// lap, moves on and updates the totals; OK sends the whole set, which both
// nodes then give as the runner's laps.
TEST_F(RunnerLapEditTest, TheBoxesShowTheLapsAndOkSendsTheWholeSet) {
  frmRunnerLapEdit* window = EditOnDesk(kLapRunner);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), GetResourceText("RES_WINDOW_EDIT_LAP"));
  // Twelve controls make thirteen legs, the last one running from control 12 to the finish and
  // labelled "F".
  EXPECT_EQ(Shown(*window),
            (QStringList{"3:00", "?", "X", "", "5:00", "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(window->BoxLabel(0)->text(), QStringLiteral("1"));
  EXPECT_EQ(window->BoxLabel(11)->text(), QStringLiteral("12"));
  EXPECT_EQ(window->BoxLabel(12)->text(), QStringLiteral("F"));
  EXPECT_EQ(window->ResultLabel()->text(), Runner(desk, kLapRunner).ResultToString(0, false));
  // 3:00 and 5:00 make 8 minutes, as the marks and the empty boxes add nothing; 60 less 8 leaves
  // the 52 minutes below.
  EXPECT_EQ(window->TotalLabel()->text(), QStringLiteral("0:08:00"));
  EXPECT_EQ(window->DifferenceLabel()->text(), QStringLiteral("0:52:00"));

  // Needed for the focus checks that follow, as focus is given only within the active window.
  window->activateWindow();
  window->Box(1)->setFocus();
  window->Box(1)->setText(QStringLiteral("130"));
  Press(window->Box(1), Qt::Key_Return);
  EXPECT_EQ(window->Box(1)->text(), QStringLiteral("1:30"));
  EXPECT_TRUE(window->Box(2)->hasFocus());
  // The skipped lap has become 1:30, so the total is 3:00 + 1:30 + 5:00.
  EXPECT_EQ(window->TotalLabel()->text(), QStringLiteral("0:09:30"));
  window->Box(2)->setText(QStringLiteral("12345"));
  Press(window->Box(2), Qt::Key_Return);
  EXPECT_EQ(window->Box(2)->text(), QStringLiteral("1:23:45"));
  // The laps now make 3:00 + 1:30 + 1:23:45 + 5:00 = 1:33:15, which is 33:15 more than the result
  // of one hour.
  EXPECT_EQ(window->DifferenceLabel()->text(), QStringLiteral("-0:33:15"));
  // These two boxes get no Enter, so OK must read the text as it stands; the small "x" still
  // arrives as the mark "X".
  window->Box(2)->setText(QStringLiteral("4:00"));
  window->Box(12)->setText(QStringLiteral("x"));
  window->OkButton()->click();
  EXPECT_EQ(WaitingCommands(), QStringList{"RUNNER_LAP_EDIT"});
  EXPECT_TRUE(AllClosed());
  EXPECT_TRUE(RootFreed(kLapRunner));
  const QStringList laps{"3:00", "1:30", "4:00", "", "5:00", "", "", "", "", "", "", "", "X"};
  // The desk is waited for first; its copy comes back by way of the root, which can then be read
  // directly.
  EXPECT_TRUE(WaitFor([&] { return LapBoxTexts(desk, kLapRunner) == laps; }));
  EXPECT_EQ(LapBoxTexts(root, kLapRunner), laps);
  // Thirteen values, one for each box, though just five were stored before: OK writes the empty
  // laps too.
  EXPECT_EQ(Runner(root, kLapRunner).ManualLapData()->size(), 13);
  EXPECT_TRUE(WaitFor(
      [&] { return LastLogLine(root).startsWith(GetResourceText("RES_CLIENT_LOG_CHANGE_LAP")); }));
}

// OK without a change sends nothing; a box changed and changed back sends
// the full set all the same.
TEST_F(RunnerLapEditTest, OkSendsOnlyAfterAChange) {
  // The second row shows that OK goes by whether a box was touched, not by comparing the laps with
  // those stored.
  const struct {
    const char* name;
    bool changed;
    QStringList commands;
  } rows[] = {
      {"no change", false, {}},
      {"changed and changed back", true, {"RUNNER_LAP_EDIT"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    frmRunnerLapEdit* window = EditOnDesk(kLapRunner);
    ASSERT_NE(window, nullptr);
    if (row.changed) {
      window->Box(0)->setText(QStringLiteral("4:00"));
      // Puts back the text the box opened with, so the laps sent equal the laps stored.
      window->Box(0)->setText(QStringLiteral("3:00"));
    }
    window->OkButton()->click();
    // Checked before any wait, as the queue empties once the root has answered.
    EXPECT_EQ(WaitingCommands(), row.commands);
    EXPECT_TRUE(AllClosed());
    ASSERT_TRUE(RootFreed(kLapRunner));
    // The desk's queue must be empty before the next pass, or a command left in it would be
    // counted there.
    ASSERT_TRUE(WaitFor([&] { return Journal(desk).NetworkWaitList().Entries().isEmpty(); }));
  }
}

// An unreadable lap beeps and keeps the focus in its box; left there, it
// goes out as no lap.
TEST_F(RunnerLapEditTest, AnUnreadableLapBeepsAndCountsAsNoLap) {
  frmRunnerLapEdit* window = EditOnDesk(kLapRunner);
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  // Set up before the key is pressed, so that the one beep expected is counted.
  NetViewsTest::RecordedBeeps beeps;
  window->Box(0)->setFocus();
  window->Box(0)->setText(QStringLiteral("abc"));
  Press(window->Box(0), Qt::Key_Return);
  EXPECT_EQ(beeps.count, 1);
  EXPECT_TRUE(window->Box(0)->hasFocus());
  EXPECT_EQ(window->Box(0)->text(), QStringLiteral("abc"));
  // Of the 8 minutes at the start the 3:00 is gone with the unreadable text, which leaves the 5:00
  // of box 4.
  EXPECT_EQ(window->TotalLabel()->text(), QStringLiteral("0:05:00"));
  // Enter holds the user in the box, but OK does not: it closes the window with the text still
  // unreadable.
  window->OkButton()->click();
  EXPECT_TRUE(AllClosed());
  // The root held 3:00 for this lap, so an empty text shows that the new set has arrived.
  EXPECT_TRUE(WaitFor([&] { return LapBoxTexts(root, kLapRunner).value(0) == QString(); }));
}

// Enter walks the visible boxes in the order of their legs, from the last
// on to OK.
TEST_F(RunnerLapEditTest, EnterMovesFromLegToLegAndOnToOk) {
  frmRunnerLapEdit* window = EditOnDesk(kLapRunner);
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  window->Box(0)->setFocus();
  QList<QWidget*> reached;
  QList<QWidget*> expected;
  // Thirteen presses for thirteen boxes: the first twelve lead from box 0 to box 12 and the last
  // one to OK.
  for (int step = 0; step < 13; ++step) {
    // Goes to whichever widget has the focus, so each step starts where the one before really
    // ended.
    Press(QApplication::focusWidget(), Qt::Key_Return);
    reached << QApplication::focusWidget();
    expected << (step < 12 ? static_cast<QWidget*>(window->Box(step + 1)) : window->OkButton());
  }
  // Comparing the whole walk at the end shows every place reached if one of them is wrong.
  EXPECT_EQ(reached, expected);
  // The walk stops on OK without pressing it, so the lock is given back by closing.
  window->close();
  EXPECT_TRUE(RootFreed(kLapRunner));
}

// A course of 50 controls gives 51 boxes ending in "F"; one of 51 controls
// is refused in words of its own and keeps the lock until the window
// closes.
TEST_F(RunnerLapEditTest, FiftyControlsAreEditedAndFiftyOneRefused) {
  ASSERT_NO_FATAL_FAILURE(GiveCourseBControls(50));
  frmRunnerLapEdit* window = EditOnDesk(kLongCourseRunner);
  ASSERT_NE(window, nullptr);
  // One box for each of the 50 controls and one for the finish, with indexes 0 to 50.
  EXPECT_EQ(Shown(*window).size(), 51);
  EXPECT_EQ(window->BoxLabel(49)->text(), QStringLiteral("50"));
  EXPECT_EQ(window->BoxLabel(50)->text(), QStringLiteral("F"));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerLapEdit-editing-50")));
  window->close();
  // The runner must be free again, as the second half asks for the same lock.
  ASSERT_TRUE(RootFreed(kLongCourseRunner));

  ASSERT_NO_FATAL_FAILURE(GiveCourseBControls(51));
  frmRunnerLapEdit* refused = Open(hostB, kLongCourseRunner);
  ASSERT_NE(refused, nullptr);
  // Unlike the other refusals, this text is compared with a fixed string and not with a resource.
  EXPECT_TRUE(
      WaitFor([&] { return refused->WaitLabel()->text() == QStringLiteral("Too many controls"); }));
  EXPECT_TRUE(refused->EditArea()->isHidden());
  // Read from the root, so it shows that the lock was really granted and the refusal came from the
  // number of controls.
  EXPECT_TRUE(
      root.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(kLongCourseRunner));
  refused->close();
  EXPECT_TRUE(RootFreed(kLongCourseRunner));
}

// While the desk edits, the root's window is refused; Cancel, the close box
// and a disconnection each give the lock back without sending.
TEST_F(RunnerLapEditTest, TheLockRefusesTheOtherNodeAndEveryWayOutFreesIt) {
  frmRunnerLapEdit* deskEdit = EditOnDesk(kLapRunner);
  ASSERT_NE(deskEdit, nullptr);
  // Must be opened while the desk is editing, since the desk's lock is what refuses it.
  frmRunnerLapEdit* rootEdit = Open(hostA, kLapRunner);
  ASSERT_NE(rootEdit, nullptr);
  EXPECT_TRUE(WaitFor(
      [&] { return rootEdit->WaitLabel()->text() == GetResourceText("RES_WINDOW_LOCK_FAILED"); }));
  EXPECT_TRUE(SaveWindowScreenshot(*rootEdit, QStringLiteral("frmRunnerLapEdit-refused")));
  // Closed before AllClosed is asked, which would otherwise wait for this window as well.
  rootEdit->close();
  // A change that must be lost: an untouched window would send nothing on OK either, and so would
  // prove little.
  deskEdit->Box(0)->setText(QStringLiteral("9:00"));
  deskEdit->CancelButton()->click();
  EXPECT_TRUE(AllClosed());
  ASSERT_TRUE(RootFreed(kLapRunner));

  frmRunnerLapEdit* window = EditOnDesk(kLapRunner);
  ASSERT_NE(window, nullptr);
  window->Box(0)->setText(QStringLiteral("9:00"));
  desk.clientSystem.Disconnect();
  EXPECT_TRUE(AllClosed());
  EXPECT_TRUE(RootFreed(kLapRunner));
  EXPECT_TRUE(WaitingCommands().isEmpty());
  // The lap from SetUp is still there, so neither 9:00 reached the root.
  EXPECT_EQ(LapBoxTexts(root, kLapRunner).value(0), QStringLiteral("3:00"));
}

// Pictures of the window waiting for its lock and offline.
TEST_F(RunnerLapEditTest, Screenshots) {
  auto* window = qobject_cast<frmRunnerLapEdit*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmRunnerLapEdit"), nullptr));
  ASSERT_NE(window, nullptr);
  QPointer<frmRunnerLapEdit> guard = window;
  // The launcher is not used here, so the program and the runner are handed over by the test,
  // before the window is shown.
  window->DataSet(&desk.clientSystem, kLapRunner);
  window->show();
  // Must come before the wait, after which the boxes have replaced the waiting text.
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerLapEdit-waiting")));
  ASSERT_TRUE(WaitFor([&] { return !window->EditArea()->isHidden(); }));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerLapEdit-editing")));
  window->close();
  ASSERT_TRUE(RootFreed(kLapRunner));
  // Done once the lock is back, so the last window finds no connection at all.
  desk.clientSystem.Disconnect();
  frmRunnerLapEdit* offline = Open(hostB, kLapRunner);
  ASSERT_NE(offline, nullptr);
  // Read without waiting: the window shows this text as soon as it has opened.
  EXPECT_EQ(offline->WaitLabel()->text(), GetResourceText("RES_WINDOW_OFFLINE"));
  EXPECT_TRUE(SaveWindowScreenshot(*offline, QStringLiteral("frmRunnerLapEdit-offline")));
  offline->close();
}

}  // namespace
}  // namespace OrvikClientCtrl2
