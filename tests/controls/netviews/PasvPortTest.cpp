#include <gtest/gtest.h>

#include "client/network/LanMessageFrame.h"
#include "controls/netviews/NetViewsTestSupport.h"
#include "controls/netviews/ctlNodePasvPort.h"
#include "controls/netviews/ctlSimpleNetwork.h"
#include "support/EventLoopWait.h"

namespace OrvikClientCtrl2 {
namespace {

namespace Frame = OrvikClient2::LanMessageFrame;
using OrvikClient2::OrvikNetworkStatus;
using TestSupport::WaitFor;

class PasvPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Port 0 lets the system pick a free port; the tests read the number back with ListenPort.
    listener.StartListen(0, QHostAddress::LocalHost);
    // The relay also listens on a port of its own choice, so the control must be told it before it
    // connects.
    pasv.setRelayPort(relay.server.serverPort());
    QObject::connect(&pasv, &ctlNodePasvPort::Connected, [this] { events << "connected"; });
    QObject::connect(&pasv, &ctlNodePasvPort::Disconnected, [this] { events << "disconnected"; });
    QObject::connect(&pasv, &ctlNodePasvPort::ConnectFailed,
                     [this](const QString& description) { events << "failed " + description; });
  }

  ctlSimpleNetwork listener;  // this node's own listener
  NetViewsTest::RelayStandIn relay;
  ctlNodePasvPort pasv;
  QStringList events;
};

TEST_F(PasvPortTest, NodeModeBridgesTheRelayToTheListenerBothWays) {
  pasv.Connect(QStringLiteral("127.0.0.1"), QStringLiteral("remote pw"), listener.ListenPort(),
               QStringLiteral("local pw"));
  // Connect returns before the link is made; the opening frame arrives only once the event loop
  // runs.
  EXPECT_EQ(pasv.NetworkStatus(), OrvikNetworkStatus::onsConnecting);
  ASSERT_TRUE(WaitFor([&] { return !relay.frames.isEmpty(); }));
  EXPECT_EQ(events, QStringList{"connected"});
  EXPECT_EQ(pasv.NetworkStatus(), OrvikNetworkStatus::onsConnect);
  EXPECT_EQ(relay.frames, QStringList{QStringLiteral("remote pw/ov2od/local pw")})
      << "node mode opens with the two passwords alone";

  // The relay's client speaks to the listener as if it were on this computer.
  int connected = 0;
  QObject::connect(&listener, &ctlSimpleNetwork::ClientConnected, [&] { ++connected; });
  relay.Send(Frame::Build(QStringLiteral("SetClientInfo"), QStringLiteral("ComputerName"),
                          QStringLiteral("relaypc"))
                 .chopped(7));
  // The name is sent before SetConnect, so it is known by the time ClientConnected is counted and
  // can be checked without another wait.
  relay.Send(Frame::Build(QStringLiteral("SetConnect"), QString(), QString()).chopped(7));
  ASSERT_TRUE(WaitFor([&] { return connected == 1; }));
  EXPECT_EQ(listener.ClientComputerName(1), QStringLiteral("relaypc"));

  // A burst of three messages from the listener reaches the relay as three.
  relay.frames.clear();
  for (const char* target : {"One", "Two", "Three"})
    listener.SendRequestToClient(QString::fromLatin1(target), QString(), 1, 5);
  ASSERT_TRUE(WaitFor([&] { return relay.frames.size() == 3; }));
  // The last argument of SendRequestToClient, 5, stands right before the target in the frame.
  EXPECT_TRUE(relay.frames[2].contains(QStringLiteral("5/ov2rd/Three/ov2rd/")));

  // The listener closing its end ends the bridge once.
  listener.StopListen();
  // Waits for any second event; the comparison of the whole list then shows it is a single
  // "disconnected".
  ASSERT_TRUE(WaitFor([&] { return events.size() > 1; }));
  EXPECT_EQ(events, (QStringList{"connected", "disconnected"}));
  EXPECT_EQ(pasv.NetworkStatus(), OrvikNetworkStatus::onsDisconnect);
}

TEST_F(PasvPortTest, CloudModeSendsItsSixOpeningMessagesInOrder) {
  pasv.ConnectCloud(QStringLiteral("127.0.0.1"), QStringLiteral("user7"), QStringLiteral("123"),
                    listener.ListenPort(), QStringLiteral("local pw"));
  ASSERT_TRUE(WaitFor([&] { return relay.frames.size() == 6; }));
  ASSERT_EQ(relay.frames.size(), 6);
  // A frame is command, option and data. An empty option leaves two separators in a row, while the
  // last message, which has neither option nor data, has none.
  EXPECT_EQ(relay.frames[0], QStringLiteral("Cloud::SetUserId/ov2od//ov2od/user7"));
  EXPECT_EQ(relay.frames[1], QStringLiteral("Cloud::SetRemoteNodePassword/ov2od//ov2od/local pw"));
  EXPECT_EQ(relay.frames[2], QStringLiteral("Cloud::CloudParameter/ov2od/Password/ov2od/123"));
  // The time zone and language values are not set by the test, so only the text before them is
  // compared.
  EXPECT_TRUE(
      relay.frames[3].startsWith(QStringLiteral("Cloud::CloudParameter/ov2od/TimeZone/ov2od/")));
  EXPECT_TRUE(
      relay.frames[4].startsWith(QStringLiteral("Cloud::CloudParameter/ov2od/Language/ov2od/")));
  EXPECT_EQ(relay.frames[5], QStringLiteral("Cloud::RequestClientInfo"));
  pasv.Disconnect();
  // No wait is needed: Disconnect raises its signal before it returns.
  EXPECT_EQ(events, (QStringList{"connected", "disconnected"}));
}

TEST_F(PasvPortTest, FailuresLeaveItIdle) {
  // Disconnecting a control that was never connected is reported as a failed connect, not as a
  // disconnect.
  pasv.Disconnect();
  EXPECT_EQ(events, QStringList{"failed Disconnected by manual."});
  EXPECT_EQ(pasv.NetworkStatus(), OrvikNetworkStatus::onsDisconnect);

  // No listener on this computer: the first start of a control fails twice,
  // for the relay side it never opened and for the listener.
  ctlNodePasvPort fresh;
  QStringList failures;
  QObject::connect(&fresh, &ctlNodePasvPort::ConnectFailed,
                   [&](const QString& description) { failures << description; });
  fresh.Connect(QStringLiteral("127.0.0.1"), QString(), TestSupport::FreeLoopbackPort(), QString());
  ASSERT_TRUE(WaitFor([&] { return failures.size() == 2; }));
  EXPECT_EQ(failures.first(), QStringLiteral("Disconnected by manual."));
  // The second text describes the refused connection to the listener's port; its wording is left
  // open, and only its presence is checked.
  EXPECT_FALSE(failures.last().isEmpty());
  EXPECT_EQ(fresh.NetworkStatus(), OrvikNetworkStatus::onsDisconnect);
  EXPECT_TRUE(relay.frames.isEmpty());
}

}  // namespace
}  // namespace OrvikClientCtrl2
