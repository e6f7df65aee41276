/*
 * Works the score result input window by keyboard and button, and checks where the focus goes,
 * when the window may close and which locks are held. A number and Enter open a competitor in the
 * edit panel; OK, or another number typed, ends that edit and leaves the window ready for the next
 * one. Focus and panel state are compared at once, while locks and results on the root are polled,
 * since they cross the network.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "controls/multiscore/ctlScoreResultEdit.h"
#include "controls/multiscore/frmScoreResultInput.h"
#include "controls/netviews/ctlOperationView.h"
#include "controls/shell/ctlRunnerTextBox.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/edit/DeskWindowTestSupport.h"
#include "tests/controls/multiscore/ScoreDeskNetwork.h"

namespace OrvikClientCtrl2::ScoreDeskTest {
namespace {

using DeskWindowTest::Press;
using DeskWindowTest::Type;
using NetViewsTest::WaitFor;
using State = clsLockedEdit::State;

class ScoreResultInputTest : public ScoreDeskNetworkTest {
 protected:
  // Closes a window that a failed assertion left open, so that it does not stay around for the
  // next test.
  void TearDown() override { DeskWindowTest::CloseAll<frmScoreResultInput>(); }
  frmScoreResultInput* Open() {
    return DeskWindowTest::OpenActive<frmScoreResultInput>(
        [this] { hostA.Dialog().ShowScoreResultInputWindow(); });
  }
  static bool OpenCompetitor(frmScoreResultInput& window, const QString& number) {
    Type(&window, number);
    Press(&window, Qt::Key_Return);
    // The wait ends when the state leaves Waiting, whichever way the request went, and the second
    // comparison accepts just Editing. A refusal and a timeout therefore both give false.
    return WaitFor([&] { return window.EditPanel()->Frame().CurrentState() != State::Waiting; }) &&
           window.EditPanel()->Frame().CurrentState() == State::Editing;
  }
  static QLineEdit* Box(frmScoreResultInput* window, int box) {
    return window->EditPanel()->findChild<QLineEdit*>(QStringLiteral("txtData%1").arg(box));
  }

  NetViewsTest::RecordedBeeps beeps;
};

TEST_F(ScoreResultInputTest, NumbersEnterResultsOneCompetitorAfterAnother) {
  frmScoreResultInput* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->RunnerBox()->UseSearchNumber());
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("score-result-input-idle")));
  ASSERT_TRUE(OpenCompetitor(*window, QStringLiteral("1")));
  // Close is disabled as long as a competitor is open; it comes back after OK below.
  EXPECT_FALSE(window->CloseButton()->isEnabled());
  EXPECT_TRUE(Locked(root, "RUNNER_1"));
  // Confirming the number again changes nothing; Esc does not close.
  window->RunnerBox()->SelectButton()->click();
  Press(window, Qt::Key_Escape);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->EditPanel()->Frame().ObjectId(), QStringLiteral("RUNNER_1"));

  // The Enter chain: without a finish time typed by hand, the focus starts
  // in the code box of the checked controls, whose Enter adds the entry;
  // the finish box, once opened, leads there too.
  EXPECT_EQ(window->focusWidget(), Box(window, ctlScoreResultEdit::kCodeBox));
  window->EditPanel()->findChild<QAbstractButton*>(QStringLiteral("chkChangeFinishTime"))->click();
  EXPECT_EQ(window->focusWidget(), Box(window, ctlScoreResultEdit::kFinishBox));
  // The digits go to the focused finish box. Enter reads 1058 as a time, shows 10:58:00 and moves
  // the focus on.
  Type(window, QStringLiteral("1058"));
  Press(window, Qt::Key_Return);
  EXPECT_EQ(Box(window, ctlScoreResultEdit::kFinishBox)->text(), QStringLiteral("10:58:00"));
  EXPECT_EQ(window->focusWidget(), Box(window, ctlScoreResultEdit::kCodeBox));
  Type(window, QStringLiteral("33"));
  Press(window, Qt::Key_Return);
  // The three stored entries and the 33 just added.
  EXPECT_EQ(window->EditPanel()->CheckList().size(), 4);
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("score-result-input-editing")));
  window->EditPanel()->OkButton()->setFocus();
  Press(window, Qt::Key_Space, QStringLiteral(" "));
  // OK resets the window without waiting for the root, so these checks need no polling; the result
  // on the root does.
  EXPECT_TRUE(window->EditPanel()->isHidden());
  EXPECT_TRUE(window->RunnerBox()->Text().isEmpty());
  EXPECT_EQ(window->focusWidget(), window->RunnerBox()->NumberText());
  EXPECT_TRUE(window->CloseButton()->isEnabled());
  EXPECT_TRUE(WaitFor([&] { return ScoreRunner(root, "RUNNER_1").ControlCheckList()->size() == 4; }));

  // The next number at once; typing another abandons it and frees its lock.
  ASSERT_TRUE(OpenCompetitor(*window, QStringLiteral("2")));
  EXPECT_TRUE(WaitFor([&] { return Locked(root, "RUNNER_2"); }));
  // The open competitor has the focus in the edit panel, so without this the 3 would not go to the
  // number box.
  window->RunnerBox()->NumberText()->setFocus();
  Type(window, QStringLiteral("3"));
  // The typed digit alone ends the edit; no Enter is pressed.
  EXPECT_TRUE(window->EditPanel()->isHidden());
  EXPECT_TRUE(WaitFor([&] { return !Locked(root, "RUNNER_2"); }));

  // Idle again: Enter on Close closes the window.
  QPointer<frmScoreResultInput> open = window;
  window->CloseButton()->setFocus();
  Press(window, Qt::Key_Return);
  EXPECT_TRUE(WaitFor([&] { return open.isNull() || !open->isVisible(); }));
}

TEST_F(ScoreResultInputTest, EscClosesTheIdleWindow) {
  frmScoreResultInput* window = Open();
  ASSERT_NE(window, nullptr);
  QPointer<frmScoreResultInput> open = window;
  // No competitor is open here, so the key closes the window. During an edit, as in the test
  // above, the same key leaves it visible.
  Press(window, Qt::Key_Escape);
  EXPECT_TRUE(WaitFor([&] { return open.isNull() || !open->isVisible(); }));
}

}  // namespace
}  // namespace OrvikClientCtrl2::ScoreDeskTest
