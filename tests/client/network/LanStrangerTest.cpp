// The node listener against strangers, tried on loopback: a local client
// that is gone before it is asked who it is.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "LanTestSupport.h"
#include "platform/LocalPeerUser.h"

namespace OrvikClient2 {
namespace {

using LanTest::Node;
using NetworkTest::WaitFor;

const QString kNodePassword = QStringLiteral("secret");

// A root with a node password that takes no loopback client for this user's.
class LanStrangerTest : public ::testing::Test {
 protected:
  LanStrangerTest() {
    root_.form.setThisNodePassword(kNodePassword);
    root_.form.setLocalPeerUser(Platform::LocalPeerUser(noTables_.path()));
    root_.Listen();
  }

  LanTest::Environment env_;
  QTemporaryDir noTables_;
  Node root_{QStringLiteral("pcroot"), true};
};

// A client socket of this process written by hand, so that it can say its
// piece and shut its sending side before the listener has accepted it.
class HandClient {
 public:
  HandClient() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof local;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0)
      ::getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &size);
    port_ = ntohs(local.sin_port);
  }
  ~HandClient() { ::close(fd_); }
  HandClient(const HandClient&) = delete;
  HandClient& operator=(const HandClient&) = delete;

  quint16 Port() const { return port_; }
  // Connects at once: the kernel completes it without the listener's event loop.
  bool Connect(quint16 port) {
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    remote.sin_port = htons(port);
    return ::connect(fd_, reinterpret_cast<sockaddr*>(&remote), sizeof remote) == 0;
  }
  bool Write(const QByteArray& bytes) {
    return ::send(fd_, bytes.constData(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL) ==
           bytes.size();
  }
  void ShutDownSending() { ::shutdown(fd_, SHUT_WR); }

 private:
  int fd_;
  quint16 port_ = 0;
};

// The socket table's row of the client's end, owned by `uid`.
void WriteClientRow(const QString& folder, quint16 clientPort, quint16 listenerPort, uint uid) {
  QFile file(folder + QStringLiteral("/tcp"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write("  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid\n");
  file.write(QStringLiteral("   0: 0100007F:%1 0100007F:%2 01 0:0 00:0 0 %3 0 1 1\n")
                 .arg(clientPort, 4, 16, QLatin1Char('0'))
                 .arg(listenerPort, 4, 16, QLatin1Char('0'))
                 .arg(uid)
                 .toUpper()
                 .toLatin1());
}

TEST_F(LanStrangerTest, AClientIsThisUsersOnlyWhenItIsOpenAndOursAsItIsAccepted) {
  if (!QFile::exists(QStringLiteral("/proc/net/tcp"))) GTEST_SKIP() << "no socket tables";
  enum class Peer { kOpen, kSendingShutBeforeAccepted, kOursOnlyAfterAccepted };
  const struct {
    const char* name;
    Peer peer;
    bool granted;
  } cases[] = {
      {"this user's client, open", Peer::kOpen, true},
      {"this user's client that shut its sending side first", Peer::kSendingShutBeforeAccepted,
       false},
      {"another user's client as accepted, this user's later", Peer::kOursOnlyAfterAccepted, false},
  };
  int record = 0;
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    QTemporaryDir tables;
    HandClient client;
    const quint16 port = root_.form.ListeningPort();
    const bool fromTables = test.peer == Peer::kOursOnlyAfterAccepted;
    if (fromTables) WriteClientRow(tables.path(), client.Port(), port, ::getuid() + 1);
    root_.form.setLocalPeerUser(fromTables ? Platform::LocalPeerUser(tables.path())
                                           : Platform::LocalPeerUser());
    int opened = 0;
    const QMetaObject::Connection watch =
        QObject::connect(&root_.form, &frmWinsock::SocketOpened, &root_.form,
                         [&](qint16, const QString&) { ++opened; });
    // An address without a password, and a change in the same write.
    const QString line =
        QStringLiteral("2026/05/17 14:05:09,10pcx000%1,MAIN,RUNNER_MEMO_EDIT,RUNNER_1,x")
            .arg(++record);
    const QByteArray piece =
        NetworkTest::WireFrame(QStringLiteral("SetClientInfo"), QStringLiteral("ComputerName"),
                               QStringLiteral("pcx")) +
        NetworkTest::WireFrame(QStringLiteral("RequestNodeAddress"), QString(), QString()) +
        NetworkTest::WireFrame(QStringLiteral("AddSyncData"), QStringLiteral("CHANGES"), line);
    ASSERT_TRUE(client.Connect(port));
    if (test.peer == Peer::kSendingShutBeforeAccepted) {
      ASSERT_TRUE(client.Write(piece));
      client.ShutDownSending();
    }
    ASSERT_TRUE(WaitFor([&] { return opened == 1; }));
    QObject::disconnect(watch);
    if (fromTables) WriteClientRow(tables.path(), client.Port(), port, ::getuid());
    if (test.peer != Peer::kSendingShutBeforeAccepted) {
      ASSERT_TRUE(client.Write(piece));
    }
    if (test.granted) {
      EXPECT_TRUE(WaitFor([&] { return root_.Joined(QStringLiteral("CHANGES")).contains(line); }));
    } else {
      ASSERT_TRUE(WaitFor([&] { return !root_.form.IsClientConnected(1); }));
      NetworkTest::Settle(30);
      EXPECT_FALSE(root_.Joined(QStringLiteral("CHANGES")).contains(line));
    }
    root_.form.CloseSocket(1);
    ASSERT_TRUE(WaitFor([&] { return !root_.form.IsClientConnected(1); }));
  }
}

}  // namespace
}  // namespace OrvikClient2
