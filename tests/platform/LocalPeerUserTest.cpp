/*
 * Checks how LocalPeerUser finds the user who owns the far end of a loopback connection, using
 * socket tables in the format of Linux's /proc/net. A folder given to the constructor replaces the
 * system's tables, which lets tests supply rows of their own; the default is tried on real
 * sockets. Lookups are made from the peer's side: its address and port come first, then those of
 * the accepting end.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <memory>

#include "platform/LocalPeerUser.h"

namespace {

using Platform::LocalPeerUser;

// The kernel's tables begin with a heading, so the rows go behind one here too. The file is closed
// on return and can be read at once.
void WriteTable(const QString& path, const QByteArray& rows) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid\n");
  file.write(rows);
}

TEST(LocalPeerUserTest, FindsTheOwnerOfASocketInBothTables) {
  QTemporaryDir dir;
  // 127.0.0.1:40000 -> 127.0.0.1:2035 owned by 1000; ::ffff:127.0.0.1:40001 owned by 1001.
  // A connection in time-wait (06) and one whose far side is closing (05)
  // belong to no one.
  WriteTable(dir.filePath("tcp"),
             "   0: 0100007F:9C40 0100007F:07F3 01 00000000:00000000 00:00000000 00000000  1000 "
             "0 1 1\n"
             "   1: 0100007F:9C42 0100007F:07F3 06 00000000:00000000 00:00000000 00000000     0 "
             "0 0 1\n"
             "   2: 0100007F:9C43 0100007F:07F3 05 00000000:00000000 00:00000000 00000000  1000 "
             "0 3 1\n");
  WriteTable(dir.filePath("tcp6"),
             "   0: 0000000000000000FFFF00000100007F:9C41 0000000000000000FFFF00000100007F:07F3 "
             "01 00000000:00000000 00:00000000 00000000  1001 0 2 1\n");
  const LocalPeerUser peers(dir.path());
  const QHostAddress loopback(QHostAddress::LocalHost);
  // Port 2036 misses on the far side alone, and 2035 to 40000 is a row read backwards. 40003
  // carries the user 1000 and is refused for its state only; the 0 in the row of 40002 must not be
  // taken for root.
  struct Case {
    quint16 port;
    quint16 peerPort;
    std::optional<uint> owner;
  } cases[] = {{40000, 2035, 1000u},        {40001, 2035, 1001u},
               {40000, 2036, std::nullopt}, {2035, 40000, std::nullopt},
               {40002, 2035, std::nullopt}, {40003, 2035, std::nullopt}};
  for (const Case& test : cases)
    EXPECT_EQ(peers.SocketOwner(loopback, test.port, loopback, test.peerPort), test.owner)
        << test.port;
}

TEST(LocalPeerUserTest, OpenLoopbackPeerOfThisProcessIsTheSameUserUnlessTheTablesSayOtherwise) {
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::Any));
  QTcpSocket client;
  client.connectToHost(QHostAddress::LocalHost, server.serverPort());
  ASSERT_TRUE(server.waitForNewConnection(3000));
  QTcpSocket* accepted = server.nextPendingConnection();
  ASSERT_TRUE(client.waitForConnected(3000));
  if (!QFile::exists(QStringLiteral("/proc/net/tcp"))) GTEST_SKIP() << "no socket tables";
  EXPECT_TRUE(LocalPeerUser().IsSameUser(*accepted));

  QTemporaryDir dir;
  // The row describes the client's socket, so its port stands first. The user is one above ours,
  // which makes the same connection belong to somebody else.
  const QByteArray row = QStringLiteral("   0: 0100007F:%1 0100007F:%2 01 0:0 00:0 0 %3 0 1 1\n")
                             .arg(client.localPort(), 4, 16, QLatin1Char('0'))
                             .arg(server.serverPort(), 4, 16, QLatin1Char('0'))
                             .arg(::getuid() + 1)
                             .toUpper()
                             .toLatin1();
  WriteTable(dir.filePath("tcp"), row);
  EXPECT_FALSE(LocalPeerUser(dir.path()).IsSameUser(*accepted));
  // Without a table the owner is unknown, and that has to count as a different user.
  EXPECT_FALSE(LocalPeerUser(dir.path() + "/missing").IsSameUser(*accepted));

  // The client's socket is ours still, but closing from the moment it shuts.
  ASSERT_EQ(::shutdown(static_cast<int>(client.socketDescriptor()), SHUT_WR), 0);
  // Shutting down the sending side takes the socket out of the established state at once, so no
  // wait is needed before asking.
  EXPECT_FALSE(LocalPeerUser().IsSameUser(*accepted));
}

TEST(LocalPeerUserTest, TheKernelNamesOurUserForEachKindOfLoopbackConnectionAndNoneForAFreePort) {
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::Any));
  const LocalPeerUser peers;
  for (const QHostAddress& target :
       {QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::LocalHostIPv6),
        QHostAddress(QStringLiteral("::ffff:127.0.0.1"))}) {
    QTcpSocket client;
    client.connectToHost(target, server.serverPort());
    // Records the failure and goes on, so the remaining kinds of address are still tried; an
    // ASSERT would end the test.
    if (!client.waitForConnected(3000)) {
      ADD_FAILURE() << target.toString().toStdString() << " did not connect";
      continue;
    }
    // The connection may be queued already, and waiting for a new one would then run into the
    // timeout.
    ASSERT_TRUE(server.hasPendingConnections() || server.waitForNewConnection(3000));
    const std::unique_ptr<QTcpSocket> accepted(server.nextPendingConnection());
    ASSERT_TRUE(accepted);
    // Seen from the accepted socket the peer is the client, so this asks for the owner of the
    // client's socket.
    EXPECT_EQ(peers.SocketOwner(accepted->peerAddress(), accepted->peerPort(),
                                accepted->localAddress(), accepted->localPort()),
              ::getuid())
        << target.toString().toStdString();
    EXPECT_TRUE(peers.IsSameUser(*accepted)) << target.toString().toStdString();
    // The server's own port, bound to nothing that connects to the client.
    EXPECT_EQ(peers.SocketOwner(accepted->peerAddress(), server.serverPort(),
                                accepted->localAddress(), accepted->localPort()),
              std::nullopt)
        << target.toString().toStdString();
  }
}

}  // namespace
