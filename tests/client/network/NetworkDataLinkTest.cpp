/*
 * Checks linked nodes by running several of them in one process over loopback: a root opens a
 * temporary folder and listens, and others connect to it or to a node in between. The nodes talk
 * through sockets, so what happens on the far side is waited for, while the effects of a node's
 * own disconnect are checked straight after the call. The fixture keeps the compared events in one
 * list, so tests clear it or start recording late where earlier events would get in the way.
 */
#include <memory>
#include <vector>

#include "NetworkDataTestSupport.h"
#include "client/network/clsFileData.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsSyncData.h"

namespace NetworkDataTest {
namespace {

using OrvikClient2::clsSyncData;

class NetworkDataLinkTest : public NetworkDataFixture {};

TEST_F(NetworkDataLinkTest, ClientLinkTakesItsAddressFromTheParent) {
  Node root(QStringLiteral("pcroot"));
  root.OpenAsRoot();
  Node client(QStringLiteral("pcb"));
  Record(client.data);
  // Both start with values the test does not expect, so the checks below fail if Connecting is not
  // raised.
  QString addressWhileConnecting = QStringLiteral("unset");
  bool rootWhileConnecting = true;
  QObject::connect(&client.data, &clsNetworkData::Connecting, [&] {
    addressWhileConnecting = client.data.ThisNodeAddress();
    rootWhileConnecting = client.data.IsRootNode();
  });

  client.ConnectTo(root);

  EXPECT_EQ(addressWhileConnecting, QString());
  EXPECT_FALSE(rootWhileConnecting);
  EXPECT_EQ(events, QStringList({"Connecting", "SavedInitData", "GotInitData", "Connected"}));
  EXPECT_EQ(client.data.NetworkConnectionType(), OrvikNetworkConnectionType::onctWinsock);
  EXPECT_FALSE(client.data.IsRootNode());
  // The parent's address, the client's number there in brackets, then its own name: client 1 of
  // pcroot becomes pcroot(1)pcb.
  EXPECT_EQ(client.data.ThisNodeAddress(), QStringLiteral("pcroot(1)pcb"));
  EXPECT_EQ(client.data.TopNodeName(), QStringLiteral("pcroot"));
  EXPECT_EQ(client.data.ConnectFolderName(), QStringLiteral("[pcroot] ") + root.folder.path());
  EXPECT_EQ(client.data.RemoteIP(), QStringLiteral("127.0.0.1"));
  EXPECT_EQ(root.data.ClientComputerName(1), QStringLiteral("pcb"));
  EXPECT_TRUE(root.data.IsClientConnected(1));
  EXPECT_EQ(root.data.RemoteComputerName(), QString());

  events.clear();
  client.data.DisconnectHost();
  EXPECT_EQ(events, QStringList({"Disconnected"}));
  EXPECT_EQ(client.data.NetworkStatus(), OrvikNetworkStatus::onsDisconnect);
  EXPECT_EQ(client.data.RemoteComputerName(), QString());
  EXPECT_EQ(client.data.RemoteIP(), QString());
  EXPECT_EQ(client.data.ThisNodeAddress(), QString());
}

// The parent's port is shown only when it is not the port a node takes by
// default.
TEST_F(NetworkDataLinkTest, RemoteComputerNameShowsAPortOtherThanTheDefault) {
  Node root(QStringLiteral("PC-A"));
  root.OpenAsRoot();
  const qint32 rootPort = root.data.ListenerPort();
  struct Case {
    qint32 defaultPort;
    QString expected;
  };
  // The root listens on a port the system picked, say 50123. With 50123 as the default the name
  // stands alone, with 2035 it becomes pc-a:50123. The name PC-A comes back in lower case.
  const Case cases[] = {{rootPort, QStringLiteral("pc-a")},
                        {2035, QStringLiteral("pc-a:") + QString::number(rootPort)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.defaultPort);
    Node client(QStringLiteral("pcb"));
    client.ConnectTo(root);
    // Set after the link is up, so the name must follow the current default and not the one in
    // force on connecting.
    client.data.setDefaultPort(c.defaultPort);
    EXPECT_EQ(client.data.RemoteComputerName(), c.expected);
    client.data.DisconnectHost();
  }
}

TEST_F(NetworkDataLinkTest, ConnectingTwiceIsIgnored) {
  Node root(QStringLiteral("pcroot"));
  root.OpenAsRoot();
  Node client(QStringLiteral("pcb"));
  client.ConnectTo(root);
  // Recording starts once the first link is up, so its own events do not count against the
  // repeated calls.
  Record(client.data);
  client.data.ConnectHost(QStringLiteral("127.0.0.1"), root.data.ListenerPort(), QString(),
                          QString());
  client.data.ConnectFolder(client.folder.path(), false);
  // A second link attempt could report later from the event loop, so an empty list means something
  // only after a wait.
  Settle(50);
  EXPECT_TRUE(events.isEmpty()) << events.join(' ').toStdString();
  EXPECT_EQ(client.data.ThisNodeAddress(), QStringLiteral("pcroot(1)pcb"));
}

// A node that loses its parent keeps its own clients attached through a
// sleeping listener, and only stops listening when nobody is attached. A
// running backup ends with the link.
TEST_F(NetworkDataLinkTest, ListenerSleepsWhileClientsAreAttachedAndStopsOtherwise) {
  struct Case {
    int clients;
    QStringList events;
    bool sleeps;
  };
  // In both cases the link goes first, then the listener, then the backup.
  const Case cases[] = {{2, {"Disconnected", "ListenSlept", "BackupStopped"}, true},
                        {0, {"Disconnected", "ListenStopped", "BackupStopped"}, false}};
  Node root(QStringLiteral("pcroot"));
  root.OpenAsRoot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clients);
    events.clear();
    Node middle(QStringLiteral("pcb"));
    middle.ConnectTo(root, true);
    // Held by pointer because a QObject cannot be moved when the vector grows. Declared after
    // middle, so the leaves are destroyed before the node they are attached to.
    std::vector<std::unique_ptr<Node>> leaves;
    for (int i = 1; i <= c.clients; ++i) {
      leaves.push_back(std::make_unique<Node>(QStringLiteral("pcleaf")));
      leaves.back()->ConnectTo(middle);
    }
    QTemporaryDir backup;
    middle.data.StartBackup(backup.path());
    ASSERT_TRUE(middle.data.FolderDataObject()->IsBackup());
    Record(middle.data);
    // Record does not cover BackupStopped, so it is added to the same list here to check its place
    // in the order.
    QObject::connect(&middle.data, &clsNetworkData::BackupStopped,
                     [this] { events << QStringLiteral("BackupStopped"); });

    middle.data.DisconnectHost();

    EXPECT_EQ(events, c.events);
    EXPECT_EQ(middle.data.IsListenSleep(), c.sleeps);
    EXPECT_FALSE(middle.data.IsListen());
    // A sleeping listener no longer counts as listening but still has a port, while a stopped one
    // reports 0.
    EXPECT_EQ(middle.data.ListenerPort() != 0, c.sleeps);
    for (int i = 1; i <= c.clients; ++i) {
      EXPECT_TRUE(middle.data.IsClientConnected(static_cast<qint16>(i)));
      EXPECT_TRUE(middle.data.IsClientSlept(static_cast<qint16>(i)));
    }
    for (const auto& leaf : leaves) EXPECT_TRUE(WaitFor([&] { return leaf->data.IsLinkSleep(); }));
  }
}

// A channel of the event's data, with what it raised.
struct Channel {
  Channel(clsNetworkData& data, const QString& dataName) {
    channel.SetNetworkDataObject(&data);
    channel.SetFileDataObject(data.FolderDataObject()->FileData(dataName));
    // An empty list of lines leaves just "Init:", and the single line hello gives "Add:hello".
    QObject::connect(&channel, &clsSyncData::GotInitData,
                     [this](const QStringList& lines) { events << "Init:" + lines.join('|'); });
    QObject::connect(&channel, &clsSyncData::GotAdditionalData,
                     [this](const QStringList& lines) { events << "Add:" + lines.join('|'); });
    QObject::connect(&channel, &clsSyncData::Online, [this] { events << "Online"; });
    QObject::connect(&channel, &clsSyncData::Offline, [this] { events << "Offline"; });
  }
  clsSyncData channel;
  QStringList events;
};

TEST_F(NetworkDataLinkTest, ChannelChangesClimbToTheRootAndComeBackToEveryNode) {
  Node root(QStringLiteral("pcroot"));
  root.data.FolderDataObject()->FileData(QStringLiteral("CHAT-LOG"));
  Channel atRoot(root.data, QStringLiteral("CHAT-LOG"));
  root.OpenAsRoot();
  Node client(QStringLiteral("pcb"));
  Channel atClient(client.data, QStringLiteral("CHAT-LOG"));
  client.ConnectTo(root);
  EXPECT_EQ(atRoot.events, QStringList({"Init:", "Online"}));
  EXPECT_EQ(atClient.events, QStringList({"Init:", "Online"}));

  atClient.channel.AddData(QStringLiteral("hello"));
  ASSERT_TRUE(WaitFor([&] { return atClient.events.contains("Add:hello"); }));
  // The root is not waited for: a change passes it on the way back to the client, so it must be
  // there by now.
  EXPECT_EQ(atRoot.events.last(), QStringLiteral("Add:hello"));

  root.data.DisconnectFolder();
  EXPECT_EQ(atRoot.events.last(), QStringLiteral("Offline"));
  ASSERT_TRUE(WaitFor([&] { return atClient.events.last() == QStringLiteral("Offline"); }));
}

}  // namespace
}  // namespace NetworkDataTest
