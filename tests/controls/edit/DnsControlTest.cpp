/*
 * Runs the did-not-start control on two nodes, where the root holds the locks and the desk hosts
 * the control. A test brings a runner into a known state, calls SetDns and then follows two
 * separate answers: the returned bool, which tells only whether the operation started, and the
 * Finished or Failed signal that ends it. Writes and lock releases travel between the nodes, so
 * their effects are polled with WaitFor instead of being read once.
 */
#include <gtest/gtest.h>

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <memory>
#include <optional>

#include "client/network/clsLockRequest.h"
#include "common/CbasGeneralTime.h"
#include "controls/edit/RunnerEditNetwork.h"
#include "controls/edit/ctlDnsControl.h"
#include "support/WindowScreenshot.h"

namespace OrvikClientCtrl2 {
namespace {

using Common::basCommonFunction::GetResourceText;
using NetViewsTest::WaitFor;
using Platform::Prompt;

enum class Before { NoResult, Finished, Penalty, AlreadyDns };

// The did-not-start control on a small host of the desk "desk2", made by
// the control factory; what it reported is kept in order.
class DnsControlTest : public RunnerEditNetworkTest {
 protected:
  void SetUp() override {
    RunnerEditNetworkTest::SetUp();
    control = qobject_cast<ctlDnsControl*>(
        ControlFactory::Create(QStringLiteral("OrvikControl2.ctlDnsControl"), &deskWindow));
    ASSERT_NE(control, nullptr);
    control->setClientSystemObject(&desk.clientSystem);
    control->show();
    QObject::connect(control, &ctlDnsControl::Finished,
                     [this](const QString& id) { reports << QStringLiteral("Finished ") + id; });
    QObject::connect(control, &ctlDnsControl::Failed,
                     [this](const QString& id) { reports << QStringLiteral("Failed ") + id; });
  }
  // The control reports its end to the host: before the reports go.
  void TearDown() override { delete control; }
  // The runner's state written at the root and seen on the desk.
  void Prepare(const QString& id, Before state) {
    using OrvikClient2::OrvikRunnerStatus;
    constexpr double kTwoMinutes = 120 * Common::CbasGeneral::kOneSecond;
    switch (state) {
      // Nothing is written, so this state holds only for a runner number that no earlier row has
      // used.
      case Before::NoResult:
        return;
      case Before::Finished:
        return RootWrites(
            [&](auto& j) { j.AddCompulsoryResultEdit(id, "OK", 0.02, 0, -1.0, 0, 0, 0); },
            [](const auto& r) { return r.Status() == OrvikRunnerStatus::orsFinish; }, id);
      case Before::Penalty:
        return RootWrites(
            [&](auto& j) { j.AddCompulsoryResultEdit(id, "", -1.0, 0, -1.0, 0, kTwoMinutes, 500); },
            [](const auto& r) { return r.PenaltyTime() != 0; }, id);
      case Before::AlreadyDns:
        return RootWrites(
            [&](auto& j) { j.AddCompulsoryResultEdit(id, "DNS", -1.0, 0, -1.0, 0, 0, 0); },
            [](const auto& r) { return r.Status() == OrvikRunnerStatus::orsNotStart; }, id);
    }
  }
  bool Reported(const QString& report) {
    // Polls, because the end of the operation arrives through the event loop. Using an id only
    // once per test keeps an older report from satisfying the wait.
    return WaitFor([&] { return reports.contains(report); });
  }

  // deskWindow is its parent, yet TearDown deletes it first; Qt then takes it off the parent's
  // child list, so it is not deleted twice.
  ctlDnsControl* control = nullptr;
  QStringList reports;
};

// One row per runner state and dialog level: the question or error shown,
// the answer given, what SetDns returns and whether "DNS" arrives on both
// nodes with the penalty kept and both manual times cleared.
TEST_F(DnsControlTest, AsksWhatTheRunnersStateCallsForAndWritesDnsKeepingThePenalty) {
  struct Row {
    const char* what;
    Before state;
    // The higher the level, the fewer the questions: a runner without a result is asked about only
    // at 0, a finished one at 0 and 1, and none at 2.
    int level;
    const char* question;  // nullptr: none shown
    Prompt::Answer answer;
    bool started;
  };
  const Row rows[] = {
      {"no result, level 0, OK", Before::NoResult, 0, "RES_WINDOW_DNS_CONFIRM",
       Prompt::Answer::Ok, true},
      {"no result, level 0, Cancel", Before::NoResult, 0, "RES_WINDOW_DNS_CONFIRM",
       Prompt::Answer::Cancel, false},
      {"no result, level 1", Before::NoResult, 1, nullptr, Prompt::Answer::Ok, true},
      {"finished, level 0", Before::Finished, 0, "RES_WINDOW_RESULT_EXISTS", Prompt::Answer::Ok,
       true},
      {"finished, level 1, Cancel", Before::Finished, 1, "RES_WINDOW_RESULT_EXISTS",
       Prompt::Answer::Cancel, false},
      {"finished, level 2", Before::Finished, 2, nullptr, Prompt::Answer::Ok, true},
      {"penalty, level 1", Before::Penalty, 1, "RES_PENALTY_TIME_EXISTS", Prompt::Answer::Ok,
       true},
      {"penalty, level 2", Before::Penalty, 2, nullptr, Prompt::Answer::Ok, true},
      {"already DNS, level 0", Before::AlreadyDns, 0, "RES_WINDOW_ALREADY_DNS",
       Prompt::Answer::Ok, false},
      {"already DNS, level 1", Before::AlreadyDns, 1, "RES_WINDOW_ALREADY_DNS",
       Prompt::Answer::Ok, false},
      {"already DNS, level 2", Before::AlreadyDns, 2, nullptr, Prompt::Answer::Ok, false},
  };
  // The eleven rows use RUNNER_110 to RUNNER_120, one each, so that a result written by one row
  // cannot become the starting state of the next.
  int runnerNumber = 110;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const QString id = QStringLiteral("RUNNER_%1").arg(runnerNumber++);
    Prepare(id, row.state);
    // Copied before the call, to compare with what both nodes hold after the DNS write. In the
    // penalty rows it is not zero, so a write that dropped the penalty would show.
    const double penalty = Runner(desk, id).PenaltyTime();
    const int penaltyMilliSec = Runner(desk, id).PenaltyMilliSec();
    // The prompt keeps its records over all rows, so the texts of this row are those from this
    // index on.
    const int shownBefore = static_cast<int>(prompt.Records().size());
    const int rootLog = LogLines(root);
    // SetDns asks within the call, so the answer has to be queued by then. Nothing is queued for a
    // silent row, where the answer would stay behind for a later question.
    if (row.question) prompt.QueueAnswer(row.answer);
    const bool started = control->SetDns(id, row.level);
    EXPECT_EQ(started, row.started);
    const QStringList shown = prompt.MessageTexts().mid(shownBefore);
    if (row.question) {
      ASSERT_EQ(shown, QStringList{GetResourceText(row.question)});
      EXPECT_EQ(prompt.Records().last().message.title,
                GetResourceText("RES_WINDOW_LET_RESULT_DNS"));
    } else {
      EXPECT_TRUE(shown.isEmpty());
    }
    // Whether through Cancel or because the runner is DNS already, a false return must leave no
    // trace: no wait panel, no waiting command and no new log line at the root.
    if (!started) {
      EXPECT_TRUE(control->WaitPanel()->isHidden());
      EXPECT_TRUE(WaitingCommands().isEmpty());
      EXPECT_EQ(LogLines(root), rootLog);
      continue;
    }
    ASSERT_TRUE(Reported(QStringLiteral("Finished ") + id));
    EXPECT_TRUE(control->WaitPanel()->isHidden());
    for (NetViewsTest::Program* node : {&root, &desk}) {
      // The two nodes learn of the result at different moments, so each is waited for before its
      // other fields are read.
      ASSERT_TRUE(WaitFor([&] { return Runner(*node, id).CompulsoryResult() == "DNS"; }));
      const OrvikClient2::clsRunnerData& runner = Runner(*node, id);
      EXPECT_EQ(runner.Status(), OrvikClient2::OrvikRunnerStatus::orsNotStart);
      EXPECT_EQ(runner.PenaltyTime(), penalty);
      EXPECT_EQ(runner.PenaltyMilliSec(), penaltyMilliSec);
      EXPECT_EQ(runner.CompulsoryRecordTime(), -1.0);
      EXPECT_EQ(runner.CompulsoryFinishTime(), -1.0);
    }
    EXPECT_TRUE(WaitFor([&] { return LogLines(root) == rootLog + 1; }));
    EXPECT_TRUE(RootFreed(id));
  }
}

// One operation at a time: a second call while the first waits for its lock
// does nothing and leaves the first to finish.
TEST_F(DnsControlTest, ASecondCallWhileTheFirstWaitsReturnsFalse) {
  const QString first = QStringLiteral("RUNNER_120");
  const QString second = QStringLiteral("RUNNER_121");
  ASSERT_TRUE(control->SetDns(first, 2));
  EXPECT_FALSE(control->WaitPanel()->isHidden());
  EXPECT_EQ(control->WaitLabel()->text(), GetResourceText("RES_WINDOW_LOCKING"));
  EXPECT_FALSE(control->SetDns(second, 2));
  ASSERT_TRUE(Reported(QStringLiteral("Finished ") + first));
  // Equality with a one-item list also proves that the rejected call reported nothing, neither
  // Finished nor Failed, for the second runner.
  EXPECT_EQ(reports, QStringList{QStringLiteral("Finished ") + first});
  EXPECT_TRUE(WaitFor([&] { return Runner(desk, first).CompulsoryResult() == "DNS"; }));
  EXPECT_TRUE(Runner(desk, second).CompulsoryResult().isEmpty());
}

// Cancel, while the lock is asked for or after it was refused, raises
// Failed, writes nothing and leaves no lock at the root.
TEST_F(DnsControlTest, CancelWhileWaitingFailsAndFreesTheLock) {
  const QString waiting = QStringLiteral("RUNNER_122");
  ASSERT_TRUE(control->SetDns(waiting, 2));
  control->CancelButton()->click();
  EXPECT_EQ(reports, QStringList{QStringLiteral("Failed ") + waiting});
  EXPECT_TRUE(control->WaitPanel()->isHidden());
  // Polled, because the request may still be on its way when Cancel is clicked, and the root may
  // hold the lock for a moment.
  EXPECT_TRUE(RootFreed(waiting));

  // Held by the root itself: the control's request is refused.
  const QString held = QStringLiteral("RUNNER_123");
  std::unique_ptr<OrvikClient2::clsLockRequest> other =
      root.clientSystem.NetworkSystemObject()->LockDataObject()->LockRequestObject();
  other->TryLock(held);
  // The control must ask only once the lock is in the root's table; otherwise its own request
  // could come first and be granted.
  ASSERT_TRUE(WaitFor([&] {
    return root.clientSystem.NetworkSystemObject()->LockDataObject()->IsLocked(held);
  }));
  reports.clear();
  ASSERT_TRUE(control->SetDns(held, 2));
  ASSERT_TRUE(WaitFor([&] {
    return control->WaitLabel()->text() == GetResourceText("RES_WINDOW_LOCK_FAILED");
  }));
  EXPECT_FALSE(control->WaitPanel()->isHidden()) << "only Cancel leaves a refusal";
  deskWindow.setFixedSize(control->size());
  EXPECT_TRUE(SaveWindowScreenshot(deskWindow, QStringLiteral("ctlDnsControl-waiting")));
  control->CancelButton()->click();
  EXPECT_EQ(reports, QStringList{QStringLiteral("Failed ") + held});
  EXPECT_TRUE(WaitingCommands().isEmpty());
  EXPECT_TRUE(Runner(desk, held).CompulsoryResult().isEmpty());
  other->TryUnlock(held);
}

}  // namespace
}  // namespace OrvikClientCtrl2
