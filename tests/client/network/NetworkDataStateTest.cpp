/*
 * Checks the state, events and error list of a single network data object, without a second node.
 * Some tests drive it through its public calls on a temporary folder or a loopback port; others
 * emit the signals of the socket form it owns and look at what it lists or raises again. The
 * form's signals are handled before the emit returns, so those results are checked at once, while
 * a failing host connection has to be waited for. A test clock replaces the real time, which makes
 * keys and error times exact.
 */
#include <QRegularExpression>
#include <QTcpServer>
#include <QVariant>
#include <functional>

#include "NetworkDataTestSupport.h"
#include "client/network/clsComputerReply.h"
#include "client/network/clsFolderData.h"
#include "common/basCommonFunctionResources.h"
#include "platform/TestClock.h"
#include "support/EventLoopWait.h"
#include "support/InstalledTexts.h"

namespace NetworkDataTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using OrvikClient2::clsComputerReply;
using OrvikClient2::clsNetworkErrorItem;

const QDateTime kTenSeconds7(QDate(2026, 1, 1), QTime(10, 0, 7));

class NetworkDataStateTest : public NetworkDataFixture {
 protected:
  InstalledTexts texts;
  // The scoped clock below refers to this one, so it has to be declared after it and is destroyed
  // before it.
  Platform::TestClock clock{kTenSeconds7};
  Platform::ScopedClock scopedClock{clock};
};

// A port that nothing listens on at the moment.
qint32 FreePort() { return TestSupport::FreeLoopbackPort(); }

// The digits are base 62 in the order 0-9, A-Z, a-z. Day: 3739 = 60 * 62 + 19, so y and J. Second:
// 36007 = 9 * 3844 + 22 * 62 + 47, so 9, M and l. The clock stands still here, so the last four
// characters alone must tell the eight keys apart.
TEST_F(NetworkDataStateTest, UniqueKeysOfOneSecondDifferAndKeepTheirForm) {
  // 1 January 2026 is day 46023 (3739 modulo 3844: "yJ"); 10:00:07 is second
  // 36007 ("9Ml").
  const QRegularExpression form(QStringLiteral("^yJ9Ml[0-9A-Za-z]{4}$"));
  QStringList keys;
  for (int i = 0; i < 8; ++i) {
    clsNetworkData data;
    keys << data.ThisClientUniqueKey();
    EXPECT_TRUE(form.match(keys.last()).hasMatch()) << keys.last().toStdString();
  }
  // Two equal keys would shrink the list below 8.
  keys.removeDuplicates();
  EXPECT_EQ(keys.size(), 8) << keys.join(' ').toStdString();
}

TEST_F(NetworkDataStateTest, UniqueKeyIsMadeAgainOnConnecting) {
  Node node(QStringLiteral("pcroot"));
  const QString atCreation = node.data.ThisClientUniqueKey();
  // One second later is second 36008, so the last time digit moves from l to m and the key must
  // start with yJ9Mm.
  clock.SetDateTime(kTenSeconds7.addSecs(1));
  QString duringConnected;
  // Read inside the Connected handler, so the new key has to be in place before that event is
  // raised, not just after the call returns.
  QObject::connect(&node.data, &clsNetworkData::Connected,
                   [&] { duringConnected = node.data.ThisClientUniqueKey(); });
  node.data.ConnectFolder(node.folder.path(), false);
  EXPECT_TRUE(duringConnected.startsWith(QStringLiteral("yJ9Mm"))) << duringConnected.toStdString();
  EXPECT_NE(duringConnected, atCreation);
}

TEST_F(NetworkDataStateTest, FolderConnectionMakesThisNodeTheRoot) {
  // Mixed case on purpose: the node's name and address are expected in lower case below.
  Node node(QStringLiteral("PcRoot"));
  Record(node.data);
  // Named before the folder opens, so its init data can be looked up while connected and again
  // after the disconnect.
  node.data.FolderDataObject()->FileData(QStringLiteral("CHANGES"));
  struct Seen {
    OrvikNetworkStatus status;
    OrvikNetworkConnectionType type;
    bool isRoot;
    QString address;
  } whileConnecting{};
  QObject::connect(&node.data, &clsNetworkData::Connecting, [&] {
    whileConnecting = {node.data.NetworkStatus(), node.data.NetworkConnectionType(),
                       node.data.IsRootNode(), node.data.ThisNodeAddress()};
    node.data.StartListen();  // not connected yet: ignored
  });

  node.data.ConnectFolder(node.folder.path(), false);

  // At Connecting the node already knows its connection type and that it is the root, but it has
  // no address yet. A handler of that event must not rely on the address.
  EXPECT_EQ(whileConnecting.status, OrvikNetworkStatus::onsConnecting);
  EXPECT_EQ(whileConnecting.type, OrvikNetworkConnectionType::onctFolder);
  EXPECT_TRUE(whileConnecting.isRoot);
  EXPECT_EQ(whileConnecting.address, QString());
  // No ListenStarting appears among the events, which shows that the StartListen call made during
  // Connecting did nothing.
  EXPECT_EQ(events, QStringList({"Connecting", "SavedInitData", "GotInitData", "Connected"}));
  EXPECT_EQ(node.data.NetworkStatus(), OrvikNetworkStatus::onsConnect);
  EXPECT_TRUE(node.data.IsRootNode());
  EXPECT_EQ(node.data.ThisComputerName(), QStringLiteral("pcroot"));
  EXPECT_EQ(node.data.ThisNodeAddress(), QStringLiteral("pcroot"));
  EXPECT_EQ(node.data.TopNodeName(), QStringLiteral("pcroot"));
  EXPECT_EQ(node.data.ConnectFolderName(), node.folder.path());
  EXPECT_EQ(node.data.RemoteComputerName(), QString());
  EXPECT_TRUE(node.data.InitData(QStringLiteral("CHANGES")).has_value());

  events.clear();
  node.data.DisconnectFolder();
  // The node did not listen, so no ListenStopped follows the disconnect.
  EXPECT_EQ(events, QStringList({"Disconnected"}));
  EXPECT_EQ(node.data.NetworkStatus(), OrvikNetworkStatus::onsDisconnect);
  EXPECT_EQ(node.data.NetworkConnectionType(), OrvikNetworkConnectionType::onctNone);
  EXPECT_FALSE(node.data.IsRootNode());
  EXPECT_EQ(node.data.ThisNodeAddress(), QString());
  EXPECT_EQ(node.data.ConnectFolderName(), QString());
  EXPECT_EQ(node.data.TopNodeName(), QString());
  // The init data belongs to the open link: it was there while connected and is gone afterwards.
  EXPECT_FALSE(node.data.InitData(QStringLiteral("CHANGES")).has_value());
}

TEST_F(NetworkDataStateTest, FolderThatCannotOpenFailsWithoutAnErrorEntry) {
  Node node(QStringLiteral("pcroot"));
  Record(node.data);
  QString description;
  // Record notes just the names of events, so the text of the failure is caught separately.
  QObject::connect(&node.data, &clsNetworkData::ConnectFailed,
                   [&](const QString& text) { description = text; });
  node.data.ConnectFolder(node.folder.path() + QStringLiteral("/missing"), false);
  // The folder is opened within the call, so the failure is already recorded when it returns.
  EXPECT_EQ(events, QStringList({"Connecting", "ConnectFailed"}));
  EXPECT_FALSE(description.isEmpty());
  EXPECT_EQ(node.data.NetworkStatus(), OrvikNetworkStatus::onsDisconnect);
  EXPECT_EQ(node.data.NetworkConnectionType(), OrvikNetworkConnectionType::onctNone);
  EXPECT_FALSE(node.data.IsRootNode());
  // A folder failure is reported through the event alone, unlike a failed listener or host
  // connection, which also adds an entry to this list.
  EXPECT_TRUE(node.data.NetworkErrorList().isEmpty());
}

TEST_F(NetworkDataStateTest, AllowListenChangesOnlyWhileDisconnected) {
  Node node(QStringLiteral("pcroot"));
  node.data.setIsAllowListen(false);
  EXPECT_FALSE(node.data.IsAllowListen());
  node.data.ConnectFolder(node.folder.path(), false);
  // Ignored while connected, so the value false set before connecting stays in force.
  node.data.setIsAllowListen(true);
  EXPECT_FALSE(node.data.IsAllowListen());
  // The node is connected, so it is the missing permission that keeps it from listening.
  node.data.StartListen();
  EXPECT_FALSE(node.data.IsListen());
  EXPECT_EQ(node.data.ListenerPort(), 0);
  node.data.DisconnectFolder();
  node.data.setIsAllowListen(true);
  EXPECT_TRUE(node.data.IsAllowListen());
  // With listening allowed, the folder data is expected to keep its sync data as well.
  EXPECT_TRUE(node.data.FolderDataObject()->IsKeepSyncData());
}

TEST_F(NetworkDataStateTest, StartListenTakesDefaultPortOnlyWhenConnected) {
  Node node(QStringLiteral("pcroot"));
  Record(node.data);
  // Node sets the default port to 0, which lets the system choose. A real number is needed here to
  // compare the listener's port with it.
  node.data.setDefaultPort(FreePort());
  // Without a connection the call is dropped silently: neither ListenStarting nor ListenFailed is
  // raised.
  node.data.StartListen();
  EXPECT_TRUE(events.isEmpty());

  node.data.ConnectFolder(node.folder.path(), false);
  events.clear();
  node.data.StartListen();
  EXPECT_EQ(events, QStringList({"ListenStarting", "ListenStarted"}));
  EXPECT_TRUE(node.data.IsListen());
  EXPECT_EQ(node.data.ListenerPort(), node.data.DefaultPort());

  events.clear();
  node.data.StopListen();
  EXPECT_EQ(events, QStringList({"ListenStopped"}));
  EXPECT_EQ(node.data.ListenerPort(), 0);
  node.data.StopListen();  // not listening: nothing
  EXPECT_EQ(events, QStringList({"ListenStopped"}));
}

TEST_F(NetworkDataStateTest, RootWithoutClientsStopsListeningWhenItsFolderCloses) {
  Node node(QStringLiteral("pcroot"));
  node.OpenAsRoot();
  Record(node.data);
  node.data.DisconnectFolder();
  // The link closes before the listener does. With no clients attached the listener stops
  // outright, where attached clients would make it sleep.
  EXPECT_EQ(events, QStringList({"Disconnected", "ListenStopped"}));
  EXPECT_FALSE(node.data.IsListen());
  EXPECT_FALSE(node.data.IsListenSleep());
}

TEST_F(NetworkDataStateTest, ListenerOnATakenPortFailsWithAnErrorEntry) {
  QTcpServer holder;
  // Port 0 lets the system pick a free port. The holder keeps it bound, so the node's own attempt
  // on the same number has to fail.
  ASSERT_TRUE(holder.listen(QHostAddress::Any, 0));
  Node node(QStringLiteral("pcroot"));
  node.data.ConnectFolder(node.folder.path(), false);
  Record(node.data);
  // A port given here takes the place of the default port, which is 0 for a Node.
  node.data.StartListen(holder.serverPort());
  EXPECT_EQ(events, QStringList({"ListenStarting", "ListenFailed"}));
  EXPECT_FALSE(node.data.IsListen());
  ASSERT_EQ(node.data.NetworkErrorList().size(), 1);
  const clsNetworkErrorItem& entry = node.data.NetworkErrorList().first();
  const QString prefix = GetResourceText(QStringLiteral("RES_NETWORK_LISTEN_FAILED")) + u' ';
  // An empty text would leave a prefix of one space, and the check of the entry's beginning would
  // prove little.
  ASSERT_FALSE(prefix.trimmed().isEmpty());
  EXPECT_TRUE(entry.ErrorDescription.startsWith(prefix)) << entry.ErrorDescription.toStdString();
  // Something must follow the prefix: the reason, which is compared with the kept failure further
  // down.
  EXPECT_GT(entry.ErrorDescription.size(), prefix.size());
  // A listener has no peer, so the entry names neither a socket nor a computer.
  EXPECT_EQ(entry.SocketDescription, QString());
  EXPECT_EQ(entry.ComputerName, QString());
  // The link keeps the failure for whoever looks later, until a start succeeds.
  ASSERT_TRUE(node.data.LastListenFailure());
  EXPECT_EQ(node.data.LastListenFailure()->port, holder.serverPort());
  EXPECT_EQ(prefix + node.data.LastListenFailure()->reason, entry.ErrorDescription);
  // Copied before the close, because a QTcpServer that no longer listens reports port 0.
  const quint16 freed = holder.serverPort();
  holder.close();
  node.data.StartListen(freed);
  ASSERT_TRUE(node.data.IsListen());
  // A successful start clears the kept failure, so a value here means that the latest start
  // failed.
  EXPECT_FALSE(node.data.LastListenFailure());
}

TEST_F(NetworkDataStateTest, FailedConnectionIsListedWithTheHostAndRaisedPlain) {
  Node node(QStringLiteral("pcb"));
  Record(node.data);
  QString description;
  QObject::connect(&node.data, &clsNetworkData::ConnectFailed,
                   [&](const QString& text) { description = text; });
  // Nothing listens on this port, so the connection attempt on loopback fails.
  const qint32 port = FreePort();
  // The second round shows that a node can try again after a failure and that the same failure is
  // listed once more.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    node.data.ConnectHost(QStringLiteral("127.0.0.1"), port, QString(), QString());
    ASSERT_TRUE(WaitFor([&] { return events.contains("ConnectFailed"); }));
    // Cleared so that the wait in the next round cannot be satisfied by the failure of this one.
    events.clear();
    EXPECT_EQ(node.data.NetworkStatus(), OrvikNetworkStatus::onsDisconnect);
    EXPECT_EQ(node.data.NetworkConnectionType(), OrvikNetworkConnectionType::onctNone);
    // The list only ever grows.
    ASSERT_EQ(node.data.NetworkErrorList().size(), attempt);
  }
  const QString host = QStringLiteral("127.0.0.1:") + QString::number(port);
  EXPECT_EQ(node.data.FailedRemoteHost(), host);
  const clsNetworkErrorItem& entry = node.data.NetworkErrorList().last();
  EXPECT_EQ(entry.ErrorDescription, GetResourceText(QStringLiteral("RES_NETWORK_CONNECT_FAILED")) +
                                        u' ' + description + QStringLiteral(" (") + host + u')');
  EXPECT_EQ(entry.SocketDescription, QString());
  EXPECT_EQ(entry.ComputerName, QString());
  // The test clock does not move by itself, so the entry's time equals the current time exactly.
  EXPECT_DOUBLE_EQ(entry.ErrorTime, clock.Now());
}

// Socket failures that the form reports are listed before they are raised again.
TEST_F(NetworkDataStateTest, SocketFailuresAreListedBeforeTheyAreRaised) {
  struct Case {
    const char* name;
    std::function<void(frmWinsock&)> report;
    QString socketDescription;
    QString errorDescription;
    QString computerName;
  };
  // The entry names the socket in short form: C and the number for a client, so 3 gives C3 and 12
  // gives C12, and R for the remote side. A timeout brings neither a computer name nor a text, so
  // the name stays empty and the text comes from the resources.
  const Case cases[] = {
      {"SocketErrorToClient",
       [](frmWinsock& form) { emit form.SocketErrorToClient(3, "pc3", "Connection reset"); }, "C3",
       "Connection reset", "pc3"},
      {"SocketErrorToRemote",
       [](frmWinsock& form) { emit form.SocketErrorToRemote("pcroot", "Broken pipe"); }, "R",
       "Broken pipe", "pcroot"},
      {"SocketTimeout", [](frmWinsock& form) { emit form.SocketTimeout(12); }, "C12",
       GetResourceText("RES_NETWORK_TIMEOUT"), ""},
  };
  Node node(QStringLiteral("pcroot"));
  // No list has this size, so the first case fails if its event is not raised. Later cases are
  // covered by the growing count, which a stale value would not match.
  int listedWhenRaised = -1;
  // Takes no arguments although the signals have some: Qt lets a slot ignore them, so one function
  // serves all three.
  const auto noteListed = [&] { listedWhenRaised = node.data.NetworkErrorList().size(); };
  QObject::connect(&node.data, &clsNetworkData::SocketErrorToClient, noteListed);
  QObject::connect(&node.data, &clsNetworkData::SocketErrorToRemote, noteListed);
  QObject::connect(&node.data, &clsNetworkData::SocketTimeout, noteListed);
  int count = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Moves the time on before each report, so an entry stamped with an earlier case's time would
    // be noticed.
    clock.Advance(1000);
    c.report(FormOf(node.data));
    ++count;
    ASSERT_EQ(node.data.NetworkErrorList().size(), count);
    // The handler saw the list with the new entry in it, so a listener may read the last entry to
    // learn the details.
    EXPECT_EQ(listedWhenRaised, count);
    const clsNetworkErrorItem& entry = node.data.NetworkErrorList().last();
    EXPECT_EQ(entry.SocketDescription, c.socketDescription);
    EXPECT_EQ(entry.ErrorDescription, c.errorDescription);
    EXPECT_EQ(entry.ComputerName, c.computerName);
    EXPECT_DOUBLE_EQ(entry.ErrorTime, clock.Now());
  }
  // Makes sure that the timeout case did not merely compare two empty texts.
  EXPECT_FALSE(GetResourceText("RES_NETWORK_TIMEOUT").isEmpty());
}

TEST_F(NetworkDataStateTest, ReplyFunctionsAreJoinedInListenerOrder) {
  clsNetworkData data;
  EXPECT_EQ(data.ReplyFunctionList(), QString());
  clsComputerReply computerReply;
  // Attached before the listener below. Qt calls slots in the order of connection, so this entry
  // comes first in the joined list.
  computerReply.SetNetworkDataObject(&data);
  // The list is passed by reference, so each listener adds its names to what is already there. The
  // names are then joined with /ov2wd/ between them.
  QObject::connect(&data, &clsNetworkData::ReplyFunctionInvestigated, [](QStringList& list) {
    list << QStringLiteral("REPLY_FUNCTION_NETWORK_TIME");
  });
  EXPECT_EQ(data.ReplyFunctionList(),
            QStringLiteral("REPLY_FUNCTION_COMPUTER_INFO/ov2wd/REPLY_FUNCTION_NETWORK_TIME"));
}

// Notices of the socket form that need no work here reach the listeners of
// the network data under the same name with the same values.
TEST_F(NetworkDataStateTest, SocketFormNoticesAreRaisedAgainUnchanged) {
  clsNetworkData data;
  QStringList raised;
  const auto note = [&raised](const char* name) {
    return [&raised, name](auto... values) {
      QStringList texts{QLatin1String(name)};
      ((texts << QVariant::fromValue(values).toString()), ...);
      raised << texts.join(u'|');
    };
  };
  QObject::connect(&data, &clsNetworkData::SleepDisconnected, note("SleepDisconnected"));
  QObject::connect(&data, &clsNetworkData::SocketOpened, note("SocketOpened"));
  QObject::connect(&data, &clsNetworkData::SocketClosed, note("SocketClosed"));
  QObject::connect(&data, &clsNetworkData::ClientConnecting, note("ClientConnecting"));
  QObject::connect(&data, &clsNetworkData::ClientConnected, note("ClientConnected"));
  QObject::connect(&data, &clsNetworkData::ClientDisconnected, note("ClientDisconnected"));
  QObject::connect(&data, &clsNetworkData::DataArrivingFromClient, note("DataArrivingFromClient"));
  QObject::connect(&data, &clsNetworkData::DataArrivedFromClient, note("DataArrivedFromClient"));
  QObject::connect(&data, &clsNetworkData::DataArrivedFromRemote, note("DataArrivedFromRemote"));
  QObject::connect(&data, &clsNetworkData::DataSendingToClient, note("DataSendingToClient"));
  QObject::connect(&data, &clsNetworkData::DataSendingToRemote, note("DataSendingToRemote"));
  QObject::connect(&data, &clsNetworkData::GotInitDataSize, note("GotInitDataSize"));
  QObject::connect(&data, &clsNetworkData::ListenSlept, note("ListenSlept"));
  QObject::connect(&data, &clsNetworkData::SocketSlept, note("SocketSlept"));
  QObject::connect(&data, &clsNetworkData::DataAnswered, note("DataAnswered"));
  QObject::connect(&data, &clsNetworkData::RequestedDataReplied, note("RequestedDataReplied"));
  QObject::connect(&data, &clsNetworkData::Clock, note("Clock"));
  QObject::connect(&data, &clsNetworkData::PasswordRequested, note("PasswordRequested"));
  QObject::connect(&data, &clsNetworkData::CloudPasswordRequested, note("CloudPasswordRequested"));

  // From here the test plays the form's part. Qt signals are public, so they can be emitted from
  // outside the object.
  frmWinsock& form = FormOf(data);
  emit form.SleepDisconnected();
  emit form.SocketOpened(2, "10.0.0.7");
  emit form.SocketClosed(3);
  emit form.ClientConnecting(4);
  emit form.ClientConnected(5);
  emit form.ClientDisconnected(6);
  // The three values differ, so arguments passed on in the wrong order would show.
  emit form.DataArrivingFromClient(7, 100, 300);
  emit form.DataArrivedFromClient(8);
  emit form.DataArrivedFromRemote();
  emit form.DataSendingToClient(9);
  emit form.DataSendingToRemote();
  emit form.GotInitDataSize(123456);
  emit form.ListenSlept();
  emit form.SocketSlept(10);
  emit form.DataAnswered(42, "yes");
  emit form.RequestedDataReplied("T", "O", "pcroot(1)pcb", "A");
  emit form.Clock();
  emit form.PasswordRequested("10.0.0.1", 2040);
  emit form.CloudPasswordRequested("10.0.0.2", 2035);

  // The whole list is compared at once, so a notice that is lost, doubled, out of order or raised
  // under another name fails the test.
  EXPECT_EQ(
      raised,
      QStringList({"SleepDisconnected", "SocketOpened|2|10.0.0.7", "SocketClosed|3",
                   "ClientConnecting|4", "ClientConnected|5", "ClientDisconnected|6",
                   "DataArrivingFromClient|7|100|300", "DataArrivedFromClient|8",
                   "DataArrivedFromRemote", "DataSendingToClient|9", "DataSendingToRemote",
                   "GotInitDataSize|123456", "ListenSlept", "SocketSlept|10", "DataAnswered|42|yes",
                   "RequestedDataReplied|T|O|pcroot(1)pcb|A", "Clock",
                   "PasswordRequested|10.0.0.1|2040", "CloudPasswordRequested|10.0.0.2|2035"}));
}

// Every listener of a request sees the answer the ones before it left.
TEST_F(NetworkDataStateTest, RequestListenersShareTheAnswer) {
  clsNetworkData data;
  QStringList seen;
  for (const char* name : {"first", "second"}) {
    // The last parameter is a reference to the asker's own string. This works because the
    // listeners run within the emit; a queued call could not hand a change back.
    QObject::connect(
        &data, &clsNetworkData::DataRequested,
        [&seen, name](const QString&, const QString&, const QString&, QString& answer) {
          seen << answer;
          answer = QLatin1String(name);
        });
  }
  QString answer = QStringLiteral("start");
  emit FormOf(data).DataRequested("T", "O", "pcroot", answer);
  // The first listener sees start and leaves first, the second sees first and leaves second. The
  // asker therefore gets the answer of the listener connected last.
  EXPECT_EQ(seen, QStringList({"start", "first"}));
  EXPECT_EQ(answer, QStringLiteral("second"));
}

}  // namespace
}  // namespace NetworkDataTest
