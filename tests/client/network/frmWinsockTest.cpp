#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <vector>

#include "NetworkTestSupport.h"
#include "client/network/LanMessageFrame.h"
#include "client/network/frmWinsock.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"

namespace OrvikClient2 {
namespace {

using NetworkTest::RecordingHandler;
using NetworkTest::WaitFor;
using NetworkTest::WireFrame;

// A listening form on an ephemeral loopback port with a recorder for what it
// hands up, a scripted prompt and the test clock.
class SocketFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    listener_.setCommandHandler(&handler_);
    // The recording handler speaks no handshake, so none of its clients
    // finishes one: they are all held as long as the tests need.
    ListenerGuard::Limits limits;
    limits.handshakeMs = 24 * 3600 * 1000;
    limits.pendingPerAddress = frmWinsock::kMaxClients + 1;
    listener_.Guard().setLimits(limits);
    listener_.setIsRootNode(true);
    listener_.StartListen(0);
    ASSERT_TRUE(listener_.IsListen());
    connect(&listener_, &frmWinsock::SocketOpened,
            [this](qint16 index, const QString&) { opened_.push_back(index); });
    connect(&listener_, &frmWinsock::SocketClosed,
            [this](qint16 index) { closed_.push_back(index); });
    connect(&listener_, &frmWinsock::DataArrivingFromClient,
            [this](qint16, qint64 arrival, qint64 buffered) {
              arrivedBytes_ += arrival;
              maxBuffered_ = std::max(maxBuffered_, buffered);
            });
  }

  template <typename Signal, typename Slot>
  static void connect(frmWinsock* form, Signal signal, Slot slot) {
    QObject::connect(form, signal, form, slot);
  }

  // A raw client that writes bytes as the test chooses; waits for its slot.
  QTcpSocket* RawClient() {
    auto* socket = new QTcpSocket();
    clients_.emplace_back(socket);
    const size_t before = opened_.size();
    socket->connectToHost(QHostAddress::LocalHost, listener_.ListeningPort());
    EXPECT_TRUE(WaitFor([&] { return opened_.size() > before; }));
    return socket;
  }

  // Writes the bytes and waits until the form has taken them all in.
  void WriteAndWait(QTcpSocket* socket, const QByteArray& bytes) {
    const qint64 target = arrivedBytes_ + bytes.size();
    socket->write(bytes);
    ASSERT_TRUE(WaitFor([&] { return arrivedBytes_ >= target; }));
  }

  Platform::TestClock clock_;
  Platform::ScopedClock scopedClock_{clock_};
  Platform::ScriptedPrompt prompt_;
  Platform::ScopedPrompt scopedPrompt_{prompt_};
  RecordingHandler handler_;
  std::vector<qint16> opened_;
  std::vector<qint16> closed_;
  qint64 arrivedBytes_ = 0;
  qint64 maxBuffered_ = 0;
  std::vector<std::unique_ptr<QTcpSocket>> clients_;
  frmWinsock listener_;  // last, so its closing notices find the records alive
};

TEST_F(SocketFormTest, MessagesCutAtEveryByteOffsetArriveIntactAndInOrder) {
  QTcpSocket* client = RawClient();
  const QString name = QString::fromUtf8("山田𠀋");
  const QByteArray stream = WireFrame("SetClientInfo", "ComputerName", name) +
                            WireFrame("RequestRemoteInfo", "ListenerID", "");
  const QStringList expected = {"1|SetClientInfo|ComputerName|" + name,
                                "1|RequestRemoteInfo|ListenerID|"};
  for (qsizetype cut = 1; cut < stream.size(); ++cut) {
    handler_.messages.clear();
    WriteAndWait(client, stream.left(cut));
    WriteAndWait(client, stream.mid(cut));
    ASSERT_EQ(handler_.messages, expected) << "cut at byte " << cut;
  }
}

TEST_F(SocketFormTest, CompleteMessagesAreDispatchedWhileTheNextOneIsStillArriving) {
  QTcpSocket* client = RawClient();
  const QByteArray fourth = WireFrame("AddSyncData", "LOCK", "line4");
  WriteAndWait(client, WireFrame("KeepConnect", "", "") + WireFrame("AddSyncData", "LOCK", "a") +
                           WireFrame("SetConnect", "", "") + fourth.left(9));
  EXPECT_EQ(handler_.messages,
            QStringList({"1|KeepConnect||", "1|AddSyncData|LOCK|a", "1|SetConnect||"}));
  WriteAndWait(client, fourth.mid(9));
  EXPECT_EQ(handler_.messages.last(), "1|AddSyncData|LOCK|line4");
  // Pieces without three fields are skipped, the rest of the arrival is not.
  WriteAndWait(client,
               LanMessageFrame::ToWireBytes("short/ov2cd//ov2cd/") + WireFrame("SetWake", "", ""));
  EXPECT_EQ(handler_.messages.last(), "1|SetWake||");
  EXPECT_EQ(handler_.messages.size(), 5);
}

TEST_F(SocketFormTest, TwentyFirstClientTakesTheOldestHandshakesSlotAndFreedSlotsAreReused) {
  for (int i = 0; i < frmWinsock::kMaxClients; ++i) RawClient();
  EXPECT_EQ(listener_.ClientSlotCount(), 20);

  // None of the twenty finished its handshake: once they have waited a
  // while, the first one makes room.
  clock_.Advance(listener_.Guard().limits().shedAfterMs);
  RawClient();
  EXPECT_EQ(opened_.back(), 1);
  EXPECT_EQ(closed_, std::vector<qint16>({1}));
  EXPECT_TRUE(WaitFor([&] { return clients_[0]->state() == QAbstractSocket::UnconnectedState; }));
  EXPECT_EQ(opened_.size(), 21u);
  for (qint16 slot = 1; slot <= 20; ++slot) EXPECT_TRUE(listener_.IsClientConnected(slot));

  closed_.clear();
  clients_[6]->disconnectFromHost();  // the client in slot 7 leaves
  ASSERT_TRUE(WaitFor([&] { return !closed_.empty(); }));
  EXPECT_EQ(closed_, std::vector<qint16>({7}));
  EXPECT_FALSE(listener_.IsClientConnected(7));
  RawClient();
  EXPECT_EQ(opened_.back(), 7);
  EXPECT_EQ(listener_.ClientSlotCount(), 20);

  listener_.CloseSocket(20);
  EXPECT_EQ(listener_.ClientSlotCount(), 19);
  listener_.CloseSocket(5);
  EXPECT_EQ(listener_.ClientSlotCount(), 19);
  RawClient();
  EXPECT_EQ(opened_.back(), 5);
  EXPECT_TRUE(prompt_.Records().isEmpty());
}

TEST_F(SocketFormTest, ClientSendingPastTheLimitWithoutAMessageEndIsCutOff) {
  NetworkTest::NetworkErrorListStandIn errors(listener_);
  constexpr qint64 kLimit = 64 * 1024;
  listener_.setReceiveLimitBytes(kLimit);
  QTcpSocket* flooder = RawClient();
  QTcpSocket* bystander = RawClient();
  const QByteArray flood(2 * 1024 * 1024, 'x');
  for (qsizetype at = 0; at < flood.size() && flooder->state() == QAbstractSocket::ConnectedState;
       at += 256 * 1024) {
    flooder->write(flood.mid(at, 256 * 1024));
    WaitFor([&] { return flooder->bytesToWrite() == 0 || !closed_.empty(); }, 2000);
  }
  ASSERT_TRUE(WaitFor([&] { return !closed_.empty(); }));
  EXPECT_EQ(closed_, std::vector<qint16>({1}));
  EXPECT_LE(maxBuffered_, kLimit);
  ASSERT_EQ(errors.entries.size(), 1);
  EXPECT_EQ(errors.entries[0].SocketDescription, "C1");
  EXPECT_TRUE(errors.entries[0].ErrorDescription.contains("limit"));
  EXPECT_TRUE(WaitFor([&] { return flooder->state() == QAbstractSocket::UnconnectedState; }));

  WriteAndWait(bystander, WireFrame("KeepConnect", "", ""));
  EXPECT_EQ(handler_.messages, QStringList({"2|KeepConnect||"}));
}

TEST_F(SocketFormTest, FailuresAreLoggedAndShownThenTheFormCarriesOn) {
  listener_.CloseSocket(21);
  EXPECT_EQ(prompt_.MessageTexts(), QStringList({"[Error] CloseSocket Subscript out of range"}));
  EXPECT_TRUE(listener_.DebugMode());
  listener_.setDebugMode(false);
  EXPECT_FALSE(listener_.IsClientConnected(-1));
  EXPECT_TRUE(listener_.DebugMode());

  handler_.failOnCommand = "RequestNodeAddress";
  QTcpSocket* client = RawClient();
  WriteAndWait(client, WireFrame("RequestNodeAddress", "", "") + WireFrame("KeepConnect", "", ""));
  EXPECT_EQ(prompt_.MessageTexts().last(), "[Error] CommandArrivalFromClient handler failed");
  EXPECT_EQ(handler_.messages.last(), "1|KeepConnect||");
  // Sending to a slot without a connection sends and reports nothing.
  const int reports = prompt_.Records().size();
  EXPECT_FALSE(listener_.SendCommandToClient(9, "SetSleep", "", ""));
  EXPECT_EQ(prompt_.Records().size(), reports);
}

// A second form linked to the listener as its parent.
class LinkedFormsTest : public SocketFormTest {
 protected:
  void LinkChild() {
    child_.setCommandHandler(&childHandler_);
    QObject::connect(&child_, &frmWinsock::ConnectFailed, &child_,
                     [this](const QString& text) { childEvents_ << "ConnectFailed:" + text; });
    QObject::connect(&child_, &frmWinsock::Disconnected, &child_,
                     [this] { childEvents_ << "Disconnected"; });
    QObject::connect(&child_, &frmWinsock::SocketErrorToRemote, &child_,
                     [this](const QString& host, const QString& text) {
                       childEvents_ << "SocketErrorToRemote:" + host + ":" + text;
                     });
    child_.Connect("127.0.0.1", listener_.ListeningPort(), "", "");
    ASSERT_TRUE(WaitFor([&] { return childHandler_.linkOpenings > 0; }));
  }

  RecordingHandler childHandler_;
  QStringList childEvents_;
  frmWinsock child_;
};

TEST_F(LinkedFormsTest, RefusedDurableRequestLeavesAPlainLinkCarryingFramesUnchanged) {
  LinkChild();
  EXPECT_EQ(childHandler_.linkOpenings, 1);
  EXPECT_TRUE(child_.Link().IsConnected());
  EXPECT_TRUE(handler_.messages.isEmpty());  // the durable request was answered, not handed up

  const QString description = QString::fromUtf8("本部 Main");
  ASSERT_TRUE(child_.SendCommandToRemote("SetClientInfo", "NodeDescription", description));
  ASSERT_TRUE(WaitFor([&] { return !handler_.messages.isEmpty(); }));
  EXPECT_EQ(handler_.messages, QStringList({"1|SetClientInfo|NodeDescription|" + description}));
  ASSERT_TRUE(listener_.SendCommandToClient(1, "AnswerRemoteInfo", "NodeDescription", description));
  ASSERT_TRUE(listener_.SendCommandToClient(1, "AnswerProtocol", "", "Orvik 2.0"));
  ASSERT_TRUE(WaitFor([&] { return childHandler_.messages.size() == 2; }));
  EXPECT_EQ(childHandler_.messages,
            QStringList({"R|AnswerRemoteInfo|NodeDescription|" + description,
                         "R|AnswerProtocol||Orvik 2.0"}));
  // No late protocol check turns the plain link into anything else.
  clock_.Advance(30000);
  NetworkTest::Settle();
  EXPECT_EQ(childHandler_.linkOpenings, 1);
  EXPECT_TRUE(childEvents_.isEmpty());
}

TEST_F(LinkedFormsTest, FieldThatHoldsAFrameTokenIsNeverSent) {
  LinkChild();
  EXPECT_FALSE(child_.SendCommandToRemote("SetClientInfo", "NodeDescription",
                                          "Main/ov2cd/SetSleep/ov2od//ov2od/"));
  EXPECT_FALSE(child_.SendCommandToRemote("SetClientInfo", "ComputerName", "pc/ov2cd"));
  EXPECT_TRUE(child_.SendCommandToRemote("SetClientInfo", "ComputerName", "pc2"));
  ASSERT_TRUE(WaitFor([&] { return !handler_.messages.isEmpty(); }));
  NetworkTest::Settle();
  EXPECT_EQ(handler_.messages, QStringList({"1|SetClientInfo|ComputerName|pc2"}));

  EXPECT_FALSE(listener_.SendCommandToClient(1, "AnswerNodeAddress", "", "pc1(1)x/ov2od/y"));
  EXPECT_TRUE(listener_.SendCommandToClient(1, "AnswerNodeAddress", "", "pc1(1)pc2"));
  ASSERT_TRUE(WaitFor([&] { return !childHandler_.messages.isEmpty(); }));
  NetworkTest::Settle();
  EXPECT_EQ(childHandler_.messages, QStringList({"R|AnswerNodeAddress||pc1(1)pc2"}));
}

TEST_F(LinkedFormsTest, DropOfACompletedLinkReportsTheErrorThenDisconnected) {
  NetworkTest::NetworkErrorListStandIn errors(child_);
  LinkChild();
  child_.setIsLinkConnected(true);
  listener_.CloseSocket(1);
  ASSERT_TRUE(WaitFor([&] { return !childEvents_.isEmpty(); }));
  EXPECT_EQ(childEvents_,
            QStringList({"SocketErrorToRemote:127.0.0.1:Closed by remote", "Disconnected"}));
  ASSERT_EQ(errors.entries.size(), 1);
  EXPECT_EQ(errors.entries[0].SocketDescription, "R");
  EXPECT_FALSE(child_.IsLinkConnected());
  EXPECT_TRUE(child_.RemoteComputerName().isEmpty());
}

TEST_F(LinkedFormsTest, ClosingOrReconnectingALinkRaisesOneEvent) {
  LinkChild();
  child_.Connect("127.0.0.1", listener_.ListeningPort(), "", "");
  EXPECT_EQ(childEvents_, QStringList({"ConnectFailed:"}));
  childEvents_.clear();
  child_.setIsLinkConnected(true);
  child_.CloseLink();
  NetworkTest::Settle();
  EXPECT_EQ(childEvents_, QStringList({"Disconnected"}));
  EXPECT_TRUE(WaitFor([&] { return closed_.size() == 1; }));
}

TEST_F(LinkedFormsTest, FailedConnectionNamesTheHostThatFailed) {
  QTcpServer closedPort;
  ASSERT_TRUE(closedPort.listen(QHostAddress::LocalHost, 0));
  const quint16 port = closedPort.serverPort();
  closedPort.close();
  QObject::connect(&child_, &frmWinsock::ConnectFailed, &child_,
                   [this](const QString& text) { childEvents_ << "ConnectFailed:" + text; });
  child_.Connect("127.0.0.1", port, "", "");
  ASSERT_TRUE(WaitFor([&] { return !childEvents_.isEmpty(); }));
  EXPECT_EQ(childEvents_.size(), 1);
  EXPECT_TRUE(childEvents_[0].startsWith("ConnectFailed:"));
  EXPECT_EQ(child_.FailedRemoteHost(), QStringLiteral("127.0.0.1:%1").arg(port));
}

TEST_F(LinkedFormsTest, ParentSendingPastTheLimitEndsTheLinkWithAnErrorEntry) {
  NetworkTest::NetworkErrorListStandIn errors(child_);
  child_.setReceiveLimitBytes(64 * 1024);
  QTcpServer parent;
  ASSERT_TRUE(parent.listen(QHostAddress::LocalHost, 0));
  child_.setCommandHandler(&childHandler_);
  QObject::connect(&child_, &frmWinsock::Disconnected, &child_,
                   [this] { childEvents_ << "Disconnected"; });
  child_.Connect("127.0.0.1", parent.serverPort(), "", "");
  ASSERT_TRUE(WaitFor([&] { return parent.hasPendingConnections(); }));
  std::unique_ptr<QTcpSocket> server(parent.nextPendingConnection());
  server->write(
      LanMessageFrame::ToWireBytes("DurableConnectionNotSupported/ov2dcd//ov2od//ov2od//ov2cd/"));
  ASSERT_TRUE(WaitFor([&] { return childHandler_.linkOpenings == 1; }));
  child_.setIsLinkConnected(true);
  server->write(QByteArray(2 * 1024 * 1024, 'x'));
  ASSERT_TRUE(WaitFor([&] { return !childEvents_.isEmpty(); }));
  EXPECT_EQ(childEvents_, QStringList({"Disconnected"}));
  ASSERT_EQ(errors.entries.size(), 1);
  EXPECT_EQ(errors.entries[0].SocketDescription, "R");
  EXPECT_TRUE(errors.entries[0].ErrorDescription.contains("limit"));
  EXPECT_FALSE(child_.Link().IsConnected());
}

}  // namespace
}  // namespace OrvikClient2
