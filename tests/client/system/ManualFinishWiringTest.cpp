/*
 * Runs client systems on a copy of the demo event and checks that finishes timed by hand become
 * runner results. Times and start numbers go in separately through a node's journal; the manual
 * finish data pairs them by position, and the results are then read from the main data. Since
 * records take effect some time after they are sent, the tests wait for the number list to fill
 * before they read anything derived from it. One test repeats the checks after a reconnect, the
 * other compares two connected nodes.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsManualFinishData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "platform/DateSerial.h"
#include "support/DemoEventCopy.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

using Platform::DateSerial::kSecond;

using ClientSystemTest::WaitFor;

// A root node on a copy of the demo event: its client system creates the
// manual finish data through the client's data object factory.
class ManualFinishWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    ASSERT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));
  }
  clsManualFinishData* ManualFinish() const {
    // Gives null when the object in this role has another type, so the test asserts on it before
    // use.
    return dynamic_cast<clsManualFinishData*>(
        clientSystem.DataSystemObject()->DataObject(DataObjectRole::ManualFinish));
  }
  const clsRunnerData* Runner(const char* objectId) const {
    return clientSystem.DataSystemObject()->MainDataObject()->RunnerData(
        QString::fromLatin1(objectId));
  }

  // Members are destroyed in reverse order, so the node goes before the folder it has open.
  TemporaryHome home;
  QTemporaryDir folder;
  ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem clientSystem;
};

TEST_F(ManualFinishWiringTest, HandTimedFinishesReachTheRunnersAndSurviveAReconnect) {
  clsManualFinishData* manual = ManualFinish();
  ASSERT_NE(manual, nullptr);
  int refreshed = 0;
  QObject::connect(manual, &clsManualFinishData::Refreshed, [&] { ++refreshed; });

  // Two key presses, then the numbers typed in arrival order.
  clsChangesData& journal = *clientSystem.DataSystemObject()->ChangesDataObject();
  // The first argument picks the list that FinishNumberList(1) reads later. The time is 10:30:00
  // as seconds of the day, 37800, scaled by kSecond; a result of 0:30:00 thus means a start at
  // 10:00:00.
  journal.SendManualFinishTime(1, (10 * 3600 + 30 * 60) * kSecond);
  journal.SendManualFinishTime2(1, (10 * 3600 + 31 * 60 + 5) * kSecond, 200);
  journal.SendManualFinishNumber(1, 101);
  journal.SendManualFinishNumber(1, 102);
  ASSERT_TRUE(WaitFor([&] { return manual->FinishNumberList(1).size() == 2; }));
  EXPECT_EQ(manual->FinishNumberList(1), (QList<int32_t>{101, 102}));
  EXPECT_GT(refreshed, 0);
  EXPECT_EQ(Runner("RUNNER_101")->ResultToString(), QStringLiteral("0:30:00"));
  EXPECT_EQ(Runner("RUNNER_102")->PrimaryFinishMilliSec(), 200);
  // Kept as text because the later check is that the reconnect gives the same result, whatever it
  // is.
  const QString result102 = Runner("RUNNER_102")->ResultToString();

  // Connected again, the node pairs the same records into the same finishes.
  clientSystem.Disconnect();
  // The new connection must not begin until the node reports that the old one has ended.
  ASSERT_TRUE(WaitFor(
      [this] { return clientSystem.NetworkStatus() == OrvikNetworkStatus::onsDisconnect; }));
  ASSERT_TRUE(ClientSystemTest::ConnectToFolder(clientSystem, folder.path()));
  // Looked up again instead of using `manual`, so the check does not rely on that object outliving
  // the reconnect.
  EXPECT_EQ(ManualFinish()->FinishNumberList(1), (QList<int32_t>{101, 102}));
  EXPECT_TRUE(ManualFinish()->UnpairedFinishTimeList(1).isEmpty());
  EXPECT_EQ(Runner("RUNNER_101")->ResultToString(), QStringLiteral("0:30:00"));
  EXPECT_EQ(Runner("RUNNER_102")->ResultToString(), result102);
}

// The finish staff at two computers: the root takes the key presses, a
// client on loopback types the numbers. Both nodes pair the same records in
// the root's order.
TEST(ManualFinishTwoNodesTest, EveryNodePairsTheSameFinishes) {
  TemporaryHome home;
  QTemporaryDir folder;
  ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
  ClientSystemTest::RecordingClientWindows windows;
  clsClientSystem root;
  clsClientSystem desk;
  ASSERT_TRUE(ClientSystemTest::StartRootWithClient(root, desk, folder.path()));

  root.DataSystemObject()->ChangesDataObject()->SendManualFinishTime(
      2, (10 * 3600 + 30 * 60) * kSecond);
  // Both numbers are sent before the second time, so 102 has to wait for a time that follows it.
  desk.DataSystemObject()->ChangesDataObject()->SendManualFinishNumber(2, 101);
  desk.DataSystemObject()->ChangesDataObject()->SendManualFinishNumber(2, 102);
  root.DataSystemObject()->ChangesDataObject()->SendManualFinishTime(
      2, (10 * 3600 + 32 * 60) * kSecond);
  const auto manualFinish = [](const clsClientSystem& node) {
    return dynamic_cast<const clsManualFinishData*>(
        node.DataSystemObject()->DataObject(DataObjectRole::ManualFinish));
  };
  const auto runner = [](const clsClientSystem& node, int startNumber) {
    return node.DataSystemObject()->MainDataObject()->RunnerData(
        QStringLiteral("RUNNER_%1").arg(startNumber));
  };
  for (const clsClientSystem* node : {&root, &desk}) {
    ASSERT_TRUE(WaitFor([&] { return manualFinish(*node)->FinishNumberList(2).size() == 2; }));
    EXPECT_EQ(manualFinish(*node)->FinishNumberList(2), (QList<int32_t>{101, 102}));
    // Trivially true for the root itself; the comparison counts on the desk's pass.
    EXPECT_EQ(manualFinish(*node)->FinishTimeList(2), manualFinish(root)->FinishTimeList(2));
    EXPECT_EQ(runner(*node, 101)->SecondaryFinishTime(), runner(root, 101)->SecondaryFinishTime());
    // The second time, 10:32:00, goes to the second number: 0:28:00 after a start at 10:04:00.
    EXPECT_EQ(runner(*node, 102)->ResultToString(), QStringLiteral("0:28:00"));
  }
}

}  // namespace
}  // namespace OrvikClient2
