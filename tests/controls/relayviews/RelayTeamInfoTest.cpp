/*
 * Opens relay team windows on two connected programs, the desk and the root, and checks what they
 * list and what their two change buttons do: button 0 marks the team's members as not started,
 * button 1 opens the order editor. Both actions take a lock named by the team id, and the state of
 * that lock on either program enables or disables the buttons of the windows on that team. Where a
 * prompt is due its answer is queued before the click; the test then waits, because lock answers
 * and records arrive after the click has returned.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "client/entities/clsRelayTeamData.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/liveviews/frmRunnerInfo.h"
#include "controls/relayviews/MergeGrid.h"
#include "controls/relayviews/MergeGridTable.h"
#include "controls/relayviews/RelayRaceDaySupport.h"
#include "controls/relayviews/ctlRelayOrderEdit.h"
#include "controls/relayviews/ctlRelayRankView.h"
#include "controls/relayviews/frmRelayTeamInfo.h"
#include "controls/relayviews/frmRelayTeamOrderEdit.h"
#include "controls/shell/ControlFactory.h"
#include "controls/shell/basClientControlWindows.h"
#include "platform/DesktopWorkArea.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using Platform::Prompt;
using namespace RelayViewsTest;

class RelayTeamInfoTest : public RaceDayNodes {
 protected:
  // Goes through the dispatcher, and each call opens a further window even when the team already
  // has one. The cast gives null if nothing or another kind of window came back.
  frmRelayTeamInfo* OpenTeam(Program& node, int team) {
    return qobject_cast<frmRelayTeamInfo*>(
        basClientControl::ShowObjectWindow(&node.clientSystem, TeamId(team), true));
  }
  // Two flags per button, visible then enabled. isVisibleTo() asks whether the button is hidden
  // within the main panel, so the answer does not depend on the window itself being on screen.
  static QList<bool> Buttons(const frmRelayTeamInfo& window) {
    return {window.ChangeButton(0)->isVisibleTo(window.MainPanel()), window.ChangeButton(0)->isEnabled(),
            window.ChangeButton(1)->isVisibleTo(window.MainPanel()), window.ChangeButton(1)->isEnabled()};
  }
  static QList<bool> Shown(bool enabled) { return {true, enabled, true, enabled}; }
  // True for either outcome of a lock request, and also when none was started, since the panel is
  // hidden then. The caller has to check which case it got.
  static bool Settled(const frmRelayTeamInfo& window) {
    return WaitFor([&] { return window.DnsWaitLabel()->text() != GetResourceText("RES_WINDOW_LOCKING") ||
                                window.DnsLockPanel()->isHidden(); });
  }
};

// The relay views' double-click and the competitor window's team button
// open the team window through the real dispatcher.
TEST_F(RelayTeamInfoTest, TheRankViewAndTheCompetitorWindowOpenTheTeamWindow) {
  auto* view = qobject_cast<ctlRelayRankView*>(
      ControlFactory::Create(QStringLiteral("OrvikControl2.ctlRelayRankView"), &window));
  ASSERT_NE(view, nullptr);
  view->resize(900, 300);
  window.show();
  view->setClientSystemObject(&desk.clientSystem);
  // The first row that names a team opens its window.
  for (int row = 1; row < view->Table().rowCount() && Open<frmRelayTeamInfo>().isEmpty(); ++row)
    emit view->Grid()->doubleClicked(view->Table().index(row, 0));
  // The loop above skips row 0 and stops at the first row that opened a window, so the check holds
  // whichever team ranks there.
  ASSERT_EQ(Open<frmRelayTeamInfo>().size(), 1);
  EXPECT_TRUE(Open<frmRelayTeamInfo>().first()->ObjectId().startsWith(QStringLiteral("RELAY_TEAM_")));
  EXPECT_FALSE(Open<frmRelayTeamInfo>().first()->MainPanel()->isHidden());

  auto* runnerWindow = qobject_cast<frmRunnerInfo*>(
      basClientControl::ShowObjectWindow(&desk.clientSystem, RunnerId(7, 2), true));
  ASSERT_NE(runnerWindow, nullptr);
  ASSERT_FALSE(runnerWindow->TeamButton()->isHidden());
  runnerWindow->TeamButton()->click();
  QStringList teams;
  for (const frmRelayTeamInfo* info : Open<frmRelayTeamInfo>()) teams << info->ObjectId();
  EXPECT_EQ(teams.size(), 2);
  EXPECT_TRUE(teams.contains(TeamId(7)));
}

TEST_F(RelayTeamInfoTest, ShowsTheTeamWithAGapForALegWithoutMember) {
  frmRelayTeamInfo* info = OpenTeam(desk, 5);
  ASSERT_NE(info, nullptr);
  EXPECT_FALSE(info->MainPanel()->isHidden());
  EXPECT_EQ(info->LabelText("lblTeamNumber"), QStringLiteral("05"));
  EXPECT_EQ(info->LabelText("lblRelayTeamName"), QStringLiteral("Team 5"));
  EXPECT_EQ(info->LabelText("lblClass"), QStringLiteral("R4"));
  const MergeGridTable& grid = info->OrderTable();
  // Heading plus four legs, so a leg's number is its row. Leg 2 keeps its row without a member,
  // which leaves leg 3 in row 3.
  ASSERT_EQ(grid.rowCount(), 5);
  EXPECT_EQ(grid.Text(0, 1), GetResourceText("RES_CLIENT_CONTROL_RUNNER_NAME"));
  EXPECT_EQ(grid.RowTexts(2), (QStringList{"2", "---", "", "", "", "", ""}));
  EXPECT_EQ(grid.Text(3, 1), QStringLiteral("Runner 5-3"));
  EXPECT_EQ(grid.ColumnWidth(1), 1650);
  EXPECT_EQ(Buttons(*info), Shown(true));
  EXPECT_TRUE(SaveWindowScreenshot(*info, QStringLiteral("frmRelayTeamInfo")));

  // Only a leg row with a member opens a window.
  QStringList opened;
  QObject::connect(&desk.clientSystem, &OrvikClient2::clsClientSystem::ShowObjectWindow,
                   [&](const QVariant& value, QObject*& another) {
                     opened << value.toString();
                     another = &window;
                   });
  // Row 0 is the heading, row 2 has no member and row 5 lies past the last row 4, so of the four
  // calls just one may ask for a window.
  for (int row : {0, 2, 5, 3}) info->OpenMemberOfRow(row);
  EXPECT_EQ(opened, QStringList{RunnerId(5, 3)});
}

// Team 5 has nobody on leg 2: three members, each its log line and its
// record, and the window closes after the unlock.
TEST_F(RelayTeamInfoTest, NotStartedMarksEveryAssignedMemberAndClosesWithoutFinishers) {
  frmRelayTeamInfo* info = OpenTeam(desk, 5);
  ASSERT_NE(info, nullptr);
  frmRelayTeamInfo* onRoot = OpenTeam(root, 5);
  ASSERT_NE(onRoot, nullptr);
  const int logBefore = LogLines(desk);

  prompt.QueueAnswer(Prompt::Answer::Cancel);
  info->ChangeButton(0)->click();
  EXPECT_TRUE(info->DnsLockPanel()->isHidden()) << "cancelled: no lock asked";
  EXPECT_FALSE(Locked(root, TeamId(5)));

  prompt.QueueAnswer(Prompt::Answer::Ok);
  info->ChangeButton(0)->click();
  const Prompt::Message& question = prompt.Records().last().message;
  EXPECT_EQ(question.text, GetResourceText("RES_WINDOW_DNS_CONFIRM"));
  EXPECT_EQ(question.title, GetResourceText("RES_WINDOW_LET_RESULT_DNS"));
  EXPECT_EQ(question.icon, Prompt::Icon::Question);
  EXPECT_EQ(question.defaultButton, 1);
  // Holds right after the click because the lock answer has not been processed yet. From the
  // WaitFor below on, the window may delete itself, so info is not used again.
  EXPECT_EQ(info->DnsWaitLabel()->text(), GetResourceText("RES_WINDOW_LOCKING"));
  EXPECT_TRUE(SaveWindowScreenshot(*info, QStringLiteral("frmRelayTeamInfo-locking")));
  QPointer<frmRelayTeamInfo> watched(info);
  ASSERT_TRUE(WaitFor([&] { return watched.isNull(); })) << "closes after the marking";

  // RUNNER_51 is team 5, leg 1. There is no RUNNER_52 as leg 2 is empty, and the two trailing
  // zeros are the penalty, which these members do not have.
  EXPECT_EQ(Sent(), (QStringList{"COMPULSORY_RESULT_EDIT,RUNNER_51,DNS,-1,0,-1,0,0,0",
                                  "COMPULSORY_RESULT_EDIT,RUNNER_53,DNS,-1,0,-1,0,0,0",
                                  "COMPULSORY_RESULT_EDIT,RUNNER_54,DNS,-1,0,-1,0,0,0"}));
  EXPECT_TRUE(WaitFor([&] { return LogLines(desk) == logBefore + 3; }));
  ASSERT_TRUE(WaitFor([&] {
    return Runner(root, 5, 4).CompulsoryResult() == QStringLiteral("DNS") && !Locked(root, TeamId(5));
  }));
  for (int leg : {1, 3, 4}) EXPECT_EQ(Runner(root, 5, leg).CompulsoryResult(), QStringLiteral("DNS"));
  EXPECT_EQ(Runner(root, 5, 1).Status(), OrvikClient2::OrvikRunnerStatus::orsNotStart);
  EXPECT_EQ(Buttons(*onRoot), Shown(true)) << "the root's window is free again";
}

// A finished member: the warning with Cancel as default; every member is
// marked, the penalty kept, and the window stays showing the new state.
TEST_F(RelayTeamInfoTest, AFinishedMemberIsWarnedAboutAndTheWindowStays) {
  ASSERT_NO_FATAL_FAILURE(ReplayOnRoot([](OrvikClient2::clsChangesData& journal) {
    Finish(journal, RunnerNumber(8, 1), 30, 11 * 3600);
    // An empty result with a penalty of 120 seconds and 500: the marking must write DNS into the
    // record and carry these two values over.
    journal.AddCompulsoryResultEdit(RunnerId(8, 2), QString(), -1, 0, -1, 0, 120 * kSecond, 500);
  }));
  frmRelayTeamInfo* info = OpenTeam(desk, 8);
  ASSERT_NE(info, nullptr);
  prompt.QueueAnswer(Prompt::Answer::Ok);
  info->ChangeButton(0)->click();
  const Prompt::Message& warning = prompt.Records().last().message;
  EXPECT_EQ(warning.text, GetResourceText("RES_WINDOW_RESULT_EXISTS"));
  EXPECT_EQ(warning.icon, Prompt::Icon::Exclamation);
  EXPECT_EQ(warning.defaultButton, 2);
  ASSERT_TRUE(WaitFor([&] { return Runner(desk, 8, 4).CompulsoryResult() == QStringLiteral("DNS"); }));
  const QStringList records = Sent();
  ASSERT_EQ(Commands(records), QStringList(4, QStringLiteral("COMPULSORY_RESULT_EDIT")));
  // Records run in leg order, so index 1 is member 2. The 120 seconds read 0:02:00; a marking that
  // dropped the penalty would end in 0,0 as for team 5.
  EXPECT_TRUE(records.at(1).endsWith(QStringLiteral(",0:02:00,500"))) << "the penalty stays";
  ASSERT_TRUE(WaitFor([&] { return Runner(desk, 8, 4).CompulsoryResult() == QStringLiteral("DNS"); }));
  // One finished member is what keeps the window open; without one it closes after the marking.
  EXPECT_EQ(Open<frmRelayTeamInfo>().size(), 1);
  EXPECT_TRUE(info->DnsLockPanel()->isHidden());
  EXPECT_EQ(info->OrderTable().Text(1, 4), Runner(desk, 8, 1).ResultToString(-1, false));
  EXPECT_EQ(info->LabelText("lblStatus"), RelayData(desk)->RelayTeamData(TeamId(8))->StatusToString());
}

// A lock on the team disables the change buttons of every window of it on
// both nodes; a marking refused its lock waits for Cancel, and a late
// answer changes nothing.
TEST_F(RelayTeamInfoTest, TheTeamLockDisablesEveryWindowAndARefusalWaitsForCancel) {
  frmRelayTeamInfo* first = OpenTeam(desk, 9);
  frmRelayTeamInfo* second = OpenTeam(desk, 9);
  frmRelayTeamInfo* onRoot = OpenTeam(root, 9);
  frmRelayTeamInfo* other = OpenTeam(desk, 10);
  ASSERT_TRUE(first && second && onRoot && other);
  auto lock = RootLocks(TeamId(9));
  for (frmRelayTeamInfo* window : {first, second, onRoot}) EXPECT_EQ(Buttons(*window), Shown(false));
  EXPECT_EQ(Buttons(*other), Shown(true));
  RootUnlocks(*lock, TeamId(9));
  ASSERT_TRUE(WaitFor([&] { return !Locked(root, TeamId(9)); }));
  for (frmRelayTeamInfo* window : {first, second, onRoot}) EXPECT_EQ(Buttons(*window), Shown(true));

  // The root takes the team while the desk's operator confirms.
  struct LockingPrompt : Platform::ScriptedPrompt {
    // Runs inside the prompt, between the click and the operator's answer, so the lock is free
    // when the button is pressed and taken when the marking asks for it.
    std::function<void()> meanwhile;
    Answer ShowMessage(const Message& message) override {
      meanwhile();
      return ScriptedPrompt::ShowMessage(message);
    }
  } locking;
  // While this scope lasts the window asks locking instead of the fixture's prompt, so the answer
  // is queued there.
  Platform::ScopedPrompt scope(locking);
  // Declared outside the lambda so that the request outlives the prompt and can be given to
  // RootUnlocks below.
  std::unique_ptr<OrvikClient2::clsLockRequest> rootLock;
  locking.meanwhile = [&] { rootLock = RootLocks(TeamId(9)); };
  locking.QueueAnswer(Prompt::Answer::Ok);
  const int logBefore = LogLines(desk);
  first->ChangeButton(0)->click();
  ASSERT_TRUE(Settled(*first));
  // Settled() also accepts a granted lock; a panel still open with the failure text is what proves
  // the refusal.
  EXPECT_FALSE(first->DnsLockPanel()->isHidden());
  EXPECT_EQ(first->DnsWaitLabel()->text(), GetResourceText("RES_WINDOW_LOCK_FAILED"));
  EXPECT_TRUE(SaveWindowScreenshot(*first, QStringLiteral("frmRelayTeamInfo-refused")));
  first->DnsCancelButton()->click();
  EXPECT_TRUE(first->DnsLockPanel()->isHidden());
  RootUnlocks(*rootLock, TeamId(9));
  EXPECT_TRUE(Sent().isEmpty());
  EXPECT_EQ(LogLines(desk), logBefore);
  EXPECT_EQ(Runner(desk, 9, 1).CompulsoryResult(), QString());
}

// Offline the change buttons are hidden; they come back with the link.
TEST_F(RelayTeamInfoTest, OfflineTheChangeButtonsAreHiddenUntilConnected) {
  frmRelayTeamInfo* info = OpenTeam(desk, 3);
  ASSERT_NE(info, nullptr);
  desk.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([&] { return !desk.IsConnected(); }));
  // Disconnected, the buttons are disabled as well as hidden, so Shown(false) would not match.
  EXPECT_EQ(Buttons(*info), (QList<bool>{false, false, false, false}));
  EXPECT_TRUE(SaveWindowScreenshot(*info, QStringLiteral("frmRelayTeamInfo-offline")));
  ASSERT_TRUE(desk.Join(port));
  ASSERT_TRUE(WaitFor([&] { return Buttons(*info) == Shown(true); }));
}

// The first window stands centred; each further one 300 twips right of and
// below the lowest open one.
TEST_F(RelayTeamInfoTest, WindowsCascadeFromTheLowest) {
  frmRelayTeamInfo* first = OpenTeam(desk, 2);
  ASSERT_NE(first, nullptr);
  // Two pixels of tolerance absorb the rounding when an odd width is halved.
  EXPECT_NEAR(first->frameGeometry().center().x(), Platform::DesktopWorkArea::Pixels().center().x(), 2);
  frmRelayTeamInfo* second = OpenTeam(desk, 3);
  // A twip is 1/1440 inch, so 300 of them are 20 pixels at 96 dpi.
  const int step = Common::frmTwips::ToPixels(300);
  EXPECT_EQ(second->pos(), first->pos() + QPoint(step, step));
  // Team 2 again: the step is taken from the second window, the lowest, not from the earlier
  // window of the same team.
  frmRelayTeamInfo* third = OpenTeam(desk, 2);
  EXPECT_EQ(third->pos(), second->pos() + QPoint(step, step));
}

// Change order opens the editor on the team; OK records and closes it, a
// refused lock keeps it open, and a lost link closes it.
TEST_F(RelayTeamInfoTest, ChangeOrderOpensTheTeamInTheOrderEditor) {
  frmRelayTeamInfo* info = OpenTeam(desk, 4);
  ASSERT_NE(info, nullptr);
  info->ChangeButton(1)->click();
  ASSERT_EQ(Open<frmRelayTeamOrderEdit>().size(), 1);
  frmRelayTeamOrderEdit* edit = Open<frmRelayTeamOrderEdit>().first();
  EXPECT_EQ(edit->windowTitle(), GetResourceText("RES_RELAY_TEAM_ORDER_EDIT"));
  EXPECT_EQ(edit->parentWidget(), info);
  ctlRelayOrderEdit* editor = edit->Editor();
  ASSERT_TRUE(WaitFor([&] { return editor->Frame().CurrentState() == clsLockedEdit::State::Editing; }));
  // The editor takes the same team lock as the marking, so even the window that opened it is
  // blocked.
  EXPECT_EQ(Buttons(*info), Shown(false)) << "the editor holds the team";
  EXPECT_TRUE(SaveWindowScreenshot(*edit, QStringLiteral("frmRelayTeamOrderEdit")));
  editor->DataBox(ctlRelayOrderEdit::kTeamName1)->setText(QStringLiteral("Renamed"));
  QPointer<frmRelayTeamOrderEdit> watched(edit);
  editor->OkButton()->click();
  ASSERT_TRUE(WaitFor([&] { return watched.isNull(); }));
  // The editor closes before the root is known to have the record, so the new name is awaited
  // separately.
  ASSERT_TRUE(WaitFor([&] { return RelayData(root)->RelayTeamData(TeamId(4))->TeamName1() == "Renamed"; }));

  auto lock = RootLocks(TeamId(4));
  // Built directly and without a parent, because the team window's own button is disabled while
  // the root holds the lock.
  auto* refused = new frmRelayTeamOrderEdit;
  refused->DataSet(&desk.clientSystem, TeamId(4));
  refused->show();
  ASSERT_TRUE(WaitFor([&] { return refused->Editor()->Frame().CurrentState() == clsLockedEdit::State::Refused; }));
  EXPECT_EQ(refused->Editor()->WaitLabel()->text(), GetResourceText("RES_WINDOW_LOCK_FAILED"));
  EXPECT_TRUE(refused->isVisible());
  RootUnlocks(*lock, TeamId(4));
  QPointer<frmRelayTeamOrderEdit> closing(refused);
  // Disconnecting closes the window even though it was refused and never held the lock.
  desk.clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor([&] { return closing.isNull(); })) << "a lost link closes it";

  // Opened without a link, the window has no connection to lose: it shows the offline text at once
  // and stays until Cancel.
  auto* offline = new frmRelayTeamOrderEdit;
  offline->DataSet(&desk.clientSystem, TeamId(4));
  offline->show();
  EXPECT_EQ(offline->Editor()->WaitLabel()->text(), GetResourceText("RES_WINDOW_OFFLINE"));
  QPointer<frmRelayTeamOrderEdit> left(offline);
  offline->Editor()->CancelButton()->click();
  EXPECT_TRUE(WaitFor([&] { return left.isNull(); }));
}

}  // namespace
}  // namespace OrvikClientCtrl2
