/*
 * Runs ctlSubInfoController against real TCP clients on loopback. Clients hold slots numbered from
 * 1 and exchange little-endian UTF-16 expressions that end in "|". The fixture writes the server's
 * signals to `log`, and its helpers wait for that log to grow before a test goes on. Socket
 * traffic needs the event loop to turn, while the server's time limits follow the test clock, so
 * both have to be moved on by the test.
 */
#include <gtest/gtest.h>

#include <QTcpSocket>
#include <memory>
#include <vector>

#include "client/readers/ctlSubInfoController.h"
#include "platform/TestClock.h"
#include "support/EventLoopWait.h"

namespace OrvikClient2 {
namespace {

using TestSupport::WaitFor;

// Writes each 16-bit unit low byte first, whatever the host's byte order, and without a byte order
// mark: "é" (U+00E9) becomes E9 00.
QByteArray LittleEndianUtf16(const QString& text) {
  QByteArray bytes;
  for (const QChar character : text) {
    bytes.append(static_cast<char>(character.unicode() & 0xFF));
    bytes.append(static_cast<char>(character.unicode() >> 8));
  }
  return bytes;
}

class SubInfoControllerTest : public ::testing::Test {
 protected:
  SubInfoControllerTest() {
    QObject::connect(&server, &ctlSubInfoController::DataReceived,
                     [this](qint32 slot, const QString& text) {
                       log << QStringLiteral("%1:%2").arg(slot).arg(text);
                     });
    QObject::connect(&server, &ctlSubInfoController::ClientConnected,
                     [this](qint32 slot) { log << QStringLiteral("connected %1").arg(slot); });
    QObject::connect(&server, &ctlSubInfoController::ClientDisconnected,
                     [this](qint32 slot) { log << QStringLiteral("disconnected %1").arg(slot); });
  }

  // Port 0 lets the system choose a free port, which clients then ask for through ListenPort.
  void Listen() { ASSERT_TRUE(server.StartListen(0)); }

  // `from`: the loopback address the client comes from (127.0.0.1 unless given).
  QTcpSocket* Connect(const QHostAddress& from = QHostAddress()) {
    // The vector owns the sockets, so the pointer handed out stays valid when more clients are
    // added. Indexes start at 0 and slots at 1: with five joined in turn, clients[3] holds slot 4.
    clients.push_back(std::make_unique<QTcpSocket>());
    // The source address has to be bound before connecting; afterwards the system has already
    // picked one.
    if (!from.isNull()) clients.back()->bind(from);
    clients.back()->connectToHost(QHostAddress::LocalHost, server.ListenPort());
    return clients.back().get();
  }
  // A client that has connected and been given a slot.
  QTcpSocket* Join(const QHostAddress& from = QHostAddress()) {
    // Counted before the connection starts, so the server's answer cannot be missed. Any new log
    // line ends the wait, also one about another client.
    const qsizetype before = log.count();
    QTcpSocket* socket = Connect(from);
    EXPECT_TRUE(WaitFor([&] { return log.count() > before; }));
    return socket;
  }
  // Sends the expression and waits until the server has reported it.
  void Say(QTcpSocket* client, const QString& expression) {
    const qsizetype before = log.count();
    client->write(LittleEndianUtf16(expression + u'|'));
    EXPECT_TRUE(WaitFor([&] { return log.count() > before; }));
  }

  // The test clock is installed before the server is built. The sockets, declared last, are
  // destroyed first, while the server and the log still exist.
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock{clock};
  ctlSubInfoController server;
  QStringList log;
  std::vector<std::unique_ptr<QTcpSocket>> clients;
};

TEST_F(SubInfoControllerTest, ListensOnLoopbackOnlyAndOnceOnly) {
  Listen();
  const quint16 port = server.ListenPort();
  EXPECT_NE(port, 0);
  // Again while listening: true, the port untouched.
  EXPECT_TRUE(server.StartListen(port + 1));
  EXPECT_EQ(server.ListenPort(), port);
  // Another loopback address finds the port free: the server holds 127.0.0.1 alone.
  QTcpServer probe;
  EXPECT_TRUE(probe.listen(QHostAddress(QStringLiteral("127.0.0.2")), port));
  server.StopListen();
  EXPECT_FALSE(server.IsListening());
}

TEST_F(SubInfoControllerTest, ExpressionsAreTakenOnlyWhenTheSeparatorEndsTheBuffer) {
  Listen();
  QTcpSocket* client = Join();
  // One read with two expressions and a blank piece, then one expression split
  // over reads (also in the middle of a character).
  client->write(LittleEndianUtf16(QStringLiteral(" A |B|  |")));
  // Three lines are the connection, A and B: pieces are trimmed and the blank one is dropped.
  ASSERT_TRUE(WaitFor([&] { return log.count() == 3; }));
  // "C|Dé|" is ten bytes. The first five hold "C|" and half of "D", so the buffer does not end in
  // a separator and even the finished "C" has to wait.
  const QByteArray split = LittleEndianUtf16(QStringLiteral("C|Dé|"));
  client->write(split.left(5));
  client->flush();
  // The condition never holds, so this just turns the event loop for 100 ms and gives the server
  // the chance to read the first part.
  WaitFor([] { return false; }, 100);
  EXPECT_EQ(log.count(), 3) << "nothing is taken before the buffer ends with the separator";
  client->write(split.mid(5));
  ASSERT_TRUE(WaitFor([&] { return log.count() == 5; }));
  EXPECT_EQ(log, QStringList({"connected 1", "1:A", "1:B", "1:C", "1:Dé"}));
}

TEST_F(SubInfoControllerTest, SendsEveryExpressionWithExactlyOneSeparator) {
  Listen();
  QTcpSocket* first = Join();
  QTcpSocket* second = Join();
  // Slot 0 addresses all connected clients. "X" gains a separator on the way, while "Y|" below
  // keeps the one it has.
  server.SendData(QStringLiteral("X"), 0);
  server.SendData(QStringLiteral("Y|"), 2);
  server.SendData(QStringLiteral("lost"), 4);  // a slot no one holds: ignored
  const QByteArray both = LittleEndianUtf16(QStringLiteral("X|"));
  // At two bytes a character, "X|" is 4 bytes for the first client and "X|Y|" is 8 for the second;
  // a doubled separator would break the exact counts.
  ASSERT_TRUE(WaitFor([&] { return second->bytesAvailable() == 8 && first->bytesAvailable() == 4; }));
  EXPECT_EQ(first->readAll(), both);
  EXPECT_EQ(second->readAll(), both + LittleEndianUtf16(QStringLiteral("Y|")));
}

TEST_F(SubInfoControllerTest, FiveClientsAtMostAndAFreedSlotIsReusedLowestFirst) {
  Listen();
  // Five clients that have spoken keep their slots.
  for (int i = 0; i < 5; ++i)
    Say(Join(QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + i))), QStringLiteral("hello"));
  // All five have spoken, so none of them gives way and the newcomer is turned off.
  QTcpSocket* sixth = Connect();
  ASSERT_TRUE(WaitFor([&] { return sixth->state() == QAbstractSocket::UnconnectedState; }));
  EXPECT_EQ(server.ClientCount(), 5);

  // These are slots 4 and 2, freed with the higher one first, so taking slot 2 next shows that the
  // lowest is chosen and not the one freed first.
  clients[3]->disconnectFromHost();
  clients[1]->disconnectFromHost();
  ASSERT_TRUE(WaitFor([&] { return server.ClientCount() == 3; }));
  log.clear();
  Say(Join(), QStringLiteral("hello"));
  EXPECT_EQ(log, QStringList({"connected 2", "2:hello"}));
  EXPECT_EQ(server.ClientCount(), 4);

  log.clear();
  // There is no wait before the check: the disconnections are reported inside StopListen, from the
  // highest slot down.
  server.StopListen();
  EXPECT_EQ(log, QStringList({"disconnected 5", "disconnected 3", "disconnected 2",
                              "disconnected 1"}));
}

TEST_F(SubInfoControllerTest, AClientPassingTheBufferCapIsDropped) {
  Listen();
  QTcpSocket* client = Join();
  // One character beyond the cap and no separator anywhere, so nothing can be taken out of the
  // buffer to make room.
  client->write(QByteArray(ctlSubInfoController::kReceiveBufferCapBytes + 2, 'a'));
  ASSERT_TRUE(WaitFor([&] { return server.ClientCount() == 0; }));
  EXPECT_EQ(log, QStringList({"connected 1", "disconnected 1"}));
  // The slot serves the next client.
  QTcpSocket* next = Join();
  next->write(LittleEndianUtf16(QStringLiteral("ok|")));
  // Four lines: connected, disconnected, connected again, and the expression, all for slot 1.
  ASSERT_TRUE(WaitFor([&] { return log.count() == 4; }));
  EXPECT_EQ(log.last(), QStringLiteral("1:ok"));
}

TEST_F(SubInfoControllerTest, FiveSilentClientsFromFiveAddressesNeverKeepAClientOut) {
  Listen();
  for (int i = 0; i < ctlSubInfoController::kMaxClients; ++i)
    Join(QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + i)));
  // One address's silent client gives way to another's once it has waited a while.
  clock.Advance(server.Guard().limits().shedAfterMs);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    log.clear();
    QTcpSocket* client = Join();
    // The oldest silent one made room.
    EXPECT_EQ(log, QStringList({QStringLiteral("disconnected %1").arg(round + 1),
                                QStringLiteral("connected %1").arg(round + 1)}));
    // Having spoken, this client is no longer among the silent ones, so the next round sheds the
    // following slot: 1, then 2, then 3.
    Say(client, QStringLiteral("ready"));
    EXPECT_EQ(client->state(), QAbstractSocket::ConnectedState);
  }
  EXPECT_EQ(server.ClientCount(), ctlSubInfoController::kMaxClients);
}

// Checks two limits in turn: a client that never speaks falls to the handshake time, and one that
// stops after its first word falls to the idle limit.
TEST(SubInfoControllerTimeTest, AClientSpeaksWithinTheHandshakeTimeAndNowAndThenAfter) {
  Platform::TestClock clock;
  Platform::ScopedClock scoped(clock);
  ctlSubInfoController server;
  ASSERT_TRUE(server.StartListen(0));
  const qint64 handshakeMs = server.Guard().limits().handshakeMs;
  const struct {
    const char* name;
    bool firstWord;
    qint64 speaksEveryMs;  // 0: never after its first word
    bool kept;
  } cases[] = {
      {"silent from the start", false, 0, false},
      {"silent after its first word", true, 0, false},
      {"speaks every minute", true, 60000, true},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.ListenPort());
    ASSERT_TRUE(WaitFor([&] { return server.ClientCount() == 1; }));
    // The word must reach the server before the clock moves, or it would count as spoken later.
    // The bytes are therefore flushed out first, and the event loop gets another 20 ms to let the
    // server read them.
    const auto say = [&] {
      client.write(LittleEndianUtf16(QStringLiteral("x|")));
      client.flush();
      WaitFor([&] { return client.bytesToWrite() == 0; });
      WaitFor([] { return false; }, 20);
    };
    if (test.firstWord) say();
    // The sum of both limits is long enough for either to strike. Steps of 10 seconds let the
    // third client speak at 0, 60000, 120000 and so on, well before its silence grows too long.
    for (qint64 at = 0; at < handshakeMs + ctlSubInfoController::kIdleLimitMs; at += 10000) {
      if (test.speaksEveryMs > 0 && at % test.speaksEveryMs == 0) say();
      clock.Advance(10000);
    }
    EXPECT_EQ(server.ClientCount(), test.kept ? 1 : 0);
    // A kept client is cut off and its slot awaited empty, so that the next row's wait for one
    // client cannot be met by this one.
    client.abort();
    ASSERT_TRUE(WaitFor([&] { return server.ClientCount() == 0; }));
  }
}

}  // namespace
}  // namespace OrvikClient2
