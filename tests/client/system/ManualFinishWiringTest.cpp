#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsManualFinishData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/system/ClientSystemTestSupport.h"
#include "client/system/clsClientSystem.h"
#include "support/DemoEventCopy.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

constexpr double kSecond = 1.0 / 86400.0;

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
    return dynamic_cast<clsManualFinishData*>(
        clientSystem.DataSystemObject()->DataObject(DataObjectRole::ManualFinish));
  }
  const clsRunnerData* Runner(const char* objectId) const {
    return clientSystem.DataSystemObject()->MainDataObject()->RunnerData(
        QString::fromLatin1(objectId));
  }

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
  journal.SendManualFinishTime(1, (10 * 3600 + 30 * 60) * kSecond);
  journal.SendManualFinishTime2(1, (10 * 3600 + 31 * 60 + 5) * kSecond, 200);
  journal.SendManualFinishNumber(1, 101);
  journal.SendManualFinishNumber(1, 102);
  ASSERT_TRUE(WaitFor([&] { return manual->FinishNumberList(1).size() == 2; }));
  EXPECT_EQ(manual->FinishNumberList(1), (QList<int32_t>{101, 102}));
  EXPECT_GT(refreshed, 0);
  EXPECT_EQ(Runner("RUNNER_101")->ResultToString(), QStringLiteral("0:30:00"));
  EXPECT_EQ(Runner("RUNNER_102")->PrimaryFinishMilliSec(), 200);
  const QString result102 = Runner("RUNNER_102")->ResultToString();

  // Connected again, the node pairs the same records into the same finishes.
  clientSystem.Disconnect();
  ASSERT_TRUE(WaitFor(
      [this] { return clientSystem.NetworkStatus() == OrvikNetworkStatus::onsDisconnect; }));
  ASSERT_TRUE(ClientSystemTest::ConnectToFolder(clientSystem, folder.path()));
  EXPECT_EQ(ManualFinish()->FinishNumberList(1), (QList<int32_t>{101, 102}));
  EXPECT_TRUE(ManualFinish()->UnpairedFinishTimeList(1).isEmpty());
  EXPECT_EQ(Runner("RUNNER_101")->ResultToString(), QStringLiteral("0:30:00"));
  EXPECT_EQ(Runner("RUNNER_102")->ResultToString(), result102);
}

}  // namespace
}  // namespace OrvikClient2
