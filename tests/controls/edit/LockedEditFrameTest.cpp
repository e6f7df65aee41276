/*
 * Takes an edit guarded by a root lock through its life: DataSet asks for the lock, the state
 * settles on Offline, Refused or Editing, and Ok, Cancel, Hide or a disconnection brings it back
 * to Idle. The tests watch this from both ends, with the edit's signals gathered in events and the
 * lock requests that reach the root in lockRequests. Both lists belong to the fixture and outlive
 * a single edit, so the table test clears them between its steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsLockRequest.h"
#include "client/network/clsNetworkSystem.h"
#include "controls/edit/clsLockedEdit.h"
#include "support/SignalLog.h"
#include "tests/controls/shell/SampleEventNodes.h"

namespace OrvikClientCtrl2 {
namespace {

using State = clsLockedEdit::State;
using NetViewsTest::Program;
using NetViewsTest::WaitFor;

// A competitor the sample event holds, so the existence check passes at the grant; RUNNER_9999
// serves for the case where it does not.
const QString kEditedRunner = QStringLiteral("RUNNER_104");

// The desk "desk2" edits a competitor of the sample event under its lock at
// the root "hq", which records the lock requests it is asked.
class LockedEditFrameTest : public ShellTest::SampleEventNodes {
 protected:
  void SetUp() override {
    SampleEventNodes::SetUp();
    JoinDesk();
    QObject::connect(
        &root.Link(), &OrvikClient2::clsNetworkData::DataRequested,
        [this](const QString& target, const QString& option, const QString&, QString&) {
          if (target == QLatin1String("LOCK")) lockRequests << option;
        });
  }
  static OrvikClient2::clsLockData& Locks(Program& node) {
    return *node.clientSystem.NetworkSystemObject()->LockDataObject();
  }
  // An edit that finds competitors in the node's main data.
  std::unique_ptr<clsLockedEdit> NewEdit() {
    auto edit = std::make_unique<clsLockedEdit>(
        [](OrvikClient2::clsClientSystem& clientSystem, const QString& objectId) {
          // Decides between Editing and Refused once the lock is granted: an object that is not in
          // the main data by then is refused.
          return clientSystem.DataSystemObject()->MainDataObject()->RunnerData(objectId) !=
                 nullptr;
        });
    TestSupport::LogSignals(*edit, events,
                            {{&clsLockedEdit::ClickOk, "ClickOk"},
                             {&clsLockedEdit::ClickCancel, "ClickCancel"},
                             {&clsLockedEdit::Hidden, "Hidden"}});
    return edit;
  }
  // Leaving Waiting is all this proves; the state reached may be Offline, Refused or Editing, so
  // which one it is needs a separate check.
  bool Settled(const clsLockedEdit& edit) {
    return WaitFor([&] { return edit.CurrentState() != State::Waiting; });
  }
  bool RootFreed(const QString& objectId) {
    return WaitFor([&] { return !Locks(root).IsLocked(objectId); });
  }

  QStringList lockRequests;
  QStringList events;
};

// One row of the state table: how the edit is started, what ends it, and
// where that leaves the edit, its events and the lock at the root.
TEST_F(LockedEditFrameTest, FollowsTheStateTableThroughTheRootsLocks) {
  Program lone{QStringLiteral("desk3"), false};
  // Declared outside the table because the lock has to outlast the before step that takes it,
  // until the loop resets it.
  std::unique_ptr<OrvikClient2::clsLockRequest> other;
  const QString vanished = QStringLiteral("RUNNER_9999");
  // With true, the desk's own table shows the lock before the edit starts, and the edit is refused
  // without asking the root. With false, the edit starts while this request may still be under
  // way, so it has to ask and the root refuses.
  const auto otherLocks = [&](bool waitForLocalTable) {
    other = Locks(*desk).LockRequestObject();
    other->TryLock(kEditedRunner);
    if (waitForLocalTable) {
      ASSERT_TRUE(WaitFor([&] { return Locks(*desk).IsLocked(kEditedRunner); }));
    }
  };
  const clsLockedEdit::Writer nothing{[](OrvikClient2::clsOperationData&) {},
                                      [](OrvikClient2::clsChangesData&) {}};
  const struct {
    const char* name;
    std::function<void()> before;
    Program* node;
    QString objectId;
    State started;
    bool atOnce;
    // The requests the root heard for this edit's object.
    int rootRequests;
    std::function<void(clsLockedEdit&)> end;
    State ended;
    QStringList endEvents;
    // In this table the requester is kept only after OK and after a disconnection; Cancel and Hide
    // let go of it.
    bool requesterKept;
  } rows[] = {
      {"offline at DataSet", [] {}, &lone, kEditedRunner, State::Offline, false, 0,
       [](clsLockedEdit& e) { e.Cancel(); }, State::Idle, {"ClickCancel", "Hidden"}, false},
      {"the local table shows the lock", [&] { otherLocks(true); }, nullptr, kEditedRunner,
       State::Refused, true, 1, [](clsLockedEdit& e) { e.Cancel(); }, State::Idle,
       {"ClickCancel", "Hidden"}, false},
      {"the root refuses", [&] { otherLocks(false); }, nullptr, kEditedRunner, State::Refused, false, 2,
       [](clsLockedEdit& e) { e.Cancel(); }, State::Idle, {"ClickCancel", "Hidden"}, false},
      {"the object vanished at the grant", [] {}, nullptr, vanished, State::Refused, false, 1,
       [](clsLockedEdit& e) { e.Hide(); }, State::Idle, {"Hidden"}, false},
      {"OK with nothing changed", [] {}, nullptr, kEditedRunner, State::Editing, false, 1,
       [&](clsLockedEdit& e) { e.Ok(nothing); }, State::Idle, {"ClickOk", "Hidden"}, true},
      {"Cancel while editing", [] {}, nullptr, kEditedRunner, State::Editing, false, 1,
       [](clsLockedEdit& e) { e.Cancel(); }, State::Idle, {"ClickCancel", "Hidden"}, false},
      {"Hide while editing", [] {}, nullptr, kEditedRunner, State::Editing, false, 1,
       [](clsLockedEdit& e) { e.Hide(); }, State::Idle, {"Hidden"}, false},
      {"disconnection while editing", [] {}, nullptr, kEditedRunner, State::Editing, false, 1,
       [&](clsLockedEdit&) { desk->clientSystem.Disconnect(); }, State::Idle, {"Hidden"}, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    if (!desk->IsConnected()) JoinDesk();
    // Cleared ahead of the before step, so the other requester's request counts too: rootRequests
    // is 1 when the edit is refused locally (1 + 0) and 2 when the root refuses it (1 + 1).
    lockRequests.clear();
    events.clear();
    row.before();
    Program& node = row.node ? *row.node : *desk;
    auto edit = NewEdit();
    edit->DataSet(&node.clientSystem, row.objectId);
    // A lock the local table already shows is refused at once, unasked.
    if (row.atOnce) {
      EXPECT_EQ(edit->CurrentState(), State::Refused);
    }
    ASSERT_TRUE(Settled(*edit));
    EXPECT_EQ(edit->CurrentState(), row.started);
    if (row.started == State::Editing) {
      EXPECT_TRUE(Locks(root).IsLocked(row.objectId));
      EXPECT_EQ(edit->WaitKey(), QString());
    }
    EXPECT_EQ(lockRequests.filter(row.objectId).size(), row.rootRequests);
    // The competing lock is released first; otherwise the later check that the root is free would
    // fail over a lock the edit never had.
    if (other) {
      other.reset();
      ASSERT_TRUE(RootFreed(kEditedRunner));
    }
    events.clear();
    row.end(*edit);
    EXPECT_TRUE(WaitFor([&] { return events == row.endEvents; })) << events.join(',').toStdString();
    EXPECT_EQ(edit->CurrentState(), row.ended);
    EXPECT_EQ(edit->HoldsRequester(), row.requesterKept);
    EXPECT_EQ(edit->ObjectId(), QString());
    EXPECT_EQ(edit->ClientSystem(), nullptr);
    if (desk->IsConnected()) {
      EXPECT_TRUE(RootFreed(row.objectId));
      // An empty wait list shows that neither an OK without changes nor an abandoned edit left a
      // record to send.
      EXPECT_TRUE(Journal(*desk).NetworkWaitList().Entries().isEmpty());
    }
  }
}

TEST_F(LockedEditFrameTest, TheWaitLabelNamesTheLockState) {
  Program lone{QStringLiteral("desk3"), false};
  auto edit = NewEdit();
  QStringList keys;
  QObject::connect(edit.get(), &clsLockedEdit::StateChanged, [&] { keys << edit->WaitKey(); });
  edit->DataSet(&lone.clientSystem, kEditedRunner);
  // The same edit goes from Offline to a second object with no Cancel between. The absent
  // competitor passes through Waiting before it is refused, which gives the locking key and then
  // the failed one; Cancel adds the empty key.
  edit->DataSet(&desk->clientSystem, QStringLiteral("RUNNER_9999"));
  ASSERT_TRUE(Settled(*edit));
  edit->Cancel();
  EXPECT_EQ(keys, (QStringList{"RES_WINDOW_OFFLINE", "RES_WINDOW_LOCKING",
                               "RES_WINDOW_LOCK_FAILED", QString()}));
}

// The owner goes while the lock request is still out: the requester's
// release frees at the root the lock it is granted after all.
TEST_F(LockedEditFrameTest, AnOwnerEndingWhileTheRequestIsOutLeavesNoLock) {
  auto edit = NewEdit();
  edit->DataSet(&desk->clientSystem, kEditedRunner);
  // The answer needs the event loop, which has not run since DataSet, so the edit is destroyed
  // with its request still open.
  ASSERT_EQ(edit->CurrentState(), State::Waiting);
  edit.reset();
  // Without this wait RootFreed could succeed before the request ever reached the root, and the
  // test would prove nothing.
  ASSERT_TRUE(WaitFor([&] { return !lockRequests.isEmpty(); }));
  EXPECT_TRUE(RootFreed(kEditedRunner));
  // The lock is free for the next editor.
  auto next = NewEdit();
  next->DataSet(&desk->clientSystem, kEditedRunner);
  ASSERT_TRUE(Settled(*next));
  EXPECT_EQ(next->CurrentState(), State::Editing);
}

// OK stocks the log lines before the records and sends both; the records
// come back from the root and change the competitor on every node.
TEST_F(LockedEditFrameTest, OkSendsWhatTheWriterStocksAndTheRootReplaysIt) {
  auto edit = NewEdit();
  edit->DataSet(&desk->clientSystem, kEditedRunner);
  ASSERT_TRUE(Settled(*edit));
  ASSERT_EQ(edit->CurrentState(), State::Editing);
  const OrvikClient2::clsRunnerData& runner = *Main(*desk).RunnerData(kEditedRunner);
  const int logLines = desk->clientSystem.OperationDataObject()->LogList().size();
  edit->Ok({[&](OrvikClient2::clsOperationData& log) { log.AddChangeNotCompeteLog(runner, true); },
            [](OrvikClient2::clsChangesData& journal) {
              journal.AddRunnerNotCompeteEdit(kEditedRunner, true);
            }});
  // Read without a wait: both signals come within Ok, which does not hold them back until the
  // records return from the root.
  EXPECT_EQ(events, (QStringList{"ClickOk", "Hidden"}));
  EXPECT_TRUE(WaitFor([&] { return Main(root).RunnerData(kEditedRunner)->NotCompeteFlag(); }));
  EXPECT_TRUE(WaitFor([&] {
    return desk->clientSystem.OperationDataObject()->LogList().size() == logLines + 1 &&
           Main(*desk).RunnerData(kEditedRunner)->NotCompeteFlag();
  }));
  EXPECT_TRUE(RootFreed(kEditedRunner));
}

}  // namespace
}  // namespace OrvikClientCtrl2
