/*
 * Runs records between a root node and a client, through flushing, sending, the root's echo and
 * the wait list. A flushed record stays on its sender's wait list until it comes back, either in
 * the echo or in an initial replay, and it is applied only then. Tests steer this by taking the
 * client's link down before DeliverRelays, which loses the echo, and by choosing between a retry
 * and a replay afterwards. Keys tie the steps together: a record sent again keeps its key, so the
 * root can tell it is already stored.
 */
#include <gtest/gtest.h>

#include "JournalTestSupport.h"
#include "client/base/ChangesReceiver.h"
#include "client/data/clsEventData.h"
#include "platform/RuntimeError.h"
#include "support/TemporaryHome.h"

namespace {

using namespace JournalTest;

// What a node applied, without the refresh steps.
QStringList AppliedLines(const QStringList& log) {
  // Applied lines end in " init" or " more", so the test for a final " clear" cannot drop one of
  // them, whatever text the record carries.
  QStringList applied;
  for (const QString& entry : log)
    if (!entry.contains(" refresh ") && !entry.endsWith(" clear")) applied << entry;
  return applied;
}

// The keys come in list order, so two calls can be compared to show that neither the records nor
// their order changed.
QStringList WaitingKeys(const JournalNode& node) {
  QStringList keys;
  for (const auto& entry : node.journal.NetworkWaitList().Entries()) keys << entry.Key;
  return keys;
}

// A root and a client on the fake link: the root's echo comes back inside
// the sender's call, the client's only when the relays are delivered.
class ChangesRoadTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared below, not in the order written here. The
  // clock comes before its scope, and the root before the client that takes its address.
  ChangesRoadTest() : scopedClock_(clock_), root_(nullptr), client_(&root_, kClientNodeKey) {
    root_.link.GoOnline();
    client_.link.GoOnline();
  }

  // The client holds the event `eventId` and flushes one record while its link is down.
  void FlushOfflineInEvent(const QString& eventId) {
    // The journal gets the event object before the signal is raised, and the link goes down after
    // that, so the record is made while the event E is known and cannot be sent.
    eventData_.SetNewEventId(eventId);
    client_.journal.SetEventDataObject(&eventData_);
    emit eventData_.Refreshed();
    client_.link.GoOffline();
    client_.journal.AddRunnerMemoEdit("RUNNER_1", "typed offline");
    // The flush reports true although the link is down: the stock was moved to the wait list,
    // which is enough.
    EXPECT_TRUE(client_.journal.FlashStock());
  }
  // The link comes back, bringing the settings of `eventId`.
  void ReconnectToEvent(const QString& eventId) {
    // The records are cleared first, so the events seen afterwards belong to the reconnection. The
    // event id is renewed before the link comes up, as the journal has to know which event it is
    // back in.
    client_.ClearRecords();
    eventData_.SetNewEventId(eventId);
    emit eventData_.Refreshed();
    client_.link.GoOnline();
  }

  Platform::TestClock clock_{QDateTime(QDate(2026, 5, 18), QTime(9, 5, 3))};
  Platform::ScopedClock scopedClock_;
  OrvikClient2::clsEventData eventData_;
  JournalNode root_;
  JournalNode client_;
};

TEST_F(ChangesRoadTest, BothNodesKeepTheSameJournalAndApplyTheSameBatchesInTheRootsOrder) {
  // Three batches hold the four records: two from the client's flush, one from the root's flush
  // and one sent directly by SendCommand. That is why four lines are applied but MAIN is refreshed
  // three times.
  client_.journal.AddRunnerMemoEdit("RUNNER_1", "from the client");
  client_.journal.AddGotCardCheckTime("RUNNER_1", 0.5);
  client_.journal.FlashStock();
  root_.journal.AddRunnerMemoEdit("RUNNER_2", "from the root");
  root_.journal.FlashStock();
  client_.journal.SendCommand("MANUAL_FINISH", "SYNC", "1");
  DeliverRelays();

  ASSERT_EQ(root_.link.journal.size(), 4);
  EXPECT_EQ(client_.received, root_.link.journal);
  EXPECT_EQ(root_.received, root_.link.journal);
  EXPECT_EQ(client_.log, root_.log) << "same records, same batches, same refreshes";
  EXPECT_EQ(AppliedLines(root_.log).size(), 4);
  EXPECT_EQ(root_.log.count("MAIN refresh more"), 3) << "one refresh per batch";
  EXPECT_TRUE(client_.journal.NetworkWaitList().IsEmpty());
  EXPECT_TRUE(root_.journal.NetworkWaitList().IsEmpty());
}

TEST_F(ChangesRoadTest, TheWaitListIsClearedByTheEchoOnce) {
  client_.journal.AddDeleteStartNumber("RUNNER_1");
  client_.journal.AddDeleteStartNumber("RUNNER_2");
  client_.journal.FlashStock();
  EXPECT_EQ(client_.journal.NetworkWaitList().Count(), 2) << "waiting for the root";
  EXPECT_TRUE(client_.log.isEmpty()) << "nothing is applied before the root's echo";

  client_.ClearRecords();
  DeliverRelays();
  EXPECT_TRUE(client_.journal.NetworkWaitList().IsEmpty());
  // One notice covers both records, because the echo brought them back as one batch. It comes
  // after the refresh has finished.
  EXPECT_EQ(client_.events,
            QStringList({"StartRefreshEvent", "FinishRefreshEvent", "RefreshNetworkWaitList"}));
}

TEST_F(ChangesRoadTest, TheInitialReplayConfirmsWaitingRecordsOneByOne) {
  client_.journal.AddDeleteStartNumber("RUNNER_1");
  client_.journal.AddDeleteStartNumber("RUNNER_2");
  client_.journal.FlashStock();
  // The link must go down before the relays are delivered. The root has stored the records by
  // then, but the client does not hear of it.
  client_.link.GoOffline();
  DeliverRelays();
  EXPECT_EQ(client_.journal.NetworkWaitList().Count(), 2) << "the echo was lost";

  client_.link.GoOnline();
  client_.ClearRecords();
  client_.journal.GotInitData();
  EXPECT_TRUE(client_.journal.NetworkWaitList().IsEmpty());
  // Here the notice is raised once per confirmed record, two in all, where an echoed batch of two
  // raises it once.
  EXPECT_EQ(client_.events.count("RefreshNetworkWaitList"), 2);
  EXPECT_EQ(AppliedLines(client_.log).size(), 2);
}

TEST_F(ChangesRoadTest, RecordsFlushedOfflineWaitAndAreOfferedAgainOnTheSameEvent) {
  FlushOfflineInEvent("E1");
  EXPECT_TRUE(client_.link.sent.isEmpty());
  // The key is noted before the reconnection, so the later checks can show that the retry did not
  // make a new one.
  const QStringList waiting = WaitingKeys(client_);
  ASSERT_EQ(waiting.size(), 1);

  ReconnectToEvent("E1");
  // The whole event list is compared: coming back to the same event asks for a decision and does
  // not touch the wait list.
  EXPECT_EQ(client_.events, QStringList({"RetryRequested"}));
  EXPECT_EQ(WaitingKeys(client_), waiting) << "nothing leaves the list until the operator decides";

  client_.journal.RetryNetworkWaitList();
  DeliverRelays();
  ASSERT_EQ(root_.link.journal.size(), 1);
  EXPECT_EQ(KeyOf(root_.link.journal[0]), waiting[0]) << "sent again under its own key";
  EXPECT_TRUE(client_.journal.NetworkWaitList().IsEmpty());
  EXPECT_EQ(AppliedLines(client_.log), AppliedLines(root_.log));
}

TEST_F(ChangesRoadTest, RecordsWaitingForAnotherEventAreDroppedWithoutAsking) {
  FlushOfflineInEvent("E1");
  ReconnectToEvent("E2");
  EXPECT_TRUE(client_.journal.NetworkWaitList().IsEmpty());
  // A different event id empties the list with a single notice, and no retry is offered.
  EXPECT_EQ(client_.events, QStringList({"RefreshNetworkWaitList"}));
  EXPECT_TRUE(client_.link.sent.isEmpty());
}

TEST_F(ChangesRoadTest, ARecordWhoseConfirmationWasLostIsStoredOnceAndAppliedOnceOnEveryNode) {
  client_.journal.AddGotPrimaryTime("RUNNER_1", "OK", 0.04, 0, 0.45, 0);
  client_.journal.FlashStock();
  client_.link.GoOffline();
  DeliverRelays();  // the echo is lost: the record stays on the client's wait list
  ASSERT_EQ(client_.journal.NetworkWaitList().Count(), 1);

  // Sent again before the client's initial replay could confirm it.
  client_.link.GoOnline();
  // The root finds the key in its journal, stores nothing and relays nothing. With no echo, the
  // retry cannot clear the client's list, and the count stays at 1 until the initial replay below.
  client_.journal.RetryNetworkWaitList();
  DeliverRelays();
  ASSERT_EQ(root_.link.journal.size(), 1) << "the root holds the key once and relays nothing";
  EXPECT_EQ(AppliedLines(root_.log).size(), 1);
  EXPECT_EQ(client_.journal.NetworkWaitList().Count(), 1);

  client_.journal.GotInitData();
  EXPECT_EQ(AppliedLines(client_.log).size(), 1);
  EXPECT_TRUE(client_.journal.NetworkWaitList().IsEmpty());

  // A journal written before the root held its keys may hold both copies.
  root_.link.journal << root_.link.journal.first();
  // The late node reads a journal with two equal lines. They share a key, so the second is passed
  // over.
  JournalNode late(&root_, QStringLiteral("Late00001"));
  late.link.GoOnline();
  late.journal.GotInitData();
  EXPECT_EQ(AppliedLines(late.log).size(), 1) << "a node joining later applies it once too";
}

// The waiting records were made before those stocked since: they go first,
// so the root stores the node's records in the order they were made.
TEST_F(ChangesRoadTest, RetrySendsTheWaitingRecordsFirstAndThenTheStockedOnes) {
  client_.link.GoOffline();
  client_.journal.AddRunnerMemoEdit("RUNNER_1", "waiting");
  client_.journal.FlashStock();
  client_.link.GoOnline();
  // This record is stocked but not flushed, although the link is up again. The retry has to pick
  // it up along with the waiting one.
  client_.journal.AddRunnerMemoEdit("RUNNER_2", "stocked");

  client_.journal.RetryNetworkWaitList();
  ASSERT_EQ(client_.link.sent.size(), 1) << "one batch";
  // Splitting at the line delimiter gives the records in the order sent, older first.
  const QStringList lines = client_.link.sent[0].split("/ov2ld/");
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].endsWith(",waiting"));
  EXPECT_TRUE(lines[1].endsWith(",stocked"));
  EXPECT_NE(KeyOf(lines[0]), KeyOf(lines[1]));
}

TEST_F(ChangesRoadTest, WhatTheRootsRefreshHandlersStockDuringItsOwnFlushIsKept) {
  // On the root the echo, and so the refresh, runs inside the flush.
  bool stocked = false;
  // The flag is set before the new record is added. The second flush ends in a refresh too, and
  // without the flag that refresh would stock yet another record.
  QObject::connect(&root_.journal, &clsChangesData::FinishRefreshEvent, [&] {
    if (stocked) return;
    stocked = true;
    root_.journal.AddRunnerMemoEdit("RUNNER_9", "follow-up");
  });
  root_.journal.AddRunnerMemoEdit("RUNNER_1", "edit");
  EXPECT_TRUE(root_.journal.FlashStock());
  ASSERT_TRUE(stocked);

  // This returns true only if the record added in the middle of the first flush was not wiped when
  // that flush emptied the stock.
  EXPECT_TRUE(root_.journal.FlashStock()) << "the follow-up record is still stocked";
  ASSERT_EQ(root_.link.journal.size(), 2);
  EXPECT_TRUE(root_.link.journal[1].endsWith("RUNNER_9,follow-up"));
}

// A data object whose refresh fails, as a faulty handler would.
class FailingRefreshReceiver : public OrvikClient2::ChangesReceiver {
 public:
  void GotChangesData(const Common::CclsSplit&, bool) override {}
  // It throws on each refresh call, while taking lines and clearing flags do nothing.
  void CheckRefreshEvent(bool) override {
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument, QStringLiteral("refresh"));
  }
  void ClearFlag() override {}
};

TEST_F(ChangesRoadTest, AFailingRefreshKeepsNeitherTheOtherRefreshesNorTheRelayFromRunning) {
  TemporaryHome home;  // the debug log
  FailingRefreshReceiver failing;
  // The failing object takes the place of RELAY, which is refreshed before TEAM. A TEAM refresh in
  // the log therefore proves that the round went on past the failure.
  root_.journal.SetRelayDataObject(&failing);
  client_.journal.AddRunnerMemoEdit("RUNNER_1", "from the client");
  // The exception must not travel back into the client's call either.
  EXPECT_NO_THROW(client_.journal.FlashStock());
  DeliverRelays();
  EXPECT_TRUE(root_.log.contains(QStringLiteral("TEAM refresh more"))) << root_.log.join('\n').toStdString();
  ASSERT_EQ(AppliedLines(client_.log).size(), 1) << "the client got the relay";
  EXPECT_TRUE(client_.journal.NetworkWaitList().IsEmpty());
}

TEST_F(ChangesRoadTest, ClearingAnEmptyWaitListRaisesNothing) {
  client_.journal.ClearNetworkWaitList();
  EXPECT_TRUE(client_.events.isEmpty());

  client_.link.GoOffline();
  client_.journal.AddDeleteStartNumber("RUNNER_1");
  client_.journal.FlashStock();
  client_.ClearRecords();
  // With one record waiting, clearing raises the notice that the empty list above did not.
  client_.journal.ClearNetworkWaitList();
  EXPECT_TRUE(client_.journal.NetworkWaitList().IsEmpty());
  EXPECT_EQ(client_.events, QStringList({"RefreshNetworkWaitList"}));
  client_.journal.RetryNetworkWaitList();
  EXPECT_TRUE(client_.link.sent.isEmpty()) << "nothing to send again";
}

}  // namespace
