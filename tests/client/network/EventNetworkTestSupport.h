#pragma once

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "NetworkDataTestSupport.h"
#include "NetworkTestSupport.h"
#include "client/network/clsCloudData.h"
#include "client/network/clsFileData.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkTreeData.h"
#include "client/network/clsSyncData.h"
#include "client/network/frmWinsock.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "support/TemporaryHome.h"

namespace EventNetworkTest {

using OrvikClient2::clsCloudData;
using OrvikClient2::clsLockData;
using OrvikClient2::clsNetworkData;
using OrvikClient2::clsNetworkTreeData;
using OrvikClient2::clsSyncData;
using OrvikClient2::OrvikNetworkStatus;
using OrvikClient2::NetworkTest::Settle;
using OrvikClient2::NetworkTest::WaitFor;

// One node of an event network in this process, bound as the network system
// binds it: the channels of the node log, the lock table and the cloud data,
// with the node tree, the lock table and the cloud data following them.
struct EventNode : NetworkDataTest::Node {
  EventNode(const QString& computerName, const QString& description) : Node(computerName) {
    data.setThisNodeDescription(description);
    OrvikClient2::clsFolderData& folderData = *data.FolderDataObject();
    const auto bind = [&](clsSyncData& channel, const char* dataName, const char* fileName,
                          bool isLoad) {
      folderData.AddFile(QLatin1String(dataName), QLatin1String(fileName), isLoad,
                         OrvikClient2::OrvikEncodeType::oecUnicode, false);
      folderData.FileData(QLatin1String(dataName))->setIsFixed(true);
      channel.SetNetworkDataObject(&data);
      channel.SetFileDataObject(folderData.FileData(QLatin1String(dataName)));
    };
    bind(networkLog, "NETWORK-LOG", "Network.log", false);
    bind(lockChannel, "LOCK", "", false);
    bind(cloudChannel, "CLOUD", "Cloud.dat", true);
    tree.SetNetworkDataObject(&data);
    tree.SetNetworkLogSyncDataObject(&networkLog);
    locks.SetNetworkDataObject(&data);
    locks.SetNetworkTreeDataObject(&tree);
    locks.SetLockSyncDataObject(&lockChannel);
    cloud.BindSyncData(&cloudChannel);
  }

  QString Address() const { return data.ThisNodeAddress(); }

  clsSyncData networkLog;
  clsSyncData lockChannel;
  clsSyncData cloudChannel;
  clsNetworkTreeData tree;
  clsLockData locks;
  clsCloudData cloud;
};

// Test base: a private home, the test clock (installed before any node
// starts its timers) and scripted prompts, which must stay silent.
class EventNetworkFixture : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(prompt.MessageTexts(), QStringList()); }

  TemporaryHome home;
  Platform::TestClock clock{QDateTime(QDate(2026, 5, 17), QTime(14, 5, 9))};
  Platform::ScopedClock scopedClock{clock};
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt{prompt};
};

}  // namespace EventNetworkTest
