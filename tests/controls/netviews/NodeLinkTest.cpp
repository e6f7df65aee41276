/*
 * Drives ctlSimpleNetwork over loopback sockets, both as the listener with its numbered client
 * slots and as the linking side. RawPeer sends hand-made bytes where a test needs broken, cut or
 * oversized input, and two ctlSimpleNetwork objects talk to each other where the whole handshake
 * matters. The fixture's listener answers each request with "re:" and the option, and records the
 * requests and closed slots. Socket traffic is awaited in real time, while the time limits run on
 * a test clock that the test advances itself.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <memory>
#include <vector>

#include "client/network/LanMessageFrame.h"
#include "client/network/Utf16FrameBuffer.h"
#include "controls/netviews/ctlSimpleNetwork.h"
#include "platform/TestClock.h"
#include "support/EventLoopWait.h"
#include "support/InstalledTexts.h"

namespace OrvikClientCtrl2 {
namespace {

namespace Frame = OrvikClient2::LanMessageFrame;
using TestSupport::WaitFor;

// Runs the event loop without pausing until the condition holds, for the
// many short round trips of one test.
bool SpinFor(const std::function<bool()>& condition) {
  // QElapsedTimer measures real time, so the five-second limit holds even where a test clock is
  // installed. The condition is tested before the limit, so one that already holds returns true
  // without running any events.
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > 5000) return false;
    QCoreApplication::processEvents();
  }
  return true;
}

QByteArray Wire(const QString& command, const QString& option, const QString& data) {
  return Frame::ToWireBytes(Frame::Build(command, option, data));
}

// RequestWire(7, "S", "o") carries the data "7/ov2rd/S/ov2rd/o/ov2rd/-1". Target and option are
// filled in by one arg() call, so a "%" sequence inside the target is not taken for a placeholder.
QByteArray RequestWire(int id, const QString& target, const QString& option) {
  return Wire(QStringLiteral("RequestData"), QStringLiteral("0"),
              QStringLiteral("%1/ov2rd/%2/ov2rd/%3/ov2rd/-1").arg(id).arg(target, option));
}

// A client that speaks the node link by hand, so tests control every byte.
class RawPeer {
 public:
  // `from`: the loopback address the peer comes from (127.0.0.1 unless given).
  explicit RawPeer(qint32 port, const QHostAddress& from = QHostAddress()) {
    // Connected before connectToHost, so no arrival is missed. An incomplete frame stays in the
    // buffer until later bytes finish it. The lambda holds `this`, so a peer must keep its
    // address; the test with many peers holds them by pointer for that reason.
    QObject::connect(&socket, &QTcpSocket::readyRead, [this] {
      buffer.Append(socket.readAll());
      frames += buffer.TakeFrames();
    });
    // The source address has to be set before connecting; a null address leaves the choice to the
    // system.
    if (!from.isNull()) socket.bind(from);
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
  }
  bool WaitConnected() {
    return WaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; });
  }
  // The constructor has already begun connecting, so the unconnected state here means that the
  // connection ended or was refused.
  bool WaitClosed() {
    return WaitFor([this] { return socket.state() == QAbstractSocket::UnconnectedState; });
  }

  QTcpSocket socket;
  OrvikClient2::Utf16FrameBuffer buffer;
  QStringList frames;
};

struct Request {
  QString target;
  QString option;
  int fromIndex;
};

class NodeLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Port 0 lets the system pick a free port; tests read it back with ListenPort().
    listener.StartListen(0, QHostAddress::LocalHost);
    ASSERT_TRUE(listener.IsListen());
    // The answer travels back through the reference, so it must be written before the handler
    // returns. fromIndex is the client's slot, counted from 1.
    QObject::connect(
        &listener, &ctlSimpleNetwork::DataRequested,
        [this](const QString& target, const QString& option, int from, QString& answer) {
          requests.push_back({target, option, from});
          answer = QStringLiteral("re:") + option;
        });
    QObject::connect(&listener, &ctlSimpleNetwork::ClientDisconnected,
                     [this](int slot) { closed.push_back(slot); });
  }

  ctlSimpleNetwork listener;
  std::vector<Request> requests;
  std::vector<int> closed;
};

TEST_F(NodeLinkTest, AMessageCutAtEveryByteOffsetIsHandledOnceWhenComplete) {
  RawPeer peer(listener.ListenPort());
  ASSERT_TRUE(peer.WaitConnected());
  const QByteArray message = RequestWire(7, QStringLiteral("S"), QStringLiteral("o"));
  // Runs from 1 to size - 1, so neither part is ever empty. All passes use the same connection,
  // which also shows that no leftover of one message spoils the next.
  for (qsizetype cut = 1; cut < message.size(); ++cut) {
    requests.clear();
    peer.socket.write(message.left(cut));
    // Pushes the first part out now; otherwise both writes could leave together and the cut would
    // not be tested.
    peer.socket.flush();
    qint64 received = 0;
    // Connecting after the write loses nothing, because the listener cannot read until the event
    // loop runs in SpinFor.
    QMetaObject::Connection arrival =
        QObject::connect(&listener, &ctlSimpleNetwork::DataArrivingFromClient,
                         [&](int, qint64 bytes, qint64) { received += bytes; });
    // Without this wait the empty request list below would prove nothing, as the bytes might still
    // be on their way.
    ASSERT_TRUE(SpinFor([&] { return received >= cut; })) << cut;
    EXPECT_TRUE(requests.empty()) << "handled before complete at offset " << cut;
    peer.socket.write(message.mid(cut));
    ASSERT_TRUE(SpinFor([&] { return !requests.empty(); })) << cut;
    // The lambda refers to `received`, which ends with this pass, so the connection has to be
    // removed before the next one.
    QObject::disconnect(arrival);
    ASSERT_EQ(requests.size(), 1u) << cut;
    EXPECT_EQ(requests[0].target, QStringLiteral("S"));
    EXPECT_EQ(requests[0].option, QStringLiteral("o"));
    EXPECT_EQ(requests[0].fromIndex, 1);
  }
  // Every request got its answer, the option unchanged after the prefix.
  ASSERT_TRUE(WaitFor([&] { return peer.frames.size() == message.size() - 1; }));
  // The answer repeats the request's id, 7, ahead of the text, so the asker can match it to its
  // question.
  EXPECT_EQ(peer.frames.last(), QStringLiteral("AnswerData/ov2od/1/ov2od/7/ov2rd/re:o"));
}

TEST_F(NodeLinkTest, MessagesOfOneArrivalAreHandledInOrderAndBrokenOnesDropped) {
  RawPeer peer(listener.ListenPort());
  ASSERT_TRUE(peer.WaitConnected());
  // One write holds five messages: two good requests around a frame with too few fields, a
  // RequestData without its record separators and an unknown command.
  peer.socket.write(
      RequestWire(1, QStringLiteral("A"), QStringLiteral("1")) +
      Frame::ToWireBytes(QStringLiteral("only/ov2od/two/ov2cd/")) +
      Wire(QStringLiteral("RequestData"), QStringLiteral("0"), QStringLiteral("no record fields")) +
      Wire(QStringLiteral("Unknown"), QString(), QString()) +
      RequestWire(2, QStringLiteral("B"), QStringLiteral("2")));
  // Messages are handled in order, so once B has arrived the three broken ones are already behind
  // it, and a count of exactly two shows that none of them became a request or ended the
  // connection.
  ASSERT_TRUE(WaitFor([&] { return requests.size() == 2; }));
  EXPECT_EQ(requests[0].target, QStringLiteral("A"));
  EXPECT_EQ(requests[1].target, QStringLiteral("B"));
}

TEST_F(NodeLinkTest, APeerPastTheReceiveCapIsCutOffWithAnError) {
  QStringList errors;
  QObject::connect(&listener, &ctlSimpleNetwork::SocketErrorToClient,
                   [&](int, const QString& description) { errors << description; });
  RawPeer peer(listener.ListenPort());
  ASSERT_TRUE(peer.WaitConnected());
  // Goes 4096 bytes past the cap without ending a message, so the listener could never hand
  // anything on and would have to keep it all.
  peer.socket.write(QByteArray(ctlSimpleNetwork::kReceiveLimitBytes + 4096, 'x'));
  ASSERT_TRUE(peer.WaitClosed());
  // Exactly one error is reported, and the slot is free again afterwards.
  EXPECT_EQ(errors, QStringList{OrvikClient2::Utf16FrameBuffer::LimitExceededText()});
  EXPECT_EQ(closed, std::vector<int>{1});
  EXPECT_FALSE(listener.IsClientInUse(1));
}

TEST_F(NodeLinkTest, SlotsAreReusedLowestFirstAndTwentyIsTheLimit) {
  // Held by pointer because growing the vector would otherwise move peers whose lambdas hold their
  // address.
  std::vector<std::unique_ptr<RawPeer>> peers;
  std::vector<int> opened;
  QObject::connect(&listener, &ctlSimpleNetwork::SocketOpened,
                   [&](int slot, const QString&) { opened.push_back(slot); });
  // From five computers: one computer holds only a few connections in their handshake.
  for (int count = 0; count < ctlSimpleNetwork::kMaxClients; ++count)
    peers.push_back(std::make_unique<RawPeer>(
        listener.ListenPort(), QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + count / 4))));
  ASSERT_TRUE(WaitFor([&] { return opened.size() == 20u; }));
  EXPECT_EQ(listener.ClientComputerIpAddress(20), QStringLiteral("127.0.0.6"));
  // Each of them proved who it is, so none makes room for another.
  for (int slot = 1; slot <= ctlSimpleNetwork::kMaxClients; ++slot) listener.SetClientTrusted(slot);

  // Comes from an address not used so far, so the limit per computer cannot be what turns it away.
  RawPeer extra(listener.ListenPort(), QHostAddress(QStringLiteral("127.0.0.30")));
  EXPECT_TRUE(extra.WaitClosed()) << "a 21st client is not accepted";
  EXPECT_EQ(opened.size(), 20u);

  // ClientDisconnected is emitted during the call, so the list is checked without waiting. It
  // holds 7 alone, which also shows that the refused peer never had a slot.
  listener.CloseSocket(7);
  EXPECT_EQ(closed, std::vector<int>{7});
  RawPeer next(listener.ListenPort());
  ASSERT_TRUE(WaitFor([&] { return opened.size() == 21u; }));
  // Slot 7 is the one gap among twenty, so the newcomer must get that number.
  EXPECT_EQ(opened.back(), 7);

  // Closing the highest slot removes it; a new client takes its number again.
  listener.CloseSocket(20);
  RawPeer last(listener.ListenPort());
  ASSERT_TRUE(WaitFor([&] { return opened.size() == 22u; }));
  EXPECT_EQ(opened.back(), 20);
}

// A start that fails keeps the port it asked for and why, for whoever looks
// later (the console's report), until a start succeeds.
TEST_F(NodeLinkTest, AStartThatFailsKeepsThePortAndTheReasonUntilOneSucceeds) {
  InstalledTexts texts;
  const qint32 port = listener.ListenPort();
  EXPECT_FALSE(listener.LastListenFailure());
  QTcpServer probe;
  // Listening on the occupied port has to fail here too; the probe then holds the system's own
  // wording, which differs between platforms and is compared with the recorded reason below.
  ASSERT_FALSE(probe.listen(QHostAddress::LocalHost, static_cast<quint16>(port)));
  ctlSimpleNetwork second;
  int failures = 0;
  QObject::connect(&second, &ctlSimpleNetwork::ListenFailed, [&] { ++failures; });
  second.StartListen(port, QHostAddress::LocalHost);
  EXPECT_EQ(failures, 1);
  ASSERT_TRUE(second.LastListenFailure());
  EXPECT_EQ(second.LastListenFailure()->port, port);
  EXPECT_EQ(second.LastListenFailure()->reason, probe.errorString());
  // Starting a listener that is already running counts as a failure and is recorded, with a reason
  // of its own in place of a system error.
  listener.StartListen(port, QHostAddress::LocalHost);
  ASSERT_TRUE(listener.LastListenFailure());
  EXPECT_EQ(listener.LastListenFailure()->reason, QStringLiteral("This node is listening already."));
  // Frees the port, so the same call on `second` now succeeds and must clear the failure it kept.
  listener.StopListen();
  second.StartListen(port, QHostAddress::LocalHost);
  ASSERT_TRUE(second.IsListen());
  EXPECT_FALSE(second.LastListenFailure());
}

TEST(NodeLinkIdleTest, ASilentClientIsClosedAfterThreeMinutesAKeptOneIsNot) {
  // Installed before the listener is built, so the listener's timers run on this clock from the
  // start.
  Platform::TestClock clock;
  Platform::ScopedClock scoped(clock);
  ctlSimpleNetwork listener;
  listener.StartListen(0, QHostAddress::LocalHost);
  std::vector<QString> events;
  QObject::connect(&listener, &ctlSimpleNetwork::SocketTimeout,
                   [&](int slot) { events.push_back(QStringLiteral("timeout %1").arg(slot)); });
  QObject::connect(&listener, &ctlSimpleNetwork::ClientDisconnected,
                   [&](int slot) { events.push_back(QStringLiteral("gone %1").arg(slot)); });
  QObject::connect(&listener, &ctlSimpleNetwork::SocketClosed,
                   [&](int slot) { events.push_back(QStringLiteral("closed %1").arg(slot)); });
  RawPeer silent(listener.ListenPort());
  // The second peer connects after the first has its slot, which fixes silent as slot 1 and kept
  // as slot 2.
  ASSERT_TRUE(WaitFor([&] { return listener.IsClientInUse(1); }));
  RawPeer kept(listener.ListenPort());
  ASSERT_TRUE(WaitFor([&] { return listener.IsClientInUse(2); }));
  // Takes slot 2 out of the handshake limit, so that its messages alone decide whether it stays.
  listener.SetClientTrusted(2);
  qint64 keptBytes = 0;
  QObject::connect(&listener, &ctlSimpleNetwork::DataArrivingFromClient,
                   [&](int slot, qint64 bytes, qint64) {
                     if (slot == 2) keptBytes += bytes;
                   });
  // Seven steps of 30 seconds make 210 seconds, past the three minutes. The kept peer's message
  // must have arrived before each step, or its silence would be counted on across the step.
  for (int step = 0; step < 7; ++step) {
    const qint64 before = keptBytes;
    kept.socket.write(Wire(QStringLiteral("KeepConnect"), QString(), QString()));
    ASSERT_TRUE(WaitFor([&] { return keptBytes > before; }));
    clock.Advance(30000);
  }
  // The order is part of the check: the reason comes first, then the loss of the client, then the
  // closing of the socket, each once and for slot 1 alone.
  EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("timeout 1"), QStringLiteral("gone 1"),
                                          QStringLiteral("closed 1")}));
  EXPECT_TRUE(listener.IsClientInUse(2));
}

TEST(NodeLinkIdleTest, AClientTheHostNeverTrustsIsClosedWhenItsHandshakeTimeRunsOut) {
  Platform::TestClock clock;
  Platform::ScopedClock scoped(clock);
  ctlSimpleNetwork listener;
  listener.StartListen(0, QHostAddress::LocalHost);
  std::vector<int> timedOut;
  QObject::connect(&listener, &ctlSimpleNetwork::SocketTimeout, [&](int slot) { timedOut.push_back(slot); });
  RawPeer talker(listener.ListenPort());
  ASSERT_TRUE(WaitFor([&] { return listener.IsClientInUse(1); }));
  // Read from the listener's own limits, so the steps below follow the value if it changes.
  const qint64 handshakeMs = listener.Guard().limits().handshakeMs;
  // Whole messages count for nothing until the host trusts the client.
  for (qint64 at = 0; at + 5000 < handshakeMs; at += 5000) {
    talker.socket.write(Wire(QStringLiteral("KeepConnect"), QString(), QString()));
    // An empty write buffer means the bytes have left the peer; the extra round of events lets the
    // listener read them before the clock moves.
    ASSERT_TRUE(WaitFor([&] { return talker.socket.bytesToWrite() == 0; }));
    QCoreApplication::processEvents();
    clock.Advance(5000);
  }
  EXPECT_TRUE(listener.IsClientInUse(1));
  clock.Advance(5000);
  EXPECT_EQ(timedOut, std::vector<int>{1});
  EXPECT_FALSE(listener.IsClientInUse(1));
  EXPECT_TRUE(talker.WaitClosed());
}

TEST_F(NodeLinkTest, ALinkShakesHandsAndCarriesRequestsBothWays) {
  ctlSimpleNetwork linking;
  std::vector<std::pair<qint32, QString>> answers;
  QObject::connect(&linking, &ctlSimpleNetwork::DataAnswered,
                   [&](qint32 id, const QString& answer) { answers.emplace_back(id, answer); });
  std::vector<int> connecting;
  QObject::connect(&listener, &ctlSimpleNetwork::ClientConnected,
                   [&](int slot) { connecting.push_back(slot); });

  // Without a link a request is answered at once with empty text.
  const qint32 unsent = linking.SendRequestToRemote(QStringLiteral("Status"), QString());
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], std::make_pair(unsent, QString()));
  answers.clear();

  linking.OpenLink(QStringLiteral("127.0.0.1"), listener.ListenPort(), false);
  EXPECT_EQ(linking.RemoteHostName(), QStringLiteral("127.0.0.1"));
  // Each end finishes the handshake at its own moment, so both signs are awaited before the names
  // are compared.
  ASSERT_TRUE(WaitFor([&] { return linking.IsLink() && !connecting.empty(); }));
  // Until the handshake the remote is known by the address it was opened with; afterwards by the
  // computer name it sent.
  EXPECT_EQ(linking.RemoteHostName(), listener.ThisComputerName());
  EXPECT_EQ(listener.ClientComputerName(1), linking.ThisComputerName());

  // The comma and colon check that punctuation in an option comes back unchanged.
  const qint32 id = linking.SendRequestToRemote(QStringLiteral("Echo"), QStringLiteral("x,y:z"));
  EXPECT_GE(id, 1);
  ASSERT_TRUE(WaitFor([&] { return !answers.empty(); }));
  EXPECT_EQ(answers[0], std::make_pair(id, QStringLiteral("re:x,y:z")));

  // The listener asks its client; a host that writes nothing answers empty text.
  std::vector<Request> onLink;
  // The answer parameter is left untouched, so an empty answer still goes back and the asker is
  // not kept waiting.
  QObject::connect(&linking, &ctlSimpleNetwork::DataRequested,
                   [&](const QString& target, const QString& option, int from, QString&) {
                     onLink.push_back({target, option, from});
                   });
  std::vector<std::pair<qint32, QString>> listenerAnswers;
  QObject::connect(&listener, &ctlSimpleNetwork::DataAnswered,
                   [&](qint32 answered, const QString& answer) {
                     listenerAnswers.emplace_back(answered, answer);
                   });
  // Here the caller supplies the id, 55, and gets it back with the answer.
  listener.SendRequestToClient(QStringLiteral("Connected"), QStringLiteral("10.0.0.1"), 1, 55);
  ASSERT_TRUE(WaitFor([&] { return !listenerAnswers.empty(); }));
  ASSERT_EQ(onLink.size(), 1u);
  EXPECT_EQ(onLink[0].target, QStringLiteral("Connected"));
  EXPECT_EQ(onLink[0].option, QStringLiteral("10.0.0.1"));
  // 0 stands for the link to the remote, which keeps it apart from client slots, numbered from 1.
  EXPECT_EQ(onLink[0].fromIndex, 0);
  EXPECT_EQ(listenerAnswers[0], std::make_pair(55, QString()));

  // Closing it ourselves ends it without an error report.
  int disconnected = 0;
  QStringList remoteErrors;
  QObject::connect(&linking, &ctlSimpleNetwork::Disconnected, [&] { ++disconnected; });
  QObject::connect(&linking, &ctlSimpleNetwork::SocketErrorToRemote,
                   [&](const QString& description) { remoteErrors << description; });
  // Disconnected is emitted during the call, so the count is checked at once. The listener hears
  // of it through its socket and is waited for at the end.
  linking.CloseLink();
  EXPECT_EQ(disconnected, 1);
  EXPECT_TRUE(remoteErrors.isEmpty());
  EXPECT_FALSE(linking.IsLink());
  EXPECT_TRUE(WaitFor([&] { return !closed.empty(); }));
}

TEST_F(NodeLinkTest, AListenerPastTheCapEndsTheLink) {
  // A listener that floods its client without ever ending a message.
  QTcpServer flooding;
  ASSERT_TRUE(flooding.listen(QHostAddress::LocalHost, 0));
  QObject::connect(&flooding, &QTcpServer::newConnection, [&] {
    QTcpSocket* socket = flooding.nextPendingConnection();
    // The data goes out as soon as the connection is accepted, so it meets the linking side before
    // any handshake is done. The accepted socket is owned by the server and goes with it.
    socket->write(QByteArray(ctlSimpleNetwork::kReceiveLimitBytes + 4096, 'x'));
  });
  ctlSimpleNetwork linking;
  QStringList failures;
  QObject::connect(&linking, &ctlSimpleNetwork::ConnectFailed,
                   [&](const QString& description) { failures << description; });
  linking.OpenLink(QStringLiteral("127.0.0.1"), flooding.serverPort(), false);
  ASSERT_TRUE(WaitFor([&] { return !failures.isEmpty(); }));
  // Reported once as a failed connect, since the link was never up, with the same text the
  // listener uses for a client past the cap.
  EXPECT_EQ(failures, QStringList{OrvikClient2::Utf16FrameBuffer::LimitExceededText()});
  EXPECT_FALSE(linking.IsLink());
}

}  // namespace
}  // namespace OrvikClientCtrl2
