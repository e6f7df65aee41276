/*
 * Drives the fork relay viewer as a member of a small network: a root, the viewer under test, and
 * a desk that changes the event from outside. What the desk posts or locks takes time to reach the
 * viewer, so such effects are awaited with WaitFor. The tests cover the report's lines, the
 * opening and placing of team windows, the did-not-start action and the team lock that guards it.
 * Questions to the operator are answered by a scripted prompt, whose answers are queued before the
 * click that asks.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsLockRequest.h"
#include "client/network/clsNetworkSystem.h"
#include "common/basCommonFunctionRankTexts.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/liveviews/frmRunnerInfo.h"
#include "controls/relayviews/MergeGridTable.h"
#include "forkrelay/basForkRelay.h"
#include "forkrelay/data/clsForkRelayTeamData.h"
#include "forkrelay/views/ctlForkRelayEntryView.h"
#include "forkrelay/views/ctlForkRelayReportView.h"
#include "forkrelay/windows/frmForkRelayTeamInfo.h"
#include "platform/ScriptedPrompt.h"
#include "support/WindowScreenshot.h"
#include "tests/forkrelay/ForkRelayViewerFixture.h"

namespace OrvikForkRelay2 {
namespace {

using namespace ForkRelayViewerTestSupport;
using Common::basCommonFunction::GetResourceText;
using Platform::Prompt;

QString RunnerId(int startNumber) {
  return QStringLiteral("RUNNER_%1").arg(startNumber);
}

QString TeamId(int number) {
  return QStringLiteral("FORK_RELAY_TEAM_%1").arg(number);
}

// The viewer and a desk, both joined to the root; the desk posts finishes
// and takes locks as another computer of the event would.
class ForkRelayTwoNodesTest : public ForkRelayViewerTest {
 protected:
  // The root comes first, as viewer and desk both connect to it. A fatal failure here keeps the
  // test body from running, so a desk that cannot join is reported at this point and not as a
  // later timeout.
  void SetUp() override {
    ForkRelayViewerTest::SetUp();
    StartRoot();
    OpenViewer();
    Connect();
    ASSERT_TRUE(desk.Join(port));
  }
  // The minutes give both the time run and the clock time, counted from 10:00: 40 yields 2400
  // seconds run and a finish at 36000 + 2400 = 38400 seconds, or 10:40. The tests call FlashStock
  // after it to send the entry out, so several finishes can go as one batch.
  void Finish(int startNumber, int minutes, const QString& result = QStringLiteral("OK")) {
    Journal(desk).AddGotPrimaryTime(RunnerId(startNumber), result, minutes * 60 * kSecond, 0,
                                    (10 * 3600 + minutes * 60) * kSecond, 0);
  }
  ctlForkRelayReportView& Report() {
    return *viewer->SmartView()->findChild<ctlForkRelayReportView*>();
  }
  const OrvikClient2::clsRunnerData& ViewerRunner(int startNumber) {
    return *Data().Runner(RunnerId(startNumber));
  }
  // Counts visible windows only, since a closed one can live on until its deferred deletion. The
  // order of topLevelWidgets is not defined, so a caller must not take the last for the newest.
  static QList<frmForkRelayTeamInfo*> Windows() {
    QList<frmForkRelayTeamInfo*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* window = qobject_cast<frmForkRelayTeamInfo*>(widget); window && window->isVisible())
        windows << window;
    return windows;
  }
  static bool Locked(Program& node, const QString& id) {
    return node.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(id);
  }
  bool ViewerLocked(const QString& id) {
    return viewer->ClientSystem()->NetworkSystemObject()->LockDataObject()->IsLocked(id);
  }
  // Each node keeps its own view of the locks. Waiting for both means the viewer has already heard
  // of the lock when this returns, so a test can look at the button at once. The request is handed
  // to the caller, who needs it for TryUnlock.
  std::unique_ptr<OrvikClient2::clsLockRequest> DeskLocks(const QString& id) {
    auto request = desk.clientSystem.NetworkSystemObject()->LockDataObject()->LockRequestObject();
    request->TryLock(id);
    EXPECT_TRUE(WaitFor([&] { return Locked(desk, id) && ViewerLocked(id); }));
    return request;
  }
  frmForkRelayTeamInfo* Open(int team) {
    return basForkRelay::ShowForkRelayTeamInfo(viewer->ForkRelaySystem(), TeamId(team));
  }

  Program desk{QStringLiteral("desk1"), false};
  // Declared ahead of promptScope, which refers to it: members are destroyed in reverse order, so
  // the scope ends before the prompt goes.
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt promptScope{prompt};
};

// The report's lines in the viewer's own wording, the newest on top, each
// reporting its object as it comes first.
TEST_F(ForkRelayTwoNodesTest, TheReportTellsFinishesAndCompletedStagesNewestFirst) {
  ctlForkRelayReportView& report = Report();
  QStringList clicked;
  QObject::connect(viewer->SmartView(), &ctlForkRelaySmartView::ObjectClicked,
                   [&](const QString& objectId) { clicked << objectId; });
  const auto finishLine = [&](int number, const QString& progress) {
    return QStringLiteral("FR-A (%1)  Team South  1st  ").arg(number, 3, 10, QLatin1Char('0')) +
           ViewerRunner(number).RunnerName() + QStringLiteral("  ") + GetResourceText("RES_LABEL_FINISH") +
           QStringLiteral("   -     ") + progress;
  };
  Finish(106, 40);
  Journal(desk).FlashStock();
  ASSERT_TRUE(WaitFor([&] { return report.Lines().size() == 1; }));
  EXPECT_EQ(report.Lines().front(),
            finishLine(106, QStringLiteral("1st ") + GetResourceText("RES_LABEL_CURRENT_FINISHED") +
                                QStringLiteral(" 1")));
  EXPECT_EQ(clicked, QStringList{RunnerId(106)});

  // A runner of no forked relay finishes with the rest of the stage: no line
  // for her, and the completed stage above the finish that completed it.
  Finish(1, 30);
  Finish(107, 30);
  Finish(108, 35);
  Journal(desk).FlashStock();
  ASSERT_TRUE(WaitFor([&] { return report.Lines().size() == 4; }));
  const clsForkRelayTeamData& team = *Data().ForkRelayTeamData(TeamId(2));
  const QString completed = QStringLiteral("1st ") + GetResourceText("RES_LABEL_COMPLETED");
  // 107 and 108 arrive in one batch, so the team is already through the stage when their lines are
  // made, and the line of 107 says completed as well, although 108 finished later.
  EXPECT_EQ(report.Lines().mid(0, 3),
            (QStringList{QStringLiteral("FR-A [02]  Team South  ") + completed + QStringLiteral("    ") +
                             team.ResultToString() + QStringLiteral("    ") +
                             Common::basCommonFunction::FormatRankText(team.RankToString()),
                         finishLine(108, completed), finishLine(107, completed)}));
  EXPECT_EQ(report.LineObjects().mid(0, 3), (QStringList{TeamId(2), RunnerId(108), RunnerId(107)}));
  EXPECT_EQ(clicked.last(), TeamId(2));

  // The operator's choice gives way to the first line at the next refresh.
  report.List()->setCurrentRow(2);
  EXPECT_EQ(clicked.last(), RunnerId(107));
  Finish(111, 45, QStringLiteral("MP"));
  Journal(desk).FlashStock();
  // The MP result disqualifies the team, which gives two lines, the team's above the runner's.
  ASSERT_TRUE(WaitFor([&] { return report.Lines().size() == 6; }));
  EXPECT_EQ(report.List()->currentRow(), 0);
  EXPECT_EQ(report.Lines().at(0), QStringLiteral("FR-A [03]  Team East   ") +
                                      Data().ForkRelayTeamData(TeamId(3))->ResultToString());
  EXPECT_EQ(report.Lines().at(1), QStringLiteral("FR-A (111)  Team East  1st  ") +
                                      ViewerRunner(111).RunnerName() + QStringLiteral("  ") +
                                      ViewerRunner(111).ResultToString());
  EXPECT_EQ(clicked.last(), TeamId(3));
  EXPECT_TRUE(SaveWindowScreenshot(*viewer, QStringLiteral("frmForkRelayMain-report")));

  // Rebuilt from the history the disqualification is not told again.
  // Its lines are made anew, so their progress is the team's of now.
  const QStringList told = report.Lines();
  const QStringList toldObjects = report.LineObjects();
  // Setting the same system again rebuilds the list: six lines become five, as the one about team
  // 3 drops out. The line of 106 told of one finisher at first and now tells of the completed
  // stage.
  report.setForkRelaySystemObject(viewer->ForkRelaySystem());
  EXPECT_EQ(report.LineObjects(), toldObjects.mid(1));
  EXPECT_EQ(report.Lines().front(), told.at(1));
  EXPECT_TRUE(report.Lines().last().endsWith(completed)) << "the first finish, told again";

  // A new connection loads the data anew, and the report follows.
  viewer->ClientSystem()->Disconnect();
  ASSERT_TRUE(WaitFor([&] { return viewer->ClientSystem()->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsConnect; }));
  viewer->ClientSystem()->Connect(QStringLiteral("127.0.0.1:%1").arg(port), false);
  // While the data is still loading the team may be missing, so the pointer is tested before
  // DisqualifyFlag is read. Waiting for the flag also ensures that the result of 111 is back
  // before the reports are compared.
  ASSERT_TRUE(WaitFor([&] { return Data().ForkRelayTeamCount() == 13 && Data().ForkRelayTeamData(TeamId(3)) && Data().ForkRelayTeamData(TeamId(3))->DisqualifyFlag(); }));
  // A second view filled from the same data serves as the reference, so the report is compared
  // with a fresh build and not with its old lines.
  ctlForkRelayReportView fresh;
  fresh.setForkRelaySystemObject(viewer->ForkRelaySystem());
  EXPECT_EQ(report.Lines(), fresh.Lines());
  EXPECT_FALSE(report.Lines().contains(told.front()));
}

// Double clicks in the result and the entry view open the team; the second
// window stands 300 twips right of and below the first.
TEST_F(ForkRelayTwoNodesTest, ViewsOpenTheTeamWindowAndWindowsCascade) {
  ctlForkRelayResultView& results = *viewer->ResultView();
  results.Grid()->setCurrentIndex(results.Table().index(5, 0));
  emit results.Grid()->doubleClicked(results.Table().index(5, 0));
  ASSERT_EQ(Windows().size(), 1);
  frmForkRelayTeamInfo* first = Windows().front();
  auto& entries = *viewer->SmartView()->findChild<ctlForkRelayEntryView*>();
  // The separator row under the first block stands for the first team.
  entries.Grid()->setCurrentIndex(entries.Table().index(4, 0));
  emit entries.Grid()->doubleClicked(entries.Table().index(4, 0));
  ASSERT_EQ(Windows().size(), 2);
  frmForkRelayTeamInfo* second = Windows().back() == first ? Windows().front() : Windows().back();
  EXPECT_EQ(first->ObjectId(), TeamId(1));
  EXPECT_EQ(second->ObjectId(), TeamId(1));
  // A twip is 1/1440 inch, so 300 of them are 20 pixels at 96 dots per inch; converting here keeps
  // the check independent of the screen.
  const int step = Common::frmTwips::ToPixels(300);
  EXPECT_EQ(second->pos(), first->pos() + QPoint(step, step));
  entries.Grid()->setCurrentIndex(entries.Table().index(0, 0));
  emit entries.Grid()->doubleClicked(entries.Table().index(0, 0));
  EXPECT_EQ(Windows().size(), 2) << "the heading opens nothing";

  EXPECT_EQ(first->windowTitle(), GetResourceText("RES_CAPTION_FORK_RELAY_TEAM_INFO"));
  EXPECT_EQ(first->LabelText("lblTeamNumber"), QStringLiteral("01"));
  EXPECT_EQ(first->LabelText("lblRelayTeamName"), QStringLiteral("Team North"));
  EXPECT_EQ(first->LabelText("lblClass"), QStringLiteral("FR-A"));
  const auto& grid = first->OrderTable();
  ASSERT_EQ(grid.rowCount(), 6);
  EXPECT_EQ(grid.Text(0, 0), GetResourceText("RES_LABEL_STAGE"));
  // One heading and 3 + 2 members give the six rows. The stage number stands only in the first row
  // of its block, rows 1 and 4, so row 4 is the first member of stage 2, number 104.
  QStringList stages;
  for (int row = 1; row < 6; ++row) stages << grid.Text(row, 0);
  EXPECT_EQ(stages, (QStringList{"1", "", "", "2", ""}));
  EXPECT_EQ(grid.Text(4, 1), ViewerRunner(104).RunnerName());
  EXPECT_TRUE(SaveWindowScreenshot(*first, QStringLiteral("frmForkRelayTeamInfo")));

  // A member's row opens the competitor window; Enter and Esc close.
  first->OpenMemberOfRow(2);
  bool runnerWindow = false;
  for (QWidget* widget : QApplication::topLevelWidgets())
    runnerWindow |= qobject_cast<OrvikClientCtrl2::frmRunnerInfo*>(widget) != nullptr && widget->isVisible();
  EXPECT_TRUE(runnerWindow);
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
    frmForkRelayTeamInfo* window = Windows().front();
    // The window may delete itself on closing, so a QPointer watches it; a plain pointer could
    // dangle in the check below. A deferred deletion is only posted, and sendPostedEvents carries
    // it out without returning to an event loop. Each key closes one window, so the loop needs the
    // two opened above.
    QPointer<frmForkRelayTeamInfo> watched(window);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(window, &press);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull() || !watched->isVisible()) << key;
  }
}

// Did-not-start: the two forms of the question, then under the lock every
// member's record, after which the window closes and both nodes see DNS.
TEST_F(ForkRelayTwoNodesTest, DidNotStartMarksEveryMemberUnderTheTeamLock) {
  Finish(116, 40);
  Journal(desk).FlashStock();
  ASSERT_TRUE(WaitFor([&] { return Data().ForkRelayTeamData(TeamId(4))->FinishedMemberCount() == 1; }));
  frmForkRelayTeamInfo* withFinish = Open(4);
  prompt.QueueAnswer(Prompt::Answer::Cancel);
  withFinish->ChangeButton(0)->click();
  const Prompt::Message& warning = prompt.Records().last().message;
  EXPECT_EQ(warning.text, GetResourceText("RES_WINDOW_RESULT_EXISTS"));
  EXPECT_EQ(warning.icon, Prompt::Icon::Exclamation);
  EXPECT_EQ(warning.defaultButton, 2);
  // Cancel must end the matter before any lock is asked for, hence the hidden panel.
  EXPECT_TRUE(withFinish->DnsLockPanel()->isHidden());
  withFinish->close();

  frmForkRelayTeamInfo* info = Open(5);
  QPointer<frmForkRelayTeamInfo> watched(info);
  prompt.QueueAnswer(Prompt::Answer::Ok);
  info->ChangeButton(0)->click();
  const Prompt::Message& question = prompt.Records().last().message;
  EXPECT_EQ(question.text, GetResourceText("RES_WINDOW_DNS_CONFIRM"));
  EXPECT_EQ(question.icon, Prompt::Icon::Question);
  ASSERT_TRUE(WaitFor([&] { return watched.isNull() || !watched->isVisible(); })) << "closes";
  const QList<int> members{121, 122, 123, 124, 125};
  ASSERT_TRUE(WaitFor([&] {
    for (int number : members)
      if (ViewerRunner(number).CompulsoryResult() != QStringLiteral("DNS")) return false;
    return true;
  }));
  auto* deskData = desk.clientSystem.DataSystemObject()->MainDataObject();
  // Waits for the last member alone and then checks all five at once, which relies on the records
  // arriving in member order.
  ASSERT_TRUE(WaitFor([&] { return deskData->RunnerData(RunnerId(125))->CompulsoryResult() == QStringLiteral("DNS"); }));
  for (int number : members) EXPECT_EQ(deskData->RunnerData(RunnerId(number))->CompulsoryResult(), QStringLiteral("DNS"));
  EXPECT_FALSE(Locked(desk, TeamId(5)));
  EXPECT_EQ(Data().ForkRelayTeamData(TeamId(5))->Member(1, 1)->ResultToString(), QStringLiteral("DNS"));
}

// A lock held by another computer disables the button until it is given
// back; a refused lock waits for Cancel; closing while waiting gives the lock back.
TEST_F(ForkRelayTwoNodesTest, TheTeamLockOfAnotherNodeAndTheWaitPanel) {
  frmForkRelayTeamInfo* info = Open(6);
  EXPECT_TRUE(info->ChangeButton(0)->isEnabled());
  EXPECT_FALSE(info->ChangeButton(1)->isVisibleTo(info->MainPanel()));
  auto lock = DeskLocks(TeamId(6));
  // No wait is needed, as DeskLocks returns only after the viewer knows of the lock. The release
  // below has to be awaited, since it must first travel from the desk.
  EXPECT_FALSE(info->ChangeButton(0)->isEnabled());
  lock->TryUnlock(TeamId(6));
  ASSERT_TRUE(WaitFor([&] { return info->ChangeButton(0)->isEnabled(); }));

  // The desk takes the team while the operator confirms.
  struct LockingPrompt : Platform::ScriptedPrompt {
    std::function<void()> meanwhile;
    // Takes the lock for the desk while the question is open. The button was still enabled at the
    // click, so the viewer does ask for the lock and is refused, a path that a disabled button
    // would not reach.
    Answer ShowMessage(const Message& message) override {
      meanwhile();
      return ScriptedPrompt::ShowMessage(message);
    }
  } locking;
  {
    Platform::ScopedPrompt scope(locking);
    locking.meanwhile = [&] { lock = DeskLocks(TeamId(6)); };
    locking.QueueAnswer(Prompt::Answer::Ok);
    info->ChangeButton(0)->click();
  }
  ASSERT_TRUE(WaitFor([&] { return info->DnsWaitLabel()->text() == GetResourceText("RES_WINDOW_LOCK_FAILED"); }));
  EXPECT_FALSE(info->DnsLockPanel()->isHidden());
  EXPECT_TRUE(SaveWindowScreenshot(*info, QStringLiteral("frmForkRelayTeamInfo-refused")));
  info->DnsCancelButton()->click();
  EXPECT_TRUE(info->DnsLockPanel()->isHidden());
  lock->TryUnlock(TeamId(6));
  ASSERT_TRUE(WaitFor([&] { return info->ChangeButton(0)->isEnabled(); }));

  // Waiting for the lock, the window closes: the lock goes back.
  prompt.QueueAnswer(Prompt::Answer::Ok);
  info->ChangeButton(0)->click();
  // Read straight after the click, with no wait between, so the panel still shows the request as
  // pending.
  EXPECT_EQ(info->DnsWaitLabel()->text(), GetResourceText("RES_WINDOW_LOCKING"));
  EXPECT_TRUE(SaveWindowScreenshot(*info, QStringLiteral("frmForkRelayTeamInfo-waiting")));
  info->close();
  auto later = desk.clientSystem.NetworkSystemObject()->LockDataObject()->LockRequestObject();
  bool granted = false;
  QObject::connect(later.get(), &OrvikClient2::clsLockRequest::LockSucceeded, [&] { granted = true; });
  ASSERT_TRUE(WaitFor([&] { return !ViewerLocked(TeamId(6)); }));
  // The viewer's own view being free is not enough. A lock granted to the desk shows that the team
  // can really be taken again.
  later->TryLock(TeamId(6));
  EXPECT_TRUE(WaitFor([&] { return granted; }));
  // The window closed while it was still waiting for the lock, so no did-not-start may have been
  // written, although the question had been answered with Ok.
  for (int number : {131, 132, 133}) EXPECT_EQ(ViewerRunner(number).CompulsoryResult(), QString());
}

}  // namespace
}  // namespace OrvikForkRelay2
