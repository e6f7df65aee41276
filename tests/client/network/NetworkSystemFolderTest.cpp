/*
 * Runs a clsNetworkSystem on a copied demo event folder, from Connect to a live root, a disconnect
 * or a failure. The fixture notes signals by name in events and opened windows in windows.shown,
 * so tests can compare whole sequences, including what must not appear. Connecting and
 * disconnecting complete while events run, so the tests go through WaitFor before they look at the
 * state. The listener test builds its own objects, because its setting has to be stored before the
 * root starts listening.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "NetworkDataTestSupport.h"
#include "NetworkSystemTestSupport.h"
#include "NetworkTestSupport.h"
#include "client/network/clsCloudData.h"
#include "client/network/clsNetworkConfig.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsSyncData.h"
#include "support/DemoEventCopy.h"
#include "support/SignalLog.h"
#include "support/TemporaryHome.h"

namespace OrvikClient2 {
namespace {

using NetworkSystemTest::RecordingNetworkWindows;
using NetworkTest::WaitFor;

// The root: a network system that opens an event folder of its own.
class NetworkSystemFolderTest : public ::testing::Test {
 protected:
  // If the demo event can't be copied, the assertion fails the setup and the test body is not run.
  // The signals are hooked up after Init, so events begins with what the test itself causes.
  void SetUp() override {
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    network.Init(nullptr, QStringLiteral("Root"), true, true, false, false, false, true, true);
    TestSupport::LogSignals(network, events,
                            {{&clsNetworkSystem::Connecting, "Connecting"},
                             {&clsNetworkSystem::Connected, "Connected"},
                             {&clsNetworkSystem::Disconnected, "Disconnected"},
                             {&clsNetworkSystem::ConnectFailed, "ConnectFailed"},
                             {&clsNetworkSystem::NormalDisconnecting, "NormalDisconnecting"}});
  }
  bool IsConnected() const {
    return network.NetworkDataObject()->NetworkStatus() == OrvikNetworkStatus::onsConnect;
  }

  // The order of these members matters: they are built downwards and destroyed upwards, so the
  // home, the folder and the window recorder are there before network and outlast it.
  TemporaryHome home;
  QTemporaryDir folder;
  RecordingNetworkWindows windows;
  clsNetworkSystem network;
  QStringList events;
};

// Both listeners are attached before Connect so that nothing sent during connecting is missed.
// courseLines keeps the size of the latest GotInitData, while cloudRefreshes counts signals, so a
// repeated refresh fails the test.
TEST_F(NetworkSystemFolderTest, AFolderMakesThisNodeTheRootAndFeedsItsChannels) {
  int cloudRefreshes = 0;
  QObject::connect(network.CloudDataObject(), &clsCloudData::Refreshed,
                   [&cloudRefreshes] { ++cloudRefreshes; });
  qsizetype courseLines = 0;
  QObject::connect(network.SyncDataObject(QStringLiteral("COURSE")), &clsSyncData::GotInitData,
                   [&courseLines](const QStringList& lines) { courseLines = lines.size(); });
  network.Connect(folder.path());
  ASSERT_TRUE(WaitFor([this] { return IsConnected(); }));

  EXPECT_EQ(events, (QStringList{"Connecting", "Connected"}));
  EXPECT_EQ(windows.shown, QStringList{"connecting window"});
  EXPECT_TRUE(network.NetworkDataObject()->IsRootNode());
  EXPECT_GT(courseLines, 0);
  EXPECT_EQ(cloudRefreshes, 1) << "the cloud data follows its channel";

  // While connected, a second Connect opens nothing more.
  network.Connect(folder.path());
  EXPECT_EQ(events, (QStringList{"Connecting", "Connected"}));
}

// The nodes one other computer may hold on the root's listener follow the
// setting CONNECT/NODES_PER_COMPUTER, read as the root starts listening.
TEST(NetworkSystemListenerTest, TheNodesPerComputerFollowTheSetting) {
  const struct {
    const char* setting;
    int nodes;
  } cases[] = {{"2", 2},
               {"", frmWinsock::kDefaultNodesPerComputer},
               {"0", frmWinsock::kDefaultNodesPerComputer},
               {"many", frmWinsock::kDefaultNodesPerComputer}};
  // Each round has its own home and network system, so a value stored for one case does not carry
  // over to the next. The text "2" gives 2 nodes; the empty text, "0" and "many" all give the
  // default.
  for (const auto& c : cases) {
    TemporaryHome home;
    QTemporaryDir folder;
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    RecordingNetworkWindows windows;
    clsNetworkSystem network;
    network.ConfigDataObject()->setValue(clsNetworkConfig::kConnectCategory,
                                         QStringLiteral("NODES_PER_COMPUTER"),
                                         QString::fromLatin1(c.setting));
    network.Init(nullptr, QStringLiteral("Root"), true, true, true, true, false, false, false);
    network.NetworkDataObject()->setDefaultPort(0);
    network.setListenerPort(0);
    network.Connect(folder.path());
    ASSERT_TRUE(WaitFor([&] { return network.NetworkDataObject()->IsListen(); })) << c.setting;
    EXPECT_EQ(NetworkDataTest::FormOf(*network.NetworkDataObject()).NodesPerComputer(), c.nodes)
        << c.setting;
  }
}

TEST_F(NetworkSystemFolderTest, AskedForDisconnectsShowNoNotice) {
  network.Connect(folder.path());
  ASSERT_TRUE(WaitFor([this] { return IsConnected(); }));
  network.Disconnect();
  ASSERT_TRUE(WaitFor([this] { return !IsConnected(); }));
  // The link is already down, so this call must add no signal: the list below has a single
  // Disconnected between the first Connected and the next Connecting.
  network.Disconnect();

  network.Connect(folder.path());
  ASSERT_TRUE(WaitFor([this] { return IsConnected(); }));
  // Unlike Disconnect, this adds NormalDisconnecting ahead of Disconnected.
  network.PrepareTerminate();
  ASSERT_TRUE(WaitFor([this] { return !IsConnected(); }));

  EXPECT_EQ(events, (QStringList{"Connecting", "Connected", "Disconnected", "Connecting",
                                 "Connected", "NormalDisconnecting", "Disconnected"}));
  EXPECT_FALSE(windows.shown.contains(QStringLiteral("disconnect notice")));
}

TEST_F(NetworkSystemFolderTest, AFolderThatCannotBeOpenedEndsInConnectFailed) {
  network.Connect(folder.path() + QStringLiteral("/missing"));
  // The wait is on the signal because IsConnected is false before the attempt too and would prove
  // nothing by itself.
  ASSERT_TRUE(WaitFor([this] { return events.contains(QStringLiteral("ConnectFailed")); }));
  EXPECT_FALSE(IsConnected());
  EXPECT_FALSE(events.contains(QStringLiteral("Connected")));
}

}  // namespace
}  // namespace OrvikClient2
