/*
 * Checks the desk's window for a runner's time at an intermediate point: how typed text is read,
 * what is sent, and when an edit is refused. The root first records a time where one is needed,
 * and the test goes on only when the desk has it. Then the window is opened, its box filled and OK
 * clicked, and the records, the closing window, the freed lock, the stored times and the log are
 * checked in that order. OpenOnDesk accepts exactly one open window, so each one must be gone
 * before the next is opened.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "client/entities/clsInterPointData.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionResources.h"
#include "controls/edit/RunnerEditNetwork.h"
#include "controls/edit/frmRunnerIntermediateEdit.h"
#include "controls/shell/ControlFactory.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::WaitFor;

// The ids carry the prefix POINT_, while the window shows the bare name, such as Radio 1.
const QString kRadio1 = QStringLiteral("POINT_Radio 1");
const QString kRadio2 = QStringLiteral("POINT_Radio 2");
const QString kInterRecord = QStringLiteral("RUNNER_INTERMEDIATE");

// One OK of the window: the time the runner held at the point before (empty
// for none), the text typed, what the desk sends and what both nodes then
// hold.
struct InterEditRow {
  const char* name;
  QString point;
  QString stored;
  QString typed;
  QStringList commands;
  QString held;
};

// The sample event's two intermediate points, "Radio 1" and "Radio 2".
class RunnerIntermediateEditTest : public RunnerEditNetworkTest {
 protected:
  // The index is taken from the root and used for the desk's runners too, so both nodes must have
  // the points in the same order. The point has to exist, since the result is used unchecked.
  int PointIndex(const QString& point) {
    return Main(root).IntermediatePointData(point)->PointIndex();
  }
  QString Held(NetViewsTest::Program& node, const QString& id, const QString& point) {
    return Runner(node, id).IntermediateTimeToString(PointIndex(point));
  }
  // The root records the time (h:nn:ss) at the point, seen on the desk.
  void Pass(const QString& id, const QString& point, const QString& time) {
    const double value = Common::CbasGeneral::TextToTime(time, false, true, 0.0);
    RootWrites([&](OrvikClient2::clsChangesData& j) { j.AddGotIntermediateTime(id, point, value); },
               [&](const OrvikClient2::clsRunnerData& r) {
                 // An exact comparison of doubles: the value has to come back from the record just
                 // as it was written, or the wait fails.
                 return r.IntermediateTime(PointIndex(point)) == value;
               },
               id);
  }
  // The desk's window for the runner at the point, opened by its launcher
  // and editing.
  frmRunnerIntermediateEdit* OpenOnDesk(const QString& id, const QString& point) {
    hostB.Dialog().ShowRunnerIntermediateEditWindow(id, point, &place, 0, 0);
    const QList<frmRunnerIntermediateEdit*> open =
        TestSupport::OpenWindows<frmRunnerIntermediateEdit>();
    // A window left over from an earlier step would make it unclear which one was just opened, so
    // any count but one gives nullptr.
    if (open.size() != 1) return nullptr;
    frmRunnerIntermediateEdit* window = open.first();
    return WaitFor([&] { return !window->EditArea()->isHidden(); }) ? window : nullptr;
  }
  static bool AllClosed() {
    return WaitFor([] { return TestSupport::OpenWindows<frmRunnerIntermediateEdit>().isEmpty(); });
  }

  // Handed to the launcher with each window it opens; the tests never show it.
  QWidget place;
};

// Bare digits count from the seconds; an emptied box clears the time and
// the log line shows the old time and no new one.
TEST_F(RunnerIntermediateEditTest, OkWritesAChangedTime) {
  // Digits are split in pairs from the right: 12345 gives 45 seconds, 23 minutes and 1 hour, and
  // 1234 gives 34 seconds and 12 minutes. With one colon the parts are minutes and seconds, so
  // 10:15 becomes 0:10:15 and not a quarter past ten.
  const InterEditRow rows[] = {
      {"unchanged", kRadio1, "10:20:30", "10:20:30", {}, "10:20:30"},
      {"emptied", kRadio1, "10:20:30", "", {kInterRecord}, ""},
      {"five digits", kRadio2, "", "12345", {kInterRecord}, "1:23:45"},
      {"four digits", kRadio2, "", "1234", {kInterRecord}, "0:12:34"},
      {"one colon", kRadio1, "", "10:15", {kInterRecord}, "0:10:15"},
      {"a full time", kRadio2, "9:00:00", "10:15:00", {kInterRecord}, "10:15:00"},
      {"empty and no time before", kRadio1, "", "", {}, ""},
  };
  // The seven rows take RUNNER_110 to RUNNER_116, so a time left by one row is never the stored
  // time of another.
  int number = 110;
  for (const InterEditRow& row : rows) {
    SCOPED_TRACE(row.name);
    const QString id = QStringLiteral("RUNNER_%1").arg(number++);
    if (!row.stored.isEmpty()) {
      ASSERT_NO_FATAL_FAILURE(Pass(id, row.point, row.stored));
    }
    frmRunnerIntermediateEdit* window = OpenOnDesk(id, row.point);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->TimeBox()->text(), row.stored);
    const int logLines = LogLines(root);
    window->TimeBox()->setText(row.typed);
    window->OkButton()->click();
    EXPECT_EQ(WaitingCommands(), row.commands);
    EXPECT_TRUE(AllClosed());
    ASSERT_TRUE(RootFreed(id));
    // The two times below are read without waiting, so the desk must first have seen its record
    // come back from the root.
    ASSERT_TRUE(WaitFor([&] { return Journal(desk).NetworkWaitList().Entries().isEmpty(); }));
    EXPECT_EQ(Held(root, id, row.point), row.held);
    EXPECT_EQ(Held(desk, id, row.point), row.held);
    const bool written = !row.commands.isEmpty();
    // For a row that writes nothing the count is right at once, so this waits only where a line is
    // due.
    EXPECT_TRUE(WaitFor([&] { return LogLines(root) == logLines + (written ? 1 : 0); }));
    if (written) {
      const QString line = LastLogLine(root).trimmed();
      EXPECT_TRUE(line.startsWith(GetResourceText("RES_CLIENT_LOG_CHANGE_INTERMEDIATE_TIME")))
          << line.toStdString();
      // Trimming covers the one-sided cases: an emptied 10:20:30 ends in the old time and the
      // arrow, a first time begins with the arrow. The line was trimmed as well, so the ends can
      // meet.
      const QString change =
          (row.stored + QLatin1Char(' ') + GetResourceText("RES_CLIENT_RIGHT_ARROW") +
           QLatin1Char(' ') + row.held)
              .trimmed();
      EXPECT_TRUE(line.endsWith(change)) << line.toStdString();
    }
  }
}

// A text that is no time (and not empty) beeps, keeps the focus and the
// lock, and leaves the stored time alone.
TEST_F(RunnerIntermediateEditTest, ATextThatIsNoTimeIsRefused) {
  const QString id = QStringLiteral("RUNNER_120");
  ASSERT_NO_FATAL_FAILURE(Pass(id, kRadio2, QStringLiteral("10:20:30")));
  frmRunnerIntermediateEdit* window = OpenOnDesk(id, kRadio2);
  ASSERT_NE(window, nullptr);
  // A widget reports the focus only while its window is the active one, which the check on the
  // time box needs.
  window->activateWindow();
  for (const char* typed : {"1:2x:00", "abc", "12:3o"}) {
    SCOPED_TRACE(typed);
    // A new recorder for each text, so the count of one belongs to that text alone.
    NetViewsTest::RecordedBeeps beeps;
    window->TimeBox()->setText(QString::fromLatin1(typed));
    // click() does not move the focus, so it is put on OK by hand; finding it in the box
    // afterwards shows that the refusal moved it back.
    window->OkButton()->setFocus();
    window->OkButton()->click();
    EXPECT_EQ(beeps.count, 1);
    EXPECT_TRUE(window->TimeBox()->hasFocus());
    EXPECT_FALSE(window->EditArea()->isHidden());
    EXPECT_TRUE(WaitingCommands().isEmpty());
  }
  EXPECT_TRUE(root.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(id));
  window->close();
  EXPECT_TRUE(RootFreed(id));
  EXPECT_EQ(Held(root, id, kRadio2), QStringLiteral("10:20:30"));
  EXPECT_EQ(Held(desk, id, kRadio2), QStringLiteral("10:20:30"));
}

// The window shows the runner and the point; a point that is gone refuses
// the edit.
TEST_F(RunnerIntermediateEditTest, ItShowsTheRunnerAndThePoint) {
  const QString id = QStringLiteral("RUNNER_121");
  ASSERT_NO_FATAL_FAILURE(Pass(id, kRadio1, QStringLiteral("10:31:02")));
  // The control factory makes this window by its class name, without the launcher, so the test
  // itself has to pass the data and show it.
  auto* window = qobject_cast<frmRunnerIntermediateEdit*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmRunnerIntermediateEdit"), nullptr));
  ASSERT_NE(window, nullptr);
  QPointer<frmRunnerIntermediateEdit> guard = window;
  window->DataSet(&desk.clientSystem, id, kRadio1);
  window->show();
  ASSERT_TRUE(WaitFor([&] { return !window->EditArea()->isHidden(); }));
  EXPECT_EQ(window->windowTitle(), GetResourceText("RES_WINDOW_INTERMEDIATE_EDIT"));
  EXPECT_EQ(window->NameLabel()->text(), Runner(desk, id).RunnerName1());
  EXPECT_EQ(window->PointLabel()->text(), QStringLiteral("Radio 1"));
  EXPECT_EQ(window->TimeBox()->text(), QStringLiteral("10:31:02"));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerIntermediateEdit")));
  window->close();
  // The second half counts the open windows and expects one, so this one must really be deleted
  // first.
  EXPECT_TRUE(WaitFor([&] { return guard.isNull(); }));
  EXPECT_TRUE(RootFreed(id));

  hostB.Dialog().ShowRunnerIntermediateEditWindow(id, QStringLiteral("POINT_Radio 9"), &place, 0,
                                                  0);
  const QList<frmRunnerIntermediateEdit*> open =
      TestSupport::OpenWindows<frmRunnerIntermediateEdit>();
  ASSERT_EQ(open.size(), 1);
  // The lock on the runner was just seen free, so it is the unknown point that refuses the edit.
  // The window still opens and tells of it in its wait label.
  EXPECT_TRUE(WaitFor([&] {
    return open.first()->WaitLabel()->text() == GetResourceText("RES_WINDOW_LOCK_FAILED");
  }));
  EXPECT_TRUE(open.first()->EditArea()->isHidden());
  open.first()->close();
  EXPECT_TRUE(AllClosed());
  EXPECT_TRUE(RootFreed(id));
}

}  // namespace
}  // namespace OrvikClientCtrl2
