#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "controls/edit/DeskWindowTestSupport.h"
#include "controls/edit/RunnerEditNetwork.h"
#include "controls/edit/ctlRunnerNumberEdit.h"
#include "controls/edit/frmRunnerChangeNumber.h"
#include "controls/shell/ctlRunnerTextBox.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using DeskWindowTest::Press;
using DeskWindowTest::Type;
using NetViewsTest::WaitFor;
using State = clsLockedEdit::State;

// The desk "desk2" changes and deletes start numbers; the root "hq" holds
// the locks and replays the records for both nodes.
class RunnerChangeNumberTest : public RunnerEditNetworkTest {
 protected:
  void TearDown() override { DeskWindowTest::CloseAll<frmRunnerChangeNumber>(); }
  frmRunnerChangeNumber* Open() {
    return DeskWindowTest::OpenActive<frmRunnerChangeNumber>(
        [this] { hostB.Dialog().ShowRunnerChangeNumberWindow(); });
  }
  // Tab until `target` has the focus; false when it never gets it.
  static bool TabTo(QWidget* window, QWidget* target) {
    for (int tab = 0; tab < 12 && window->focusWidget() != target; ++tab)
      Press(window, Qt::Key_Tab);
    return window->focusWidget() == target;
  }
  // Both nodes once the replay moved the runner or took it out.
  bool OnBothNodes(const std::function<bool(OrvikClient2::clsMainData&)>& done) {
    return WaitFor([&] { return done(Main(root)) && done(Main(desk)); });
  }

  NetViewsTest::RecordedBeeps beeps;
};

// Number and Enter open the competitor; Tab takes the choice, the new number
// and OK. The replay moves the competitor to its new identity on both nodes,
// and the desk is ready for the next number with the same choice.
TEST_F(RunnerChangeNumberTest, TheKeyboardChangesANumberAndBothNodesMoveTheCompetitor) {
  EXPECT_TRUE(ControlFactory::IsRegistered(QStringLiteral("OrvikControl2.frmRunnerChangeNumber")));
  frmRunnerChangeNumber* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), GetResourceText("RES_CONTROL_DELETE_CHANGE_NUMBER"));
  EXPECT_TRUE(window->EditPanel()->isHidden());
  EXPECT_EQ(window->focusWidget(), window->RunnerBox()->NumberText());
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerChangeNumber-choosing")));

  const QString moved = QStringLiteral("RUNNER_106");
  const OrvikClient2::clsRunnerData& before = Runner(desk, moved);
  const QString name = before.RunnerName1();
  const int32_t card = before.CardNumber();
  const int entries = Main(desk).EntryCount();
  Type(window, QStringLiteral("106"));
  Press(window, Qt::Key_Return);
  ASSERT_TRUE(WaitFor([&] { return window->EditPanel()->Frame().CurrentState() == State::Editing; }));
  EXPECT_FALSE(window->CloseButton()->isEnabled());
  EXPECT_EQ(window->EditPanel()->NumberLabel()->text(), QStringLiteral("(106)"));
  EXPECT_EQ(window->EditPanel()->NameLabel()->text(), name);

  // The first Tab reaches the choices, whose arrow keys go from one to the other.
  Press(window, Qt::Key_Tab);
  ASSERT_EQ(window->focusWidget(), window->EditPanel()->DeleteChoice());
  Press(window, Qt::Key_Down);
  ASSERT_EQ(window->focusWidget(), window->EditPanel()->ChangeChoice());
  Press(window, Qt::Key_Space, QStringLiteral(" "));
  EXPECT_TRUE(window->EditPanel()->ChangeChoice()->isChecked());
  window->EditPanel()->NumberInput()->setText(QStringLiteral("55"));
  Press(window, Qt::Key_Tab);
  ASSERT_EQ(window->focusWidget(), window->EditPanel()->NumberInput());
  EXPECT_EQ(window->EditPanel()->NumberInput()->selectedText(), QStringLiteral("55"))
      << "the new number is typed over the old text";
  Type(window, QStringLiteral("7"));
  EXPECT_TRUE(SaveWindowScreenshot(*window, QStringLiteral("frmRunnerChangeNumber-editing")));
  ASSERT_TRUE(TabTo(window, window->EditPanel()->OkButton()));
  Press(window, Qt::Key_Space, QStringLiteral(" "));

  EXPECT_TRUE(window->EditPanel()->isHidden());
  EXPECT_EQ(window->RunnerBox()->Text(), QString());
  EXPECT_EQ(window->focusWidget(), window->RunnerBox()->NumberText());
  EXPECT_TRUE(window->CloseButton()->isEnabled());
  EXPECT_TRUE(OnBothNodes([&](OrvikClient2::clsMainData& main) {
    const OrvikClient2::clsRunnerData* runner = main.RunnerData(QStringLiteral("RUNNER_7"));
    const auto* byCard = main.RunnerListFromCardNumber(card);
    return runner && runner->RunnerName1() == name && main.RunnerData(moved) == nullptr &&
           main.EntryCount() == entries && byCard && byCard->Count() == 1 &&
           byCard->Item(1) == runner;
  }));
  EXPECT_TRUE(RootFreed(moved));

  Type(window, QStringLiteral("107"));
  Press(window, Qt::Key_Return);
  ASSERT_TRUE(WaitFor([&] { return window->EditPanel()->Frame().CurrentState() == State::Editing; }));
  EXPECT_TRUE(window->EditPanel()->ChangeChoice()->isChecked()) << "the choice stays";
  EXPECT_TRUE(window->EditPanel()->NumberInput()->text().isEmpty());
}

// The log line and the record are both on their way when ClickOk comes; the
// replay takes the competitor out of every table on both nodes.
TEST_F(RunnerChangeNumberTest, ADeletedNumberLeavesEveryTableOnBothNodes) {
  const QString deleted = QStringLiteral("RUNNER_108");
  const int32_t card = Runner(desk, deleted).CardNumber();
  const int entries = Main(desk).EntryCount();
  const int rootLog = LogLines(root);
  ctlRunnerNumberEdit* panel = EditOnDesk<ctlRunnerNumberEdit>(deleted);
  ASSERT_NE(panel, nullptr);
  QStringList sentAtOk;
  QObject::connect(panel, &ctlLockedEditPanel::ClickOk, [&] { sentAtOk = WaitingCommands(); });
  panel->DeleteChoice()->click();
  panel->OkButton()->click();
  EXPECT_EQ(sentAtOk, QStringList{"DELETE_START_NUMBER"});
  EXPECT_TRUE(OnBothNodes([&](OrvikClient2::clsMainData& main) {
    return main.RunnerData(deleted) == nullptr && main.EntryCount() == entries - 1 &&
           main.RunnerListFromCardNumber(card) == nullptr;
  }));
  EXPECT_TRUE(WaitFor([&] { return LogLines(root) == rootLog + 1; }));
  EXPECT_TRUE(RootFreed(deleted));
}

// What OK refuses beeps, writes nothing and keeps the edit under its lock.
// The number checked is the one that would be written: its rounded value.
TEST_F(RunnerChangeNumberTest, ARefusedNumberBeepsAndWritesNothing) {
  struct Refused {
    const char* what;
    bool change;
    const char* typed;
  };
  const Refused cases[] = {
      {"neither choice", false, "7"},
      {"the competitor's own number", true, "106"},
      {"another's number with a leading zero", true, "0104"},
      {"a fraction rounding to another's number", true, "104.4"},
      {"zero", true, " 0 "},
      {"a fraction rounding to zero", true, "0.4"},
      {"a negative number", true, "-3"},
      {"letters", true, "abc"},
      {"nothing", true, ""},
  };
  ctlRunnerNumberEdit* panel = EditOnDesk<ctlRunnerNumberEdit>(QStringLiteral("RUNNER_106"));
  ASSERT_NE(panel, nullptr);
  const int rootLog = LogLines(root);
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.change) panel->ChangeChoice()->click();
    panel->NumberInput()->setText(QString::fromUtf8(c.typed));
    const int beepsBefore = beeps.count;
    panel->OkButton()->click();
    EXPECT_EQ(beeps.count, beepsBefore + 1);
    EXPECT_EQ(panel->Frame().CurrentState(), State::Editing);
    EXPECT_TRUE(WaitingCommands().isEmpty());
  }
  EXPECT_EQ(LogLines(root), rootLog);
}

// Blanks around the number are dropped and a fraction is rounded, halves to
// even, before the number is written.
TEST_F(RunnerChangeNumberTest, TheNumberWrittenIsTheTypedValueRounded) {
  struct Accepted {
    const char* runner;
    const char* typed;
    const char* newId;
  };
  const Accepted cases[] = {{"RUNNER_110", " 7 ", "RUNNER_7"},
                            {"RUNNER_111", "8.5", "RUNNER_8"},
                            {"RUNNER_112", "9.5", "RUNNER_10"}};
  for (const Accepted& c : cases) {
    SCOPED_TRACE(c.typed);
    ctlRunnerNumberEdit* panel = EditOnDesk<ctlRunnerNumberEdit>(QLatin1String(c.runner));
    ASSERT_NE(panel, nullptr);
    panel->ChangeChoice()->click();
    panel->NumberInput()->setText(QString::fromUtf8(c.typed));
    const int beepsBefore = beeps.count;
    panel->OkButton()->click();
    EXPECT_EQ(beeps.count, beepsBefore);
    EXPECT_EQ(WaitingCommands(), QStringList{"CHANGE_START_NUMBER"});
    EXPECT_TRUE(OnBothNodes([&](OrvikClient2::clsMainData& main) {
      return main.RunnerData(QLatin1String(c.newId)) != nullptr &&
             main.RunnerData(QLatin1String(c.runner)) == nullptr;
    }));
  }
}

}  // namespace
}  // namespace OrvikClientCtrl2
