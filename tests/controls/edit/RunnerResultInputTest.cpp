/*
 * Drives the result input window by key presses and clicks on a sample network of two nodes, a
 * desk that shows the window and a root. A test opens the window, lets a typed number take the
 * runner's lock, and leaves the edit by OK, Cancel, another number, closing or disconnecting. What
 * the window does itself is asserted at once, while whatever has to travel between the nodes, such
 * as a saved result, a released lock or a log line, is polled with WaitFor. The lock is looked up
 * at the root, so the checks cover what the other node sees and not only the desk's own state.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "controls/edit/DeskWindowTestSupport.h"
#include "controls/edit/ctlRunnerResultEdit.h"
#include "controls/edit/frmRunnerResultInput.h"
#include "controls/netviews/ctlOperationView.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/OpenWindowList.h"
#include "controls/shell/SampleEventNetwork.h"
#include "controls/shell/ctlRunnerTextBox.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using DeskWindowTest::Press;
using DeskWindowTest::Type;
using NetViewsTest::WaitFor;
using State = clsLockedEdit::State;

// The desk "desk2" types results into the result input window it opened
// through its dialog launcher; the root "hq" holds the locks.
class RunnerResultInputTest : public SampleEventNetworkTest {
 protected:
  // Googletest also runs this after a failed ASSERT has left the test early, and before the
  // fixture's members are destroyed.
  void TearDown() override { DeskWindowTest::CloseAll<frmRunnerResultInput>(); }
  frmRunnerResultInput* Open() {
    // Callers assert on the result before using it, since a null pointer stands for a window that
    // did not open.
    return DeskWindowTest::OpenActive<frmRunnerResultInput>(
        [this] { hostB.Dialog().ShowRunnerResultInputWindow(); });
  }
  static OrvikClient2::clsMainData& Main(NetViewsTest::Program& node) {
    return *node.clientSystem.DataSystemObject()->MainDataObject();
  }
  static QWidget* Focused(QWidget* window) { return window->focusWidget(); }
  static bool Locked(NetViewsTest::Program& node, const QString& objectId) {
    return node.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(objectId);
  }
  // Types the number and Enter, then waits until the competitor is being edited.
  static bool OpenCompetitor(frmRunnerResultInput& window, const QString& number) {
    Type(&window, number);
    // The wait below ends at once on any state but Waiting, so this key press must already have
    // moved the panel out of the state an earlier edit left behind.
    Press(&window, Qt::Key_Return);
    // Waiting for "no longer Waiting" and then testing for Editing lets any other outcome return
    // false straight away, not only after the wait has run out.
    return WaitFor([&] { return window.EditPanel()->Frame().CurrentState() != State::Waiting; }) &&
           window.EditPanel()->Frame().CurrentState() == State::Editing;
  }

  NetViewsTest::RecordedBeeps beeps;
};

TEST_F(RunnerResultInputTest, TheOpenerMakesOneWindowByItsNameAndBringsItForwardAgain) {
  EXPECT_TRUE(ControlFactory::IsRegistered(QStringLiteral("OrvikControl2.frmRunnerResultInput")));
  frmRunnerResultInput* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->EditPanel()->isHidden());
  EXPECT_TRUE(window->CloseButton()->isEnabled());
  EXPECT_EQ(Focused(window), window->RunnerBox()->NumberText()) << "ready for a number";
  window->showMinimized();
  hostB.Dialog().ShowRunnerResultInputWindow();
  // Comparing the whole list proves that the second call made no further window, and the next
  // check that the minimized one was restored.
  EXPECT_EQ(OpenWindowList::Windows(QStringLiteral("frmRunnerResultInput")),
            QList<QWidget*>{window});
  EXPECT_FALSE(window->isMinimized());
}

// Number and Enter open the competitor, Tab reaches OK, and after OK the
// window is ready for the next number while the log shows the new lines of
// this computer once the root sent them back.
TEST_F(RunnerResultInputTest, KeysEnterAResultAndTheLogShowsThisComputersNewLines) {
  frmRunnerResultInput* window = Open();
  ASSERT_NE(window, nullptr);
  // Only the difference from this count matters, so beeps made while opening do not disturb the
  // check.
  const int beepsBefore = beeps.count;
  Type(window, QStringLiteral("999"));
  Press(window, Qt::Key_Return);
  EXPECT_EQ(beeps.count, beepsBefore + 1) << "no competitor has that number";
  EXPECT_TRUE(window->EditPanel()->isHidden());
  // Typed keys are added to the text already there, so a leftover 999 would spoil the next number.
  window->RunnerBox()->Clear();

  // The leading zero is deliberate: 0104 must find RUNNER_104, just as 104 does in the other
  // tests.
  ASSERT_TRUE(OpenCompetitor(*window, QStringLiteral("0104")));
  EXPECT_FALSE(window->EditPanel()->isHidden());
  EXPECT_FALSE(window->CloseButton()->isEnabled());
  EXPECT_TRUE(Locked(root, QStringLiteral("RUNNER_104")));
  // Select again is ignored while a competitor is edited.
  window->RunnerBox()->SelectButton()->click();
  EXPECT_EQ(window->EditPanel()->Frame().ObjectId(), QStringLiteral("RUNNER_104"));
  EXPECT_EQ(window->EditPanel()->Frame().CurrentState(), State::Editing);

  window->EditPanel()->ResultInput()->setFocus();
  Type(window, QStringLiteral("DNS"));
  SaveWindowScreenshot(*window, QStringLiteral("frmRunnerResultInput-editing"));
  // Tab goes through the panel's fields to OK without leaving the panel.
  for (int tab = 0; tab < 20 && Focused(window) != window->EditPanel()->OkButton(); ++tab) {
    Press(window, Qt::Key_Tab);
    ASSERT_TRUE(window->EditPanel()->EditArea()->isAncestorOf(Focused(window)))
        << "Tab left the panel for a "
        << (Focused(window) ? Focused(window)->metaObject()->className() : "nothing");
  }
  // The loop gives up after 20 Tabs, so a focus order that never reaches OK fails here and does
  // not hang.
  ASSERT_EQ(Focused(window), window->EditPanel()->OkButton()) << "Tab reaches OK";
  // Space clicks the focused button in Qt, which keeps the whole entry on the keyboard.
  Press(window, Qt::Key_Space, QStringLiteral(" "));

  // OK empties the number box, whereas Cancel leaves the number in it.
  EXPECT_EQ(window->RunnerBox()->Text(), QString());
  EXPECT_EQ(Focused(window), window->RunnerBox()->NumberText());
  EXPECT_TRUE(window->EditPanel()->isHidden());
  EXPECT_TRUE(window->CloseButton()->isEnabled());
  ASSERT_TRUE(WaitFor([this] {
    return Main(root).RunnerData(QStringLiteral("RUNNER_104"))->CompulsoryResult() ==
           QLatin1String("DNS");
  }));
  // The result reaching the root does not prove that the lock is released yet, so this gets a wait
  // of its own.
  EXPECT_TRUE(WaitFor([this] { return !Locked(root, QStringLiteral("RUNNER_104")); }));
  const auto shownFor104 = [window] {
    // A record can name several objects, hence the search in its list.
    for (const OrvikClient2::clsOperationItem& item : window->OperationView()->ShownRecords())
      if (item.ObjectIdList.contains(QStringLiteral("RUNNER_104"))) return true;
    return false;
  };
  // Without a line to look at, the loop below would pass without checking anything.
  ASSERT_TRUE(WaitFor(shownFor104));
  for (const OrvikClient2::clsOperationItem& item : window->OperationView()->ShownRecords())
    EXPECT_EQ(item.ComputerName, QStringLiteral("desk2")) << "this computer's lines alone";
  SaveWindowScreenshot(*window, QStringLiteral("frmRunnerResultInput-choosing"));
}

// The log lists this computer's lines from the start: a line of the root
// that arrived before the window opened stays out of it.
TEST_F(RunnerResultInputTest, TheLogShowsOnlyThisComputersLinesFromTheStart) {
  bool arrived = false;
  // Declared after the flag, so it is destroyed first and cuts the connection before the captured
  // flag goes out of scope.
  QObject scope;
  // Connected before the root writes its line, so that the signal cannot fire unnoticed.
  QObject::connect(desk.clientSystem.OperationDataObject(),
                   &OrvikClient2::clsOperationData::Refreshed, &scope,
                   [&arrived] { arrived = true; });
  root.clientSystem.OperationDataObject()->AddChangeTimeLog(
      *Main(root).RunnerData(QStringLiteral("RUNNER_105")));
  root.clientSystem.OperationDataObject()->FlashStock();
  // The window may open only after the line has reached the desk; otherwise the test would cover a
  // line arriving in an open window.
  ASSERT_TRUE(WaitFor([&arrived] { return arrived; }));

  frmRunnerResultInput* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->OperationView()->ShownRecords().isEmpty());
  // A different runner from the root's line, so a line that slipped through would show by its
  // object as well as by its computer name.
  desk.clientSystem.OperationDataObject()->AddChangeTimeLog(
      *Main(desk).RunnerData(QStringLiteral("RUNNER_106")));
  desk.clientSystem.OperationDataObject()->FlashStock();
  ASSERT_TRUE(WaitFor([window] { return !window->OperationView()->ShownRecords().isEmpty(); }));
  for (const OrvikClient2::clsOperationItem& item : window->OperationView()->ShownRecords()) {
    EXPECT_EQ(item.ComputerName, QStringLiteral("desk2"));
    EXPECT_EQ(item.ObjectIdList, QStringList{QStringLiteral("RUNNER_106")});
  }
}

TEST_F(RunnerResultInputTest, AnotherNumberWhileEditingHidesThePanelAndUnlocksTheFirstRunner) {
  frmRunnerResultInput* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(OpenCompetitor(*window, QStringLiteral("104")));
  ASSERT_TRUE(Locked(root, QStringLiteral("RUNNER_104")));
  window->RunnerBox()->NumberText()->setFocus();
  // A single character without Enter is enough to abandon the edit.
  Type(window, QStringLiteral("5"));
  EXPECT_TRUE(window->EditPanel()->isHidden());
  EXPECT_TRUE(window->CloseButton()->isEnabled());
  EXPECT_EQ(Focused(window), window->RunnerBox()->NumberText());
  EXPECT_TRUE(WaitFor([this] { return !Locked(root, QStringLiteral("RUNNER_104")); }));

  // The 5 is still in the box and would turn the next entry into 5105.
  window->RunnerBox()->NumberText()->clear();
  ASSERT_TRUE(OpenCompetitor(*window, QStringLiteral("105")));
  EXPECT_EQ(window->EditPanel()->Frame().ObjectId(), QStringLiteral("RUNNER_105"));
  EXPECT_TRUE(Locked(root, QStringLiteral("RUNNER_105")));
}

// Leaving the panel by its Cancel goes back to choosing; a disconnection
// closes the window, and closing it gives back the lock its panel holds.
TEST_F(RunnerResultInputTest, CancelReturnsToChoosingAndDisconnectionClosesTheWindow) {
  frmRunnerResultInput* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(OpenCompetitor(*window, QStringLiteral("104")));
  window->EditPanel()->CancelButton()->click();
  EXPECT_TRUE(window->EditPanel()->isHidden());
  EXPECT_TRUE(window->CloseButton()->isEnabled());
  EXPECT_EQ(Focused(window), window->RunnerBox()->NumberText());
  EXPECT_EQ(window->RunnerBox()->Text(), QStringLiteral("104")) << "the number stays";
  EXPECT_TRUE(WaitFor([this] { return !Locked(root, QStringLiteral("RUNNER_104")); }));

  // Cancel kept 104 in the box, so it has to go before 106 is typed.
  window->RunnerBox()->NumberText()->clear();
  ASSERT_TRUE(OpenCompetitor(*window, QStringLiteral("106")));
  // QPointer becomes null when the window is deleted, which makes the deletion itself testable.
  QPointer<frmRunnerResultInput> gone = window;
  gone->close();
  // Carries out pending deleteLater calls now, so the next line can check without waiting.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(gone.isNull());
  EXPECT_TRUE(WaitFor([this] { return !Locked(root, QStringLiteral("RUNNER_106")); }));

  QPointer<frmRunnerResultInput> next = Open();
  ASSERT_FALSE(next.isNull());
  // Comes last because the desk has no connection for further steps afterwards.
  desk.clientSystem.Disconnect();
  EXPECT_TRUE(WaitFor([&next] { return next.isNull(); }));
}

}  // namespace
}  // namespace OrvikClientCtrl2
