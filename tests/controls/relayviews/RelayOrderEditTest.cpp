/*
 * Drives the relay team order editor, its number box, its entry window and the attribute lists
 * window on two connected nodes, a root and a desk. A test opens a team, waits until the lock
 * request is answered, edits through the boxes and keys, and then saves or leaves. It judges the
 * outcome by the records sent, the log lines, the locks and the data on the nodes. What depends on
 * the other node is awaited with WaitFor, and a test that opens a team again first waits until its
 * lock is free on both nodes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "client/data/clsMainData.h"
#include "client/entities/clsPersonalData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkSystem.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionResources.h"
#include "controls/edit/DeskWindowTestSupport.h"
#include "controls/netviews/ctlOperationView.h"
#include "controls/relayviews/RelayViewsTestSupport.h"
#include "controls/relayviews/ctlRelayOrderEdit.h"
#include "controls/relayviews/ctlRelayTeamTextBox.h"
#include "controls/relayviews/frmRelayTeamAttrEdit.h"
#include "controls/relayviews/frmRelayTeamOrderInput.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/SampleEventNetwork.h"
#include "platform/ScriptedPrompt.h"
#include "support/InstalledLanguage.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using DeskWindowTest::Press;
using DeskWindowTest::Type;
using NetViewsTest::WaitFor;
using State = clsLockedEdit::State;
using Edit = ctlRelayOrderEdit;

const QString kAttributeLock = QStringLiteral("RELAY_TEAM_ATTRIBUTE");

QString TeamId(int team) {
  return QStringLiteral("RELAY_TEAM_%1").arg(team);
}
QString RunnerId(int team, int leg) {
  return QStringLiteral("RUNNER_%1").arg(RelayViewsTest::RunnerNumber(team, leg));
}

// The generated relay event on a root and a desk, with the dialog launcher
// of each and the event's attribute lists "Late" (not-compete) and
// "Substitute" (memo) written by the root.
class RelayOrderEditTest : public RelayViewsTest::RelayNodes {
 protected:
  void SetUp() override {
    RelayNodes::SetUp();
    // A fatal assertion inside the helper would return from the helper alone. The wrapper makes it
    // end SetUp too, so no test runs without the two attribute lists.
    ASSERT_NO_FATAL_FAILURE(ReplayOnRoot([](OrvikClient2::clsChangesData& journal) {
      journal.AddRelayTeamNotCompeteAttributeSettingEdit({QStringLiteral("Late")});
      journal.AddRelayTeamMemoAttributeSettingEdit({QStringLiteral("Substitute")});
    }));
    rootWindow.show();
  }
  // GoogleTest runs this before the fixture's members are destroyed, so these windows are closed
  // or deleted while the client systems they use still exist.
  void TearDown() override {
    DeskWindowTest::CloseAll<frmRelayTeamOrderInput>();
    for (frmRelayTeamAttrEdit* window : AttributeWindows()) delete window;
  }
  frmRelayTeamOrderInput* Open() {
    return DeskWindowTest::OpenActive<frmRelayTeamOrderInput>(
        [this] { hostB.Dialog().ShowRelayTeamOrderInputWindow(); });
  }
  static bool Locked(NetViewsTest::Program& node, const QString& id) {
    return node.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(id);
  }
  static const OrvikClient2::clsRelayTeamData& Team(NetViewsTest::Program& node, int team) {
    // The team must exist in the node's data, as the lookup is dereferenced at once. Callers fetch
    // the reference again for each check instead of keeping it across a refresh.
    return *RelayData(node)->RelayTeamData(TeamId(team));
  }
  static const OrvikClient2::clsRunnerData& Runner(NetViewsTest::Program& node, int team, int leg) {
    return *node.clientSystem.DataSystemObject()->MainDataObject()->RunnerData(RunnerId(team, leg));
  }
  // True once the lock request is answered, whichever way, and false when no answer comes in time.
  // A refusal also ends Waiting, so a caller that needs the team open must test for Editing as
  // well.
  static bool Settled(const Edit& editor) {
    return WaitFor([&] { return editor.Frame().CurrentState() != State::Waiting; });
  }
  // Number and Enter in the window's box; true once the team is being edited.
  static bool OpenTeam(frmRelayTeamOrderInput& window, const QString& number) {
    Type(&window, number);
    Press(&window, Qt::Key_Return);
    return Settled(*window.Editor()) && window.Editor()->Frame().CurrentState() == State::Editing;
  }
  // An editor made by name on the root's window for the team.
  Edit* RootEditor(int team) {
    auto* editor = qobject_cast<Edit*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlRelayOrderEdit"), &rootWindow));
    editor->show();
    editor->DataSet(&root.clientSystem, TeamId(team), &rootWindow);
    return Settled(*editor) ? editor : nullptr;
  }
  static QList<frmRelayTeamAttrEdit*> AttributeWindows() {
    QList<frmRelayTeamAttrEdit*> windows;
    // The button that opens an attribute window hands back no pointer, so the windows are searched
    // for among the application's top-level widgets, hidden ones included.
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* window = qobject_cast<frmRelayTeamAttrEdit*>(widget)) windows << window;
    return windows;
  }
  // The command of every record the desk has sent and still waits to see back.
  QStringList WaitingCommands() {
    QStringList commands;
    // Section 1, counted from 0, is the second comma-separated field: a body "a,X,b" gives "X".
    for (const auto& entry : Journal(desk).NetworkWaitList().Entries())
      commands << entry.Body.section(QLatin1Char(','), 1, 1);
    return commands;
  }
  static int LogLines(NetViewsTest::Program& node) {
    return static_cast<int>(node.clientSystem.OperationDataObject()->LogList().size());
  }
  static QStringList Lines(const QListWidget* list) {
    QStringList lines;
    // A hidden list counts as empty whatever rows it still holds, since the tests ask what the
    // user can see.
    if (list->isHidden()) return lines;
    for (int row = 0; row < list->count(); ++row) lines << list->item(row)->text();
    return lines;
  }

  NetViewsTest::RecordedBeeps beeps;
  // Both hosts refer to programs of the base fixture, which are constructed before these members
  // and destroyed after them.
  DialogHostWindow hostA{root};
  DialogHostWindow hostB{desk};
  QWidget rootWindow;
};

TEST_F(RelayOrderEditTest, TheNumberBoxFindsRelayTeamsByTheirNumber) {
  ctlRelayTeamTextBox box;
  box.setClientSystemObject(&desk.clientSystem);
  QStringList selected;
  int changes = 0;
  QObject::connect(&box, &ctlRunnerTextBox::Selected, [&](const QString& id) { selected << id; });
  QObject::connect(&box, &ctlRunnerTextBox::Change, [&] { ++changes; });
  struct Case {
    QString typed;
    QString name;
    QString selected;
  };
  // Leading zeros, surrounding spaces and the full-width digit seven (U+FF17) all lead to team 7.
  // A number without a team and a text that is no number show no name, select nothing and beep
  // once.
  const Case cases[] = {{"7", "Team 7", TeamId(7)},
                        {"007", "Team 7", TeamId(7)},
                        {QStringLiteral(" \uFF17 "), "Team 7", TeamId(7)},
                        {"99", "", ""},
                        {"x", "", ""}};
  for (const Case& c : cases) {
    selected.clear();
    box.setText(c.typed);
    EXPECT_EQ(box.InfoLabel()->text(), c.name) << c.typed.toStdString();
    const int beepsBefore = beeps.count;
    box.SelectButton()->click();
    EXPECT_EQ(selected, c.selected.isEmpty() ? QStringList() : QStringList{c.selected});
    EXPECT_EQ(beeps.count - beepsBefore, c.selected.isEmpty() ? 1 : 0);
  }
  // From here a number without a team may be chosen: 99 beeped above and is now reported as
  // RELAY_TEAM_99.
  box.AllowNewId();
  box.setText(QStringLiteral("99"));
  selected.clear();
  box.SelectButton()->click();
  EXPECT_EQ(selected, QStringList{TeamId(99)});
  // Setting the text has raised Change too, so the count restarts. The first Clear empties "99"
  // and raises it once; the second finds the box empty and stays silent.
  changes = 0;
  box.Clear();
  box.Clear();
  EXPECT_EQ(changes, 1) << "only a box holding text changes";
  EXPECT_TRUE(box.InfoLabel()->text().isEmpty());
  EXPECT_TRUE(ControlFactory::IsRegistered(QStringLiteral("OrvikControl2.ctlRelayTeamTextBox")));
}

// The desk's whole road: number, Enter, the team under its lock, edits by
// keys and boxes, OK; the records go out in order and come back on both
// nodes, and the window is ready for the next team.
TEST_F(RelayOrderEditTest, TheDeskEntersATeamsOrderAndBothNodesHoldIt) {
  frmRelayTeamOrderInput* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->focusWidget(), window->RunnerBox()->NumberText());
  Type(window, QStringLiteral("7"));
  EXPECT_EQ(window->RunnerBox()->InfoLabel()->text(), QStringLiteral("Team 7"));
  Press(window, Qt::Key_Return);
  Edit* editor = window->Editor();
  // Checked before Settled, because the waiting text and the disabled Close button last only until
  // the lock request is answered.
  EXPECT_EQ(editor->WaitLabel()->text(), GetResourceText("RES_WINDOW_LOCKING"));
  EXPECT_FALSE(window->CloseButton()->isEnabled());
  ASSERT_TRUE(Settled(*editor));
  ASSERT_EQ(editor->Frame().CurrentState(), State::Editing);
  // The lock is looked up on the root although the desk asked for it, which shows that it holds
  // beyond the desk's own node.
  EXPECT_TRUE(Locked(root, TeamId(7)));
  EXPECT_EQ(editor->DataBox(Edit::kTeamName1)->text(), QStringLiteral("Team 7"));
  EXPECT_EQ(editor->OrderGrid()->rowCount(), 4);
  EXPECT_EQ(editor->DataBox(Edit::kRunnerName1)->text(), QStringLiteral("Runner 7-1"));
  EXPECT_EQ(window->focusWidget(), editor->DataBox(Edit::kRunnerName1));
  // One box stands for each attribute that SetUp wrote: "Late" in the first list and "Substitute"
  // in the second.
  ASSERT_EQ(editor->NotCompeteBoxes().size(), 1);
  ASSERT_EQ(editor->MemoBoxes().size(), 1);

  // Enter walks the team boxes to the leg and on to the sex and Next.
  editor->DataBox(Edit::kTeamName1)->setFocus();
  editor->DataBox(Edit::kTeamName1)->setText(QStringLiteral("Seven New"));
  // The loop relies on the box constants from kTeamName2 to kAge being numbered in the order Enter
  // visits them. A box added between them must take its place in that walk, or this check fails.
  for (int box = Edit::kTeamName2; box <= Edit::kAge; ++box) {
    Press(window, Qt::Key_Return);
    EXPECT_EQ(window->focusWidget(), editor->DataBox(box)) << box;
  }
  Press(window, Qt::Key_Return);
  EXPECT_EQ(window->focusWidget(), editor->SexButton(Edit::kSexNotGiven));
  Press(window, Qt::Key_Return);
  EXPECT_EQ(window->focusWidget(), editor->NextButton());

  editor->DataBox(Edit::kClubName1)->setText(QStringLiteral("Club Seven"));
  editor->SimpleMemoBox()->setText(QStringLiteral("memo 7"));
  // One tick changes two texts: the flag turns to yes, and the attribute's name is put before the
  // simple memo, so "Late" and "memo 7" read "Late memo 7".
  editor->NotCompeteBoxes().first()->click();
  EXPECT_EQ(editor->NotCompeteText(), GetResourceText("RES_CONTROL_NOT_COMPETE_FLAG_YES"));
  EXPECT_EQ(editor->MemoText(), QStringLiteral("Late memo 7"));
  editor->DataBox(Edit::kRunnerName1)->setText(QStringLiteral("Anna Berg"));
  editor->DataBox(Edit::kRunnerName2)->setText(QStringLiteral("Berg Anna"));
  editor->DataBox(Edit::kAge)->setText(QStringLiteral("31"));
  editor->SexButton(Edit::kFemale)->click();
  // Grid rows are legs counted from 0, and columns 1, 2 and 3 hold name, age and sex. The row
  // follows the boxes at once, before anything is saved.
  EXPECT_EQ(editor->OrderGrid()->item(0, 1)->text(), QStringLiteral("Anna Berg"));
  EXPECT_EQ(editor->OrderGrid()->item(0, 3)->text(), GetResourceText("RES_WINDOW_SEX_FEMALE"));
  // Moving on does not save leg 1. Its edit is kept in the editor and goes out together with that
  // of leg 2 on OK.
  editor->NextButton()->click();
  EXPECT_EQ(editor->LegText(), QStringLiteral("2"));
  editor->DataBox(Edit::kRunnerName1)->setText(QStringLiteral("Bo Alm"));
  editor->DataBox(Edit::kAge)->setText(QStringLiteral("22"));
  editor->SexButton(Edit::kMale)->click();

  QStringList sent;
  const int logBefore = LogLines(desk);
  // The commands are read inside the signal, when the records are stocked but have not come back.
  // Later the wait list shrinks as they return, and the comparison would depend on timing.
  QObject::connect(editor, &ctlLockedEditPanel::ClickOk, [&] { sent = WaitingCommands(); });
  editor->OkButton()->click();
  // Names and club share one record. The clear precedes the two element records, since it would
  // otherwise wipe what they set. The memo element record goes out although "Substitute" is not
  // ticked. The last two records are legs 1 and 2; the untouched legs 3 and 4 send nothing.
  EXPECT_EQ(sent, (QStringList{"RELAY_TEAM_NAME_EDIT", "RELAY_TEAM_SIMPLE_MEMO",
                               "RELAY_TEAM_ELEMENT_CLEAR", "RELAY_TEAM_NOT_COMPETE_ELEMENT",
                               "RELAY_TEAM_MEMO_ELEMENT", "RELAY_ORDER_EDIT", "RELAY_ORDER_EDIT"}));
  EXPECT_TRUE(editor->isHidden());
  EXPECT_TRUE(window->RunnerBox()->Text().isEmpty());
  EXPECT_TRUE(window->CloseButton()->isEnabled());
  EXPECT_EQ(window->focusWidget(), window->RunnerBox()->NumberText());

  for (NetViewsTest::Program* node : {&root, &desk}) {
    // Leg 2 is the last record sent, so once its name has arrived the six before it have been
    // applied as well, and the checks below need no wait of their own.
    ASSERT_TRUE(WaitFor([&] {
      return Runner(*node, 7, 2).RunnerName1() == QStringLiteral("Bo Alm");
    })) << node->clientSystem.NetworkSystemObject()
               ->NetworkDataObject()
               ->ThisComputerName()
               .toStdString();
    EXPECT_EQ(Team(*node, 7).TeamName1(), QStringLiteral("Seven New"));
    EXPECT_EQ(Team(*node, 7).ClubName1(), QStringLiteral("Club Seven"));
    EXPECT_EQ(Team(*node, 7).SimpleMemo(), QStringLiteral("memo 7"));
    EXPECT_TRUE(Team(*node, 7).NotCompeteElement(QStringLiteral("Late")));
    EXPECT_EQ(Runner(*node, 7, 1).RunnerName2(), QStringLiteral("Berg Anna"));
    EXPECT_EQ(Runner(*node, 7, 1).Age(), 31);
    EXPECT_EQ(Runner(*node, 7, 1).Sex(), OrvikClient2::OrvikRunnerSex::Female);
    EXPECT_EQ(Runner(*node, 7, 2).Sex(), OrvikClient2::OrvikRunnerSex::Male);
    EXPECT_EQ(Runner(*node, 7, 3).RunnerName1(), QStringLiteral("Runner 7-3"));
  }
  // The log counts by kind of change and not by record: the seven records above make two lines.
  EXPECT_EQ(LogLines(desk) - logBefore, 2);
  EXPECT_TRUE(WaitFor([&] { return !Locked(root, TeamId(7)); }));
  // The root writes a line of its own; the desk's log shows its own two.
  root.clientSystem.OperationDataObject()->AddChangeRelayTeamInfoLog(Team(root, 8),
                                                                     QStringLiteral("x"));
  root.clientSystem.OperationDataObject()->FlashStock();
  // Three lines have been written by now, two by the desk and one by the root. A view that did not
  // filter by computer would show the third.
  ASSERT_TRUE(WaitFor([&] { return window->OperationView()->ShownRecords().size() == 2; }));
  for (const OrvikClient2::clsOperationItem& item : window->OperationView()->ShownRecords())
    EXPECT_EQ(item.ComputerName, QStringLiteral("desk2"));
  // Escape closes the window while no team is open.
  QPointer<frmRelayTeamOrderInput> guard(window);
  Press(window, Qt::Key_Escape);
  // Escape may destroy the window or just hide it, so the guard is tested for null before it is
  // used.
  EXPECT_TRUE(WaitFor([&] { return guard.isNull() || guard->isHidden(); }));
}

TEST_F(RelayOrderEditTest, LocksAreHeldAcrossNodesAndGivenBackOnEveryWayOut) {
  frmRelayTeamOrderInput* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(OpenTeam(*window, QStringLiteral("8")));
  // The desk holds team 8, so this request is refused. The editor still comes back, as RootEditor
  // returns null only on a timeout.
  Edit* rootEditor = RootEditor(8);
  ASSERT_NE(rootEditor, nullptr);
  EXPECT_EQ(rootEditor->WaitLabel()->text(), GetResourceText("RES_WINDOW_LOCK_FAILED"));
  EXPECT_TRUE(rootEditor->EditArea()->isHidden());
  rootEditor->Hide();

  // Typing on abandons the edit and frees the team for the other node.
  window->RunnerBox()->setText(QStringLiteral("81"));
  EXPECT_TRUE(window->Editor()->isHidden());
  // Both nodes are asked, because each keeps its own view of the locks and the release reaches
  // them at different times. Asking again too early could be refused.
  ASSERT_TRUE(WaitFor([&] { return !Locked(root, TeamId(8)) && !Locked(desk, TeamId(8)); }));
  rootEditor->DataSet(&root.clientSystem, TeamId(8), &rootWindow);
  ASSERT_TRUE(Settled(*rootEditor));
  EXPECT_EQ(rootEditor->Frame().CurrentState(), State::Editing);
  rootEditor->CancelButton()->click();
  ASSERT_TRUE(WaitFor([&] { return !Locked(root, TeamId(8)) && !Locked(desk, TeamId(8)); }));

  // Closing the window while the request is out frees the lock at the root.
  window->RunnerBox()->Clear();
  Type(window, QStringLiteral("9"));
  Press(window, Qt::Key_Return);
  delete window;
  EXPECT_TRUE(WaitFor([&] { return !Locked(root, TeamId(9)); }));
  // None of the ways out above, which are typing on, Cancel and deleting the window, leaves a line
  // in the desk's log.
  EXPECT_EQ(LogLines(desk), 0);
}

// Edge cases of one editor on the desk, each a row on team 5 (no runner on
// leg 2) or team 7.
TEST_F(RelayOrderEditTest, EditorEdgeCases) {
  auto* editor = qobject_cast<Edit*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlRelayOrderEdit"), &window));
  window.show();
  editor->show();
  struct Case {
    const char* name;
    int team;
    std::function<void(Edit&)> edit;
    QStringList records;
    int logLines;
  };
  // Each row gives the commands expected in the wait list at OK and the number of log lines that
  // follow. The two are independent: an edit may be logged without sending a record.
  const Case cases[] = {
      {"nothing edited", 7, [](Edit&) {}, {}, 0},
      {"a leg without a runner",
       5,
       [](Edit& e) {
         // Leg 2 of team 5 shows "---" in place of a name. The typed name has no runner to be
         // stored on, so no record is sent, yet the edit is still logged with one line.
         e.SelectLeg(2);
         EXPECT_EQ(e.DataBox(Edit::kRunnerName1)->text(), QStringLiteral("---"));
         EXPECT_TRUE(e.OrderGrid()->item(1, 2)->text().isEmpty());
         e.DataBox(Edit::kRunnerName1)->setText(QStringLiteral("Nobody"));
       },
       {},
       1},
      {"an attribute ticked and unticked",
       7,
       [](Edit& e) {
         // Two clicks leave the box as it was, yet the three attribute records and a log line
         // follow. Touching a box is what counts, not the difference at the end.
         e.NotCompeteBoxes().first()->click();
         e.NotCompeteBoxes().first()->click();
       },
       {"RELAY_TEAM_ELEMENT_CLEAR", "RELAY_TEAM_NOT_COMPETE_ELEMENT", "RELAY_TEAM_MEMO_ELEMENT"},
       1},
      {"ages",
       7,
       [](Edit& e) {
         // The leading digits are the age: "12ab" gives 12 and "ab" gives none, which leaves the
         // cell empty. Full-width digits are read like plain ones, so the last text gives 40. The
         // three changes fall on one leg and make one record.
         e.DataBox(Edit::kAge)->setText(QStringLiteral("12ab"));
         EXPECT_EQ(e.OrderGrid()->item(0, 2)->text(), QStringLiteral("12"));
         e.DataBox(Edit::kAge)->setText(QStringLiteral("ab"));
         EXPECT_TRUE(e.OrderGrid()->item(0, 2)->text().isEmpty());
         e.DataBox(Edit::kAge)->setText(QStringLiteral("\uFF14\uFF10"));
         EXPECT_EQ(e.OrderGrid()->item(0, 2)->text(), QStringLiteral("40"));
       },
       {"RELAY_ORDER_EDIT"},
       1},
      {"member choices",
       7,
       [](Edit& e) {
         // Team 7 has four legs with a runner on each, which gives the four entries.
         EXPECT_EQ(e.MemberList()->count(), 4) << "the team's runners, its club lists no other";
         e.SelectLeg(4);
         e.MemberList()->setCurrentRow(0);
         // The signal is emitted directly, so the test needs no mouse position. Member 0 is Runner
         // 7-1, whose name lands in row 3, leg 4. Leg 1 keeps its own runner, hence a single order
         // record.
         emit e.MemberList()->itemDoubleClicked(e.MemberList()->item(0));
         EXPECT_EQ(e.OrderGrid()->item(3, 1)->text(), QStringLiteral("Runner 7-1"));
         EXPECT_EQ(e.window()->focusWidget(), e.OkButton());
         EXPECT_TRUE(e.MemberList()->selectedItems().isEmpty());
       },
       {"RELAY_ORDER_EDIT"},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList sent;
    int oks = 0, hiddens = 0;
    const int logBefore = LogLines(desk);
    const auto okWatch = QObject::connect(editor, &ctlLockedEditPanel::ClickOk, [&] {
      sent = WaitingCommands();
      ++oks;
    });
    // The check inside the handler proves the order: ClickOk has to be raised once before the
    // editor reports itself hidden.
    const auto hiddenWatch = QObject::connect(editor, &ctlLockedEditPanel::Hidden, [&] {
      EXPECT_EQ(oks, 1);
      ++hiddens;
    });
    editor->DataSet(&desk.clientSystem, TeamId(c.team), &window);
    ASSERT_TRUE(Settled(*editor));
    ASSERT_EQ(editor->Frame().CurrentState(), State::Editing);
    c.edit(*editor);
    editor->OkButton()->click();
    EXPECT_EQ(sent, c.records);
    EXPECT_EQ(hiddens, 1);
    // The editor is shared by all rows, while the handlers refer to this pass's local variables.
    // Left connected, they would write to variables that no longer exist.
    QObject::disconnect(okWatch);
    QObject::disconnect(hiddenWatch);
    // The next row may open the same team, so the records must be back and the lock free on both
    // nodes first. The wait accepts too many log lines; the exact comparison below then catches a
    // surplus.
    ASSERT_TRUE(WaitFor([&] {
      return WaitingCommands().isEmpty() && !Locked(root, TeamId(c.team)) &&
             !Locked(desk, TeamId(c.team)) && LogLines(desk) - logBefore >= c.logLines;
    }));
    EXPECT_EQ(LogLines(desk) - logBefore, c.logLines);
  }
}

TEST_F(RelayOrderEditTest, WithTheSecondFormChosenTheGridAndMembersShowIt) {
  auto* personal = dynamic_cast<OrvikClient2::clsPersonalData*>(
      desk.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Personal));
  ASSERT_NE(personal, nullptr);
  personal->setItemValue(QStringLiteral("RUNNER_NAME_DEFAULT"), QStringLiteral("1"),
                         QStringLiteral("2"));
  // The new setting takes effect some time after the call, so the editor is opened only when the
  // main data reports form 2.
  ASSERT_TRUE(WaitFor([&] {
    return desk.clientSystem.DataSystemObject()->MainDataObject()->RunnerNameDefault() == 2;
  }));
  // The two forms get different texts, since equal ones would not show which of them the grid and
  // the list have picked.
  ASSERT_NO_FATAL_FAILURE(ReplayOnRoot([](OrvikClient2::clsChangesData& journal) {
    journal.AddRelayOrderEdit(RunnerId(7, 1), QStringLiteral("First"), QStringLiteral("Second"), 0,
                              OrvikClient2::OrvikRunnerSex::None);
  }));
  auto* editor = qobject_cast<Edit*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlRelayOrderEdit"), &window));
  window.show();
  editor->DataSet(&desk.clientSystem, TeamId(7), &window);
  ASSERT_TRUE(Settled(*editor));
  EXPECT_EQ(editor->OrderGrid()->item(0, 1)->text(), QStringLiteral("Second"));
  EXPECT_EQ(editor->MemberList()->item(0)->text(), QStringLiteral("Second"));
  // The setting governs what the grid and the member list show. The edit boxes keep one form each,
  // whichever is chosen.
  EXPECT_EQ(editor->DataBox(Edit::kRunnerName1)->text(), QStringLiteral("First"));
  EXPECT_EQ(editor->DataBox(Edit::kRunnerName2)->text(), QStringLiteral("Second"));
  editor->Hide();
}

// A text the records cannot carry keeps the edit open under its lock and
// stocks nothing.
TEST_F(RelayOrderEditTest, ARefusedTextLeavesNothingStocked) {
  // The prompt is declared before the scope that uses it, so it is destroyed after it. It records
  // the message that would otherwise wait for a user.
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scope(prompt);
  auto* editor = qobject_cast<Edit*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlRelayOrderEdit"), &window));
  window.show();
  editor->DataSet(&desk.clientSystem, TeamId(7), &window);
  ASSERT_TRUE(Settled(*editor));
  // This text is valid and so is the memo; the leg's name alone is not. If records were stocked
  // one by one as they were checked, the team's name would already be waiting when the leg is
  // refused.
  editor->DataBox(Edit::kTeamName1)->setText(QStringLiteral("Fine"));
  editor->DataBox(Edit::kRunnerName1)
      ->setText(QStringLiteral("Bad") + Common::DelimiterTokens::kLineDelimiter);
  editor->SimpleMemoBox()->setText(QStringLiteral("ok"));
  const int logBefore = LogLines(desk);
  editor->OkButton()->click();
  // Fatal on purpose, because taking the first element of an empty list below is not allowed.
  ASSERT_EQ(prompt.Records().size(), 1);
  EXPECT_TRUE(prompt.Records().first().message.text.contains(
      GetResourceText("RES_RELAY_ORDER_INDEX") + QStringLiteral(" 1")))
      << "the message names the leg";
  EXPECT_EQ(editor->Frame().CurrentState(), State::Editing);
  EXPECT_FALSE(editor->EditArea()->isHidden());
  EXPECT_TRUE(Locked(root, TeamId(7)));
  EXPECT_EQ(LogLines(desk), logBefore);
  EXPECT_TRUE(WaitingCommands().isEmpty());
  // Mended, the same edit saves.
  editor->DataBox(Edit::kRunnerName1)->setText(QStringLiteral("Good"));
  editor->OkButton()->click();
  EXPECT_EQ(editor->Frame().CurrentState(), State::Idle);
  // The team record goes out ahead of the order record, so when the leg's name is on the root the
  // team's name is too. "Fine" was typed before the refusal and is not entered again, which shows
  // that the boxes kept their texts.
  ASSERT_TRUE(WaitFor([&] { return Runner(root, 7, 1).RunnerName1() == QStringLiteral("Good"); }));
  EXPECT_EQ(Team(root, 7).TeamName1(), QStringLiteral("Fine"));
}

TEST_F(RelayOrderEditTest, NameSuggestionsComeFromThisComputersNameDatabase) {
  auto* editor = qobject_cast<Edit*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlRelayOrderEdit"), &window));
  window.resize(editor->size());
  window.show();
  // Qt delivers focus events only in the active window, and the suggestion lists further down
  // depend on the focus, so the activation is awaited.
  window.activateWindow();
  ASSERT_TRUE(WaitFor([&] { return window.isActiveWindow(); }));
  editor->DataSet(&desk.clientSystem, TeamId(7), &window);
  ASSERT_TRUE(Settled(*editor));
  // Not loaded yet: nothing shows.
  editor->DataBox(Edit::kRunnerName1)->setText(QStringLiteral("An"));
  EXPECT_TRUE(Lines(editor->RunnerName1List()).isEmpty());
  editor->Hide();

  const QString folder = home.Documents() + QStringLiteral("/Orvik2/Orienteer");
  // QFile::copy creates no folders, so the path has to exist before the file is copied.
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_TRUE(
      QFile::copy(qEnvironmentVariable("ORVIK_FIXTURES") + QStringLiteral("/orienteer/desk.csv"),
                  folder + QStringLiteral("/desk.csv")));
  // The names are read again now that the file is in place; the first lookup above ran before it
  // was there and found nothing.
  desk.clientSystem.LocalSystemObject()->ReloadLocalNameData();
  // Hiding the editor gives the lock back over the network. The same team is opened next, so both
  // nodes must have seen the release.
  ASSERT_TRUE(WaitFor([&] { return !Locked(root, TeamId(7)) && !Locked(desk, TeamId(7)); }));
  editor->DataSet(&desk.clientSystem, TeamId(7), &window);
  ASSERT_TRUE(Settled(*editor));
  ASSERT_EQ(editor->Frame().CurrentState(), State::Editing);
  editor->DataBox(Edit::kRunnerName1)->setText(QStringLiteral("An"));
  EXPECT_EQ(Lines(editor->RunnerName1List()), (QStringList{"Anders Berg", "Anna Berg"}));
  // Two names in the database begin with "Ber" in their second form, as the lookup further down
  // shows, but the second form's own toggle is still off here.
  editor->DataBox(Edit::kRunnerName2)->setText(QStringLiteral("Ber"));
  EXPECT_TRUE(Lines(editor->RunnerName2List()).isEmpty())
      << "typing the second form looks nothing up";
  window.activateWindow();
  ASSERT_TRUE(WaitFor([&] { return window.isActiveWindow(); }));
  // Returning the focus to the first box brings its list for "An" back into view, which the click
  // on a row needs.
  editor->DataBox(Edit::kRunnerName1)->setFocus();
  ASSERT_FALSE(editor->RunnerName1List()->isHidden());
  // Row 1 is "Anna Berg". Choosing it fills the first box, moves the focus to the second and
  // offers the matching second form, "Berg Anna", even with the second toggle off.
  emit editor->RunnerName1List()->itemClicked(editor->RunnerName1List()->item(1));
  EXPECT_EQ(editor->DataBox(Edit::kRunnerName1)->text(), QStringLiteral("Anna Berg"));
  EXPECT_EQ(editor->window()->focusWidget(), editor->DataBox(Edit::kRunnerName2));
  EXPECT_EQ(Lines(editor->RunnerName2List()), QStringList{"Berg Anna"});
  // The picture is an extra: when it cannot be saved, the test goes on without failing.
  if (SaveWindowScreenshot(window, QStringLiteral("relay-order-edit-suggestions"))) SUCCEED();
  // The first-form toggle off: typing looks nothing up; on again: at once.
  editor->DataBox(Edit::kRunnerName1)->setFocus();
  ASSERT_FALSE(editor->RunnerName1List()->isHidden());
  editor->RunnerName1Toggle()->click();
  EXPECT_EQ(editor->RunnerName1Toggle()->text(), QStringLiteral(">"));
  editor->DataBox(Edit::kRunnerName1)->setText(QStringLiteral("Bo"));
  EXPECT_TRUE(Lines(editor->RunnerName1List()).isEmpty());
  // The second-form toggle governs its own lookup whatever the first shows.
  editor->RunnerName2Toggle()->click();
  EXPECT_EQ(editor->RunnerName2Toggle()->text(), QStringLiteral("<"));
  EXPECT_EQ(Lines(editor->RunnerName2List()), (QStringList{"Berg Anders", "Berg Anna"}));
  // Switching on again searches for the "Bo" that was typed while the lookup was off, without any
  // further typing.
  editor->RunnerName1Toggle()->click();
  EXPECT_EQ(Lines(editor->RunnerName1List()), QStringList{"Bo Alm"});
  editor->SelectLeg(2);
  // Rows are counted here instead of using Lines, because a hidden list that still held the old
  // leg's names would pass as empty there.
  EXPECT_EQ(editor->RunnerName1List()->count() + editor->RunnerName2List()->count(), 0);
}

TEST_F(RelayOrderEditTest, TheAttributeListsWindowEditsBothListsUnderItsLock) {
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scope(prompt);
  frmRelayTeamOrderInput* input = Open();
  ASSERT_NE(input, nullptr);
  ASSERT_TRUE(OpenTeam(*input, QStringLiteral("7")));
  Edit* deskEditor = input->Editor();
  // Ticked before the lists change, so that the end of the test can show the tick surviving the
  // rebuild of the boxes.
  deskEditor->NotCompeteBoxes().first()->click();
  // The root takes team 8 because the desk holds the lock on team 7. Its editor shows how the
  // other node follows the attribute lock.
  Edit* rootEditor = RootEditor(8);
  ASSERT_NE(rootEditor, nullptr);
  ASSERT_TRUE(deskEditor->AttributeButton()->isEnabled());

  deskEditor->AttributeButton()->click();
  ASSERT_EQ(AttributeWindows().size(), 1);
  frmRelayTeamAttrEdit* attributes = AttributeWindows().first();
  ASSERT_TRUE(WaitFor([&] { return attributes->Frame().CurrentState() != State::Waiting; }));
  ASSERT_EQ(attributes->Frame().CurrentState(), State::Editing);
  EXPECT_EQ(attributes->Names(frmRelayTeamAttrEdit::kNotCompete), QStringList{"Late"});
  // While the attribute window holds its lock, the button that opens it is disabled in the editors
  // of both nodes. The root learns this over the network, hence the wait.
  EXPECT_TRUE(WaitFor([&] {
    return !deskEditor->AttributeButton()->isEnabled() &&
           !rootEditor->AttributeButton()->isEnabled();
  }));
  // A click on a disabled button does nothing in Qt, so normally no second window is found and one
  // is made directly below, in order to reach the refusal.
  rootEditor->AttributeButton()->click();
  frmRelayTeamAttrEdit* second = nullptr;
  for (frmRelayTeamAttrEdit* window : AttributeWindows())
    if (window != attributes) second = window;
  // The root's button is disabled; a window asked for anyway is refused.
  if (!second) {
    second = new frmRelayTeamAttrEdit();
    second->DataSet(&root.clientSystem);
    second->show();
  }
  ASSERT_TRUE(WaitFor([&] { return second->Frame().CurrentState() != State::Waiting; }));
  EXPECT_EQ(second->WaitLabel()->text(), GetResourceText("RES_WINDOW_LOCK_FAILED"));
  if (SaveWindowScreenshot(*second, QStringLiteral("relay-team-attributes-refused"))) SUCCEED();
  delete second;

  const int beepsBefore = beeps.count;
  // The answer is queued before the click that asks for it. Surrounding spaces are dropped, so the
  // name enters the list as "Injured".
  prompt.QueueText(QStringLiteral("  Injured  "));
  attributes->AddButton(frmRelayTeamAttrEdit::kMemo)->click();
  prompt.QueueText(QStringLiteral("injured"));
  attributes->AddButton(frmRelayTeamAttrEdit::kMemo)->click();
  EXPECT_EQ(beeps.count - beepsBefore, 1) << "the same name but for case is refused";
  // Names have to differ within one list only: "Injured" is already a memo attribute and is still
  // accepted here without a beep.
  prompt.QueueText(QStringLiteral("Injured"));
  attributes->AddButton(frmRelayTeamAttrEdit::kNotCompete)->click();
  prompt.QueueText(QStringLiteral("Two\nlines"));
  attributes->AddButton(frmRelayTeamAttrEdit::kNotCompete)->click();
  EXPECT_EQ(beeps.count - beepsBefore, 2) << "a name the records cannot carry is refused";
  // An empty optional stands for a prompt that was cancelled, and the list stays as it is.
  prompt.QueueText(std::nullopt);
  attributes->AddButton(frmRelayTeamAttrEdit::kNotCompete)->click();
  // No row has been chosen, so the deletion changes nothing and the memo list still holds both
  // names.
  attributes->DeleteButton(frmRelayTeamAttrEdit::kMemo)->click();
  EXPECT_EQ(attributes->Names(frmRelayTeamAttrEdit::kNotCompete), (QStringList{"Late", "Injured"}));
  EXPECT_EQ(attributes->Names(frmRelayTeamAttrEdit::kMemo), (QStringList{"Substitute", "Injured"}));
  // Row 0 is "Substitute", which leaves "Injured" as the one memo attribute.
  attributes->AttributeList(frmRelayTeamAttrEdit::kMemo)->setCurrentRow(0);
  attributes->DeleteButton(frmRelayTeamAttrEdit::kMemo)->click();
  EXPECT_EQ(attributes->Names(frmRelayTeamAttrEdit::kMemo), QStringList{"Injured"});
  if (SaveWindowScreenshot(*attributes, QStringLiteral("relay-team-attributes-editing"))) SUCCEED();
  const int logBefore = LogLines(desk);
  attributes->OkButton()->click();
  // Both lists were changed, yet saving them together makes a single log line.
  EXPECT_TRUE(WaitFor([&] { return LogLines(desk) - logBefore == 1; }));

  // The open editors rebuild their boxes and keep what was edited.
  ASSERT_TRUE(WaitFor([&] { return deskEditor->NotCompeteBoxes().size() == 2; }));
  EXPECT_TRUE(deskEditor->NotCompeteBoxes().first()->isChecked());
  EXPECT_FALSE(deskEditor->NotCompeteBoxes().last()->isChecked());
  ASSERT_EQ(deskEditor->MemoBoxes().size(), 1);
  EXPECT_EQ(deskEditor->MemoBoxes().first()->text(), QStringLiteral("Injured"));
  EXPECT_TRUE(WaitFor([&] { return rootEditor->NotCompeteBoxes().size() == 2; }));
  EXPECT_TRUE(WaitFor([&] {
    return deskEditor->AttributeButton()->isEnabled() && rootEditor->AttributeButton()->isEnabled();
  }));
  if (SaveWindowScreenshot(*input, QStringLiteral("relay-order-input-editing"))) SUCCEED();
  rootEditor->Hide();
}

// In Japanese the captions are wider than their design places: what stands
// beside each caption moves right, so none runs under the value beside it.
TEST_F(RelayOrderEditTest, InJapaneseNoCaptionRunsUnderWhatStandsBesideIt) {
  // Installed before the editor is made, so that the editor is built with the Japanese captions.
  const TestSupport::InstalledLanguage japanese(texts, QStringLiteral("ja"));
  Edit* editor = RootEditor(8);
  ASSERT_NE(editor, nullptr);
  ASSERT_EQ(editor->Frame().CurrentState(), State::Editing);
  // The window takes the editor's full size, so that neither the overlap check nor the picture
  // works on a cut-off part.
  rootWindow.resize(editor->size());
  // The overlapping texts are joined and compared with an empty string, so a failure prints which
  // texts collide.
  EXPECT_EQ(TestSupport::OverlappingTexts(rootWindow).join(QLatin1Char('\n')).toStdString(), "");
  SaveWindowScreenshot(rootWindow, QStringLiteral("relay-order-edit-ja"));
  editor->CancelButton()->click();
  EXPECT_TRUE(WaitFor([&] { return !Locked(root, TeamId(8)); }));
}

TEST_F(RelayOrderEditTest, TheEditorShowsWhyNoTeamIsShown) {
  frmRelayTeamOrderInput* input = Open();
  ASSERT_NE(input, nullptr);
  SaveWindowScreenshot(*input, QStringLiteral("relay-order-input-waiting"));
  ASSERT_TRUE(OpenTeam(*input, QStringLiteral("3")));
  Edit* refused = RootEditor(3);
  ASSERT_NE(refused, nullptr);
  EXPECT_EQ(refused->WaitLabel()->text(), GetResourceText("RES_WINDOW_LOCK_FAILED"));
  // The edit area is hidden after a refusal, so the editor offers this second Cancel button as the
  // way out.
  EXPECT_FALSE(refused->SecondCancelButton()->isHidden());
  rootWindow.resize(refused->size());
  SaveWindowScreenshot(rootWindow, QStringLiteral("relay-order-edit-refused"));
  int hiddens = 0;
  QObject::connect(refused, &ctlLockedEditPanel::Hidden, [&] { ++hiddens; });
  refused->SecondCancelButton()->click();
  EXPECT_EQ(hiddens, 1);

  NetViewsTest::Program alone{QStringLiteral("desk3"), false};
  // Declared after the program, so the window and the editor inside it are destroyed first, while
  // the client system they use still exists.
  QWidget aloneWindow;
  auto* offline = new Edit(&aloneWindow);
  aloneWindow.resize(offline->size());
  aloneWindow.show();
  // This program has no connection, so there is no answer to wait for: the offline text stands as
  // soon as the call returns.
  offline->DataSet(&alone.clientSystem, TeamId(3), &aloneWindow);
  EXPECT_EQ(offline->WaitLabel()->text(), GetResourceText("RES_WINDOW_OFFLINE"));
  EXPECT_TRUE(offline->AttributeButton()->isHidden());
  SaveWindowScreenshot(aloneWindow, QStringLiteral("relay-order-edit-offline"));

  // A lost connection hides the open editor and records nothing.
  int lost = 0;
  QObject::connect(input->Editor(), &ctlLockedEditPanel::Hidden, [&] { ++lost; });
  const int logBefore = LogLines(desk);
  // A change is made first, so that there would be something to send and log if losing the
  // connection saved the edit.
  input->Editor()->DataBox(Edit::kTeamName1)->setText(QStringLiteral("Dropped"));
  // Raising the signal by hand plays the loss of the connection. Its handlers run before the emit
  // returns, so the checks need no wait.
  emit desk.clientSystem.Disconnected();
  EXPECT_EQ(lost, 1);
  EXPECT_EQ(LogLines(desk), logBefore);
  EXPECT_TRUE(WaitingCommands().isEmpty());
}

}  // namespace
}  // namespace OrvikClientCtrl2
