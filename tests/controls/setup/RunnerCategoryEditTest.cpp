/*
 * Runs the category edit window in two connected programs, the root, which grants the locks, and
 * the desk, and checks what reaches the data of both. A typical test opens the window on the desk,
 * waits for the lock to uncover the boxes, types, leaves by OK or another way, and then waits
 * until the root has freed the runner. Tests use runners of their own, so a list or lock left by
 * one cannot colour the next. Network answers arrive only while a wait helper runs, so values read
 * straight after a click show the state before the root has answered.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <map>

#include "common/basCommonFunctionResources.h"
#include "controls/edit/RunnerEditNetwork.h"
#include "controls/setup/frmRunnerCategoryEdit.h"
#include "controls/shell/ControlFactory.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::WaitFor;

// One name more than the six boxes a runner with two categories gets. The window then grows to
// eight boxes, seven filled and one empty for a further name.
const QStringList kSevenCategories{"Junior", "Senior", "Veteran", "Local",
                                   "Club",   "Women",  "Elite"};

class RunnerCategoryEditTest : public RunnerEditNetworkTest {
 protected:
  // The root gives the runner its categories; the desk sees them.
  void GiveCategories(const QString& id, const QStringList& names) {
    // The whole list is compared, so order and repeated names count as well as the number of
    // categories.
    RootWrites(
        [&](OrvikClient2::clsChangesData& journal) { journal.AddRunnerCategoryEdit(id, names); },
        [&](const OrvikClient2::clsRunnerData& runner) { return Categories(runner) == names; }, id);
  }
  static QStringList Categories(const OrvikClient2::clsRunnerData& runner) {
    QStringList names;
    // Places in the runner's data count from 1 up to and including the count, while the window's
    // boxes count from 0.
    for (int place = 1; place <= runner.CategoryDataCount(); ++place)
      names << runner.CategoryName(place);
    return names;
  }
  // The window of a node for the runner, opened by its launcher.
  frmRunnerCategoryEdit* Open(DialogHostWindow& host, const QString& id) {
    return TestSupport::NewOpenWindow<frmRunnerCategoryEdit>(
        [&] { host.Dialog().ShowRunnerCategoryEditWindow(id, &place, 300, 200); });
  }
  // Gives null both when no window opened and when the edit area never appeared, so callers assert
  // on the result before they touch a box. The edit area stays hidden until the lock is held.
  frmRunnerCategoryEdit* EditOnDesk(const QString& id) {
    frmRunnerCategoryEdit* window = Open(hostB, id);
    if (window == nullptr) return nullptr;
    return WaitFor([&] { return !window->EditArea()->isHidden(); }) ? window : nullptr;
  }
  // Empty boxes are included, so the result also tells how many boxes there are, unlike
  // Categories, which lists stored names.
  static QStringList Shown(const frmRunnerCategoryEdit& window) {
    QStringList texts;
    for (int box = 0; box < window.BoxCount(); ++box) texts << window.Box(box)->currentText();
    return texts;
  }
  // Looks at the windows of both nodes, since they live in one process. A test that also opened
  // one on the root has to close that one first.
  static bool AllClosed() {
    return WaitFor([] { return TestSupport::OpenWindows<frmRunnerCategoryEdit>().isEmpty(); });
  }

  // Handed by address to the launcher, so it is a member that outlives each call of Open.
  QWidget place;
};

// What the boxes show and what OK leaves on both nodes; a runner with seven
// categories keeps the seventh when OK is pressed without a change.
TEST_F(RunnerCategoryEditTest, OkReplacesTheListByWhatTheBoxesHold) {
  // Each row starts from a held list, types into some boxes and presses OK.
  const struct {
    const char* name;
    QStringList held;
    // Left empty where the row does not check the boxes before typing.
    QStringList shown;
    // Box index, from 0, to the text put there; boxes not named keep what they hold.
    std::map<int, QString> typed;
    // Empty boxes drop out and the rest close up: with "Junior" and "Local" held and box 0
    // emptied, "Local" alone is sent and takes place 1. Blanks around a name are cut, and a
    // repeated name stays twice.
    QStringList sent;
  } rows[] = {
      {"two categories, unchanged",
       {"Junior", "Local"},
       {"Junior", "Local", "", "", "", ""},
       {},
       {"Junior", "Local"}},
      {"the first emptied", {"Junior", "Local"}, {}, {{0, ""}}, {"Local"}},
      {"a new name typed with blanks",
       {"Junior"},
       {},
       {{3, "  Night Owls  "}},
       {"Junior", "Night Owls"}},
      {"every box emptied", {"Junior", "Local"}, {}, {{0, ""}, {1, ""}}, {}},
      {"a repeated name is kept", {"Junior"}, {}, {{1, "Junior"}}, {"Junior", "Junior"}},
      {"seven categories, unchanged",
       kSevenCategories,
       kSevenCategories + QStringList{""},
       {},
       kSevenCategories},
      {"seven categories and an eighth typed",
       kSevenCategories,
       {},
       {{7, "Sprint"}},
       kSevenCategories + QStringList{"Sprint"}},
  };
  // The seven rows use RUNNER_110 to RUNNER_116, one each, so no row starts from the list an
  // earlier one sent.
  int number = 110;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const QString id = QStringLiteral("RUNNER_%1").arg(number++);
    // A failed assertion inside a helper leaves just the helper; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(GiveCategories(id, row.held));
    frmRunnerCategoryEdit* window = EditOnDesk(id);
    ASSERT_NE(window, nullptr);
    if (!row.shown.isEmpty()) {
      EXPECT_EQ(Shown(*window), row.shown);
    }
    // Box 7, used by the last row, exists because seven held names give eight boxes.
    for (const auto& [box, text] : row.typed) window->Box(box)->setEditText(text);
    QPointer<frmRunnerCategoryEdit> guard = window;
    window->OkButton()->click();
    // Read before any waiting, while the command still stands in the queue. The unchanged rows
    // expect it too: OK sends the list whether or not it was edited.
    EXPECT_EQ(WaitingCommands(), QStringList{"RUNNER_CATEGORY_EDIT"});
    EXPECT_TRUE(AllClosed());
    ASSERT_TRUE(RootFreed(id));
    // The desk gets its own change back from the root, so once the desk shows the list the root
    // can be read without waiting.
    EXPECT_TRUE(WaitFor([&] { return Categories(Runner(desk, id)) == row.sent; }));
    EXPECT_EQ(Categories(Runner(root, id)), row.sent);
  }
}

// OK hides the boxes and keeps the window until the root has freed the
// runner; the log line of the change reaches the root.
TEST_F(RunnerCategoryEditTest, OkClosesTheWindowOnTheUnlockAnswer) {
  const QString id = QStringLiteral("RUNNER_104");
  // Counted before the edit, so the later check asks for exactly one new line.
  const int logLines = LogLines(root);
  frmRunnerCategoryEdit* window = EditOnDesk(id);
  ASSERT_NE(window, nullptr);
  // Turns null when the window is destroyed, which tells a closed window from one that is merely
  // hidden.
  QPointer<frmRunnerCategoryEdit> guard = window;
  window->Box(0)->setEditText(QStringLiteral("Junior"));
  window->OkButton()->click();
  // Has to end the test on failure, because the next lines use the window.
  ASSERT_FALSE(guard.isNull());
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->EditArea()->isHidden());
  // Events are handled during this wait, so the root's answer can arrive and close the window.
  EXPECT_TRUE(WaitFor([&] { return guard.isNull(); }));
  EXPECT_TRUE(RootFreed(id));
  EXPECT_TRUE(WaitFor([&] { return LogLines(root) == logLines + 1; }));
  EXPECT_TRUE(LastLogLine(root).startsWith(GetResourceText("RES_CLIENT_LOG_CHANGE_CATEGORY")));
}

// A name the record builders refuse beeps and keeps its box focused under
// the lock; nothing is stocked.
TEST_F(RunnerCategoryEditTest, ANameThatCouldSplitTheRecordIsRefused) {
  const QString id = QStringLiteral("RUNNER_105");
  frmRunnerCategoryEdit* window = EditOnDesk(id);
  ASSERT_NE(window, nullptr);
  // A box can have the keyboard focus only in the active window.
  window->activateWindow();
  NetViewsTest::RecordedBeeps beeps;
  for (const QString& name : {QStringLiteral("A/ov2wd/B"), QStringLiteral("Club,/ov2ld")}) {
    SCOPED_TRACE(name.toStdString());
    window->Box(2)->setEditText(name);
    // Puts the focus elsewhere first, so finding it in box 2 afterwards proves that the refusal
    // moved it there.
    window->Box(0)->setFocus();
    // The counter runs on over both names, so each pass compares with its own start.
    const int before = beeps.count;
    window->OkButton()->click();
    EXPECT_EQ(beeps.count, before + 1);
    EXPECT_TRUE(WaitFor([&] { return window->Box(2)->hasFocus(); }));
    EXPECT_FALSE(window->EditArea()->isHidden());
  }
  EXPECT_TRUE(WaitingCommands().isEmpty());
  EXPECT_TRUE(root.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(id));
  // Only the mended list goes out: nothing of the refused tries was kept.
  window->Box(2)->setEditText(QStringLiteral("Fine"));
  // Boxes 0 and 1 are empty, so the name in box 2 goes out as a list of one.
  window->OkButton()->click();
  EXPECT_EQ(WaitingCommands(), QStringList{"RUNNER_CATEGORY_EDIT"});
  EXPECT_TRUE(AllClosed());
  EXPECT_TRUE(WaitFor([&] { return Categories(Runner(root, id)) == QStringList{"Fine"}; }));
}

// While the desk edits, the root's window is refused; Escape, Cancel and
// the close box each give the lock back; a disconnection closes the window
// without sending.
TEST_F(RunnerCategoryEditTest, TheLockRefusesTheOtherNodeAndEveryWayOutFreesIt) {
  const QString id = QStringLiteral("RUNNER_106");
  frmRunnerCategoryEdit* deskEdit = EditOnDesk(id);
  ASSERT_NE(deskEdit, nullptr);
  EXPECT_EQ(deskEdit->windowTitle(), GetResourceText("RES_WINDOW_TITLE_EDIT_CATEGORY"));
  EXPECT_TRUE(deskEdit->OkButton()->isDefault());
  // Asks for the same runner while the desk still holds its lock.
  frmRunnerCategoryEdit* rootEdit = Open(hostA, id);
  ASSERT_NE(rootEdit, nullptr);
  EXPECT_TRUE(WaitFor(
      [&] { return rootEdit->WaitLabel()->text() == GetResourceText("RES_WINDOW_LOCK_FAILED"); }));
  EXPECT_TRUE(rootEdit->EditArea()->isHidden());
  rootEdit->close();

  const struct {
    const char* name;
    std::function<void(frmRunnerCategoryEdit&)> leave;
  } ways[] = {
      {"Escape",
       [](frmRunnerCategoryEdit& w) {
         // Sent to a box and not to the window, as when a user presses the key while typing; it
         // has to get from there to the window.
         QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(w.Box(0), &press);
       }},
      {"Cancel", [](frmRunnerCategoryEdit& w) { w.CancelButton()->click(); }},
      {"the close box", [](frmRunnerCategoryEdit& w) { w.close(); }},
  };
  // Gives back the first lock, which the check at the top of the loop's first pass waits for.
  deskEdit->close();
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    ASSERT_TRUE(RootFreed(id));
    frmRunnerCategoryEdit* window = EditOnDesk(id);
    ASSERT_NE(window, nullptr);
    // An edit that must be lost: if any way out sent it, the count at the end of the test would
    // not be 0.
    window->Box(0)->setEditText(QStringLiteral("Unsent"));
    way.leave(*window);
    EXPECT_TRUE(AllClosed());
    EXPECT_TRUE(RootFreed(id));
  }
  frmRunnerCategoryEdit* window = EditOnDesk(id);
  ASSERT_NE(window, nullptr);
  window->Box(0)->setEditText(QStringLiteral("Unsent"));
  desk.clientSystem.Disconnect();
  EXPECT_TRUE(AllClosed());
  EXPECT_TRUE(RootFreed(id));
  // This runner starts without categories, so a single "Unsent" getting through from any of the
  // four edits would show here.
  EXPECT_EQ(Runner(root, id).CategoryDataCount(), 0);
  EXPECT_TRUE(WaitingCommands().isEmpty());
}

// Pictures of the window waiting, refused, offline and editing seven
// categories.
TEST_F(RunnerCategoryEditTest, Screenshots) {
  const QString id = QStringLiteral("RUNNER_107");
  ASSERT_NO_FATAL_FAILURE(GiveCategories(id, kSevenCategories));
  // Made by the factory and not by the launcher, so the test itself must hand over the data before
  // showing the window. The cast gives null if the name yields another class.
  auto* window = qobject_cast<frmRunnerCategoryEdit*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.frmRunnerCategoryEdit"), nullptr));
  ASSERT_NE(window, nullptr);
  window->DataSet(&desk.clientSystem, id);
  window->show();
  // Taken before the wait for the edit area, while the lock request is still open.
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerCategoryEdit-waiting")));
  ASSERT_TRUE(WaitFor([&] { return !window->EditArea()->isHidden(); }));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerCategoryEdit-editing")));
  // The desk's window must stay open until this picture is taken, since its lock is what makes the
  // root's request fail.
  frmRunnerCategoryEdit* refused = Open(hostA, id);
  ASSERT_NE(refused, nullptr);
  ASSERT_TRUE(WaitFor(
      [&] { return refused->WaitLabel()->text() == GetResourceText("RES_WINDOW_LOCK_FAILED"); }));
  EXPECT_TRUE(SaveWindowScreenshot(*refused, QStringLiteral("frmRunnerCategoryEdit-refused")));
  refused->close();
  window->close();
  ASSERT_TRUE(RootFreed(id));
  // Comes after the lock is freed, so the window opened next meets a missing connection and no old
  // lock.
  desk.clientSystem.Disconnect();
  frmRunnerCategoryEdit* offline = Open(hostB, id);
  ASSERT_NE(offline, nullptr);
  EXPECT_EQ(offline->WaitLabel()->text(), GetResourceText("RES_WINDOW_OFFLINE"));
  EXPECT_TRUE(SaveWindowScreenshot(*offline, QStringLiteral("frmRunnerCategoryEdit-offline")));
  offline->close();
}

}  // namespace
}  // namespace OrvikClientCtrl2
