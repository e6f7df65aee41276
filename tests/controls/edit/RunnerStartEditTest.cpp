#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "common/basCommonFunctionResources.h"
#include "controls/edit/RunnerEditNetwork.h"
#include "controls/edit/ctlRunnerStartEdit.h"
#include "controls/edit/frmRunnerStartEdit.h"
#include "controls/shell/ControlFactory.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::WaitFor;

constexpr double kStartSecond = 1.0 / 86400.0;

// The sample event's runners start from 10:00:00 (RUNNER_101) every four
// minutes, without fractions of a second.
class RunnerStartEditTest : public RunnerEditNetworkTest {
 protected:
  // The desk's window for the runner, opened by its launcher and editing.
  frmRunnerStartEdit* OpenOnDesk(const QString& id) {
    hostB.Dialog().ShowRunnerStartEditWindow(id, &place, 0, 0);
    const QList<frmRunnerStartEdit*> open = TestSupport::OpenWindows<frmRunnerStartEdit>();
    if (open.size() != 1) return nullptr;
    frmRunnerStartEdit* window = open.first();
    return WaitFor([&] { return !window->StartEdit()->EditArea()->isHidden(); }) ? window : nullptr;
  }
  static bool AllClosed() {
    return WaitFor([] { return TestSupport::OpenWindows<frmRunnerStartEdit>().isEmpty(); });
  }

  QWidget place;
};

// The desk edits under the lock, the root's window for the same runner is
// refused meanwhile, and the root shows the new start once replayed.
TEST_F(RunnerStartEditTest, TheWindowWritesUnderTheLockThatRefusesTheOtherNode) {
  const QString id = QStringLiteral("RUNNER_104");
  hostB.Dialog().ShowRunnerStartEditWindow(id, &place, 1500, 750);
  const QList<frmRunnerStartEdit*> open = TestSupport::OpenWindows<frmRunnerStartEdit>();
  ASSERT_EQ(open.size(), 1);
  frmRunnerStartEdit& deskEdit = *open.first();
  ctlRunnerStartEdit& panel = *deskEdit.StartEdit();
  EXPECT_EQ(deskEdit.windowTitle(), GetResourceText("RES_WINDOW_CHANGE_START"));
  EXPECT_EQ(panel.WaitLabel()->text(), GetResourceText("RES_WINDOW_LOCKING"));
  EXPECT_TRUE(panel.SecondCancelButton()->isHidden());
  ASSERT_TRUE(WaitFor([&] { return !panel.EditArea()->isHidden(); }));
  EXPECT_EQ(panel.NameLabel()->text(), Runner(desk, id).RunnerName1());
  EXPECT_EQ(panel.StartInput()->text(), QStringLiteral("10:12:00"));
  EXPECT_TRUE(panel.StartInput()->hasFocus());
  // The whole text is selected just after the focus arrives.
  EXPECT_TRUE(WaitFor(
      [&] { return panel.StartInput()->selectedText() == panel.StartInput()->text(); }));

  hostA.Dialog().ShowRunnerStartEditWindow(id, &place, 0, 0);
  const QList<frmRunnerStartEdit*> both = TestSupport::OpenWindows<frmRunnerStartEdit>();
  ASSERT_EQ(both.size(), 2);
  frmRunnerStartEdit& rootEdit = *(both.first() == &deskEdit ? both.last() : both.first());
  EXPECT_TRUE(WaitFor([&] {
    return rootEdit.StartEdit()->WaitLabel()->text() == GetResourceText("RES_WINDOW_LOCK_FAILED");
  }));
  EXPECT_TRUE(rootEdit.StartEdit()->EditArea()->isHidden());
  rootEdit.close();

  panel.StartInput()->setText(QStringLiteral("11:00:30"));
  panel.OkButton()->click();
  EXPECT_EQ(WaitingCommands(), QStringList{"RUNNER_START_LIST_START_TIME_EDIT"});
  EXPECT_TRUE(AllClosed());
  EXPECT_TRUE(WaitFor([&] {
    return std::abs(Runner(root, id).StartListStartTime() - 39630 * kStartSecond) < 1e-9;
  }));
  EXPECT_TRUE(RootFreed(id));
}

// What OK writes for what was typed; each row edits a runner of its own.
TEST_F(RunnerStartEditTest, OkWritesTheTypedStart) {
  const QString record = QStringLiteral("RUNNER_START_LIST_START_TIME_EDIT");
  const struct {
    const char* name;
    QString typed;
    // The box once OK normalised it.
    QString shown;
    QStringList commands;
    double start;
    int milliSec;
    // The log line's end: its new time, the arrow alone for none; no line
    // for none.
    std::optional<QString> logEnd;
  } rows[] = {
      {"digits of a time of day", "930", "9:30:00", {record}, 34200 * kStartSecond, 0, "9:30:00"},
      {"full-width digits",
       QStringLiteral("\uFF11\uFF11\uFF10\uFF10"),
       "11:00:00",
       {record},
       39600 * kStartSecond,
       0,
       "11:00:00"},
      {"emptied", "", "", {record}, 10.0, 0, GetResourceText("RES_CLIENT_RIGHT_ARROW")},
      {"the milliseconds alone", "START.5", "START.5", {record}, -1, 500, std::nullopt},
      {"unchanged", "START", "START", {}, -1, 0, std::nullopt},
  };
  int number = 110;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const QString id = QStringLiteral("RUNNER_%1").arg(number++);
    const double before = Runner(desk, id).StartListStartTime();
    frmRunnerStartEdit* window = OpenOnDesk(id);
    ASSERT_NE(window, nullptr);
    ctlRunnerStartEdit& panel = *window->StartEdit();
    const QString stored = panel.StartInput()->text();
    const auto typed = [&](QString text) { return text.replace(QLatin1String("START"), stored); };
    const int logLines = LogLines(root);
    // The box as OK leaves it, seen before the window goes.
    QString shown;
    QObject::connect(panel.StartInput(), &QLineEdit::textChanged,
                     [&](const QString& text) { shown = text; });
    shown = panel.StartInput()->text();
    panel.StartInput()->setText(typed(row.typed));
    panel.OkButton()->click();
    EXPECT_EQ(shown, typed(row.shown));
    EXPECT_EQ(WaitingCommands(), row.commands);
    EXPECT_TRUE(AllClosed());
    ASSERT_TRUE(RootFreed(id));
    ASSERT_TRUE(WaitFor([&] { return Journal(desk).NetworkWaitList().Entries().isEmpty(); }));
    EXPECT_NEAR(Runner(root, id).StartListStartTime(), row.start < 0 ? before : row.start, 1e-9);
    EXPECT_EQ(Runner(root, id).StartListStartMilliSec(), row.milliSec);
    const int written = row.logEnd ? 1 : 0;
    EXPECT_TRUE(WaitFor([&] { return LogLines(root) == logLines + written; }));
    if (row.logEnd) {
      const QString line = LastLogLine(root);
      EXPECT_TRUE(line.startsWith(GetResourceText("RES_CLIENT_LOG_CHANGE_START")))
          << line.toStdString();
      EXPECT_TRUE(line.trimmed().endsWith(*row.logEnd)) << line.toStdString();
    }
  }
}

// A text that reads as no time beeps and keeps the edit open under its lock,
// by OK and by Enter; Enter on a time moves on to OK and presses nothing.
TEST_F(RunnerStartEditTest, AnUnreadableTimeBeepsAndKeepsTheLock) {
  const QString id = QStringLiteral("RUNNER_120");
  frmRunnerStartEdit* window = OpenOnDesk(id);
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  ctlRunnerStartEdit& panel = *window->StartEdit();
  const auto enter = [&] {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(panel.StartInput(), &press);
  };
  NetViewsTest::RecordedBeeps beeps;
  panel.StartInput()->setText(QStringLiteral("abc"));
  panel.OkButton()->click();
  EXPECT_EQ(beeps.count, 1);
  enter();
  EXPECT_EQ(beeps.count, 2);
  EXPECT_TRUE(panel.StartInput()->hasFocus());
  EXPECT_FALSE(panel.EditArea()->isHidden());
  EXPECT_TRUE(WaitingCommands().isEmpty());
  EXPECT_TRUE(root.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(id));

  panel.StartInput()->setText(QStringLiteral("1015"));
  enter();
  EXPECT_EQ(panel.StartInput()->text(), QStringLiteral("10:15:00"));
  EXPECT_TRUE(panel.OkButton()->hasFocus());
  EXPECT_EQ(beeps.count, 2);
  EXPECT_FALSE(panel.EditArea()->isHidden());
  panel.OkButton()->click();
  EXPECT_TRUE(AllClosed());
  EXPECT_TRUE(WaitFor([&] {
    return std::abs(Runner(root, id).StartListStartTime() - 36900 * kStartSecond) < 1e-9;
  }));
}

// Cancel, the close box and a disconnection each unload the window and
// give the lock back.
TEST_F(RunnerStartEditTest, EveryWayOutGivesTheLockBack) {
  const QString id = QStringLiteral("RUNNER_109");
  for (const char* way : {"Cancel", "the close box"}) {
    SCOPED_TRACE(way);
    frmRunnerStartEdit* window = OpenOnDesk(id);
    ASSERT_NE(window, nullptr);
    if (QLatin1String(way) == QLatin1String("Cancel"))
      window->StartEdit()->CancelButton()->click();
    else
      window->close();
    EXPECT_TRUE(AllClosed());
    ASSERT_TRUE(RootFreed(id));
  }
  ASSERT_NE(OpenOnDesk(id), nullptr);
  desk.clientSystem.Disconnect();
  EXPECT_TRUE(AllClosed());
  EXPECT_TRUE(RootFreed(id));
}

// Pictures of the window waiting for its lock and editing; the panel is
// also made by its name.
TEST_F(RunnerStartEditTest, Screenshots) {
  QWidget host;
  EXPECT_NE(qobject_cast<ctlRunnerStartEdit*>(
                ControlFactory::Create(QStringLiteral("OrvikControl2.ctlRunnerStartEdit"), &host)),
            nullptr);
  auto* window = qobject_cast<frmRunnerStartEdit*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmRunnerStartEdit"), nullptr));
  ASSERT_NE(window, nullptr);
  QPointer<frmRunnerStartEdit> guard = window;
  window->DataSet(&desk.clientSystem, QStringLiteral("RUNNER_121"));
  window->show();
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerStartEdit-waiting")));
  ASSERT_TRUE(WaitFor([&] { return !window->StartEdit()->EditArea()->isHidden(); }));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerStartEdit-editing")));
  window->close();
  EXPECT_TRUE(WaitFor([&] { return guard.isNull(); }));
}

}  // namespace
}  // namespace OrvikClientCtrl2
