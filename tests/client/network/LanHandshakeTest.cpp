/*
 * Tests how a listening root admits clients over loopback: granting tree addresses, sending its
 * data in full or in part, judging passwords, reusing slots and comparing protocols. The fixture
 * has a root listening with known data before a test body runs. Full nodes go through Join, which
 * runs the handshake and leaves its results on the node; raw clients send single messages, so a
 * test can stop midway, queue requests or count the bytes of the answers. Sockets deliver
 * asynchronously, so tests wait for a message or state before judging it. Password waits and held
 * log entries follow the environment's clock, which is advanced by hand.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "LanTestSupport.h"
#include "client/network/LanInitialData.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionResources.h"
#include "platform/LocalPeerUser.h"
#include "support/InstalledTexts.h"
#include "support/Utf16Text.h"

namespace OrvikClient2 {
namespace {

using LanMessageFrame::Message;
using LanTest::Node;
using LanTest::RawClient;

// Three lines, a, b and c, joined by the line separator; the incremental test counts on there
// being three.
const QString kLines = QStringLiteral("a/ov2ld/b/ov2ld/c");

// GoogleTest builds a new fixture for each test, so a password or peer rule set on root_ in one
// test does not reach the next.
class LanHandshakeTest : public ::testing::Test {
 protected:
  LanHandshakeTest() {
    root_.folder.SetJoinedData(QStringLiteral("CLASS"), kLines);
    // The version is set apart from the lines so that tests can check that it travels to the nodes
    // with them.
    root_.folder.FileData(QStringLiteral("CLASS"))->setVersion(2);
    root_.Listen();
  }

  // Sends the opening messages a client sends, asking for an address.
  static void Open(RawClient& client, const QString& name, const QString& password,
                   const QString& request = QStringLiteral("RequestNodeAddressWithPassword")) {
    // The name goes first, so the root already knows it when it judges the request and can put it
    // in the address or in an error entry. Neither message waits for an answer.
    client.Send(QStringLiteral("SetClientInfo"), QStringLiteral("ComputerName"), name);
    client.Send(request, password);
  }

  // The listener of this test reads socket tables that list no socket, so it
  // cannot tell that a loopback client is this user's.
  void TrustNoLocalPeer() {
    // Tests of refused passwords on loopback need this, because a client recognised as this user's
    // own process is granted an address whatever password it gives.
    root_.form.setLocalPeerUser(Platform::LocalPeerUser(noTables_.path()));
  }

  // Members are destroyed in reverse order, so root_ goes first, while the environment and the
  // folder it may read from still exist. Keep root_ last.
  LanTest::Environment env_;
  QTemporaryDir noTables_;
  Node root_{QStringLiteral("pcroot"), true};
};

TEST_F(LanHandshakeTest, TreeGrantsAddressesAndEveryNodeLoadsTheRootsDataInFull) {
  Node a(QStringLiteral("pcA"), false);
  Node b(QStringLiteral("pcB"), false);
  Node c(QStringLiteral("pcC"), false);
  ASSERT_TRUE(a.Join(root_));
  ASSERT_TRUE(b.Join(root_));
  // pcA starts listening only after it has joined, so it already has the address and data that it
  // hands on to pcC.
  a.Listen();
  ASSERT_TRUE(a.form.IsListen());
  ASSERT_TRUE(c.Join(a));

  // An address is the parent's address, the slot number in brackets and the client's name in lower
  // case. pcB gets 2 because pcA still holds slot 1, while pcC is the first client of pcA and so
  // gets 1 below it.
  EXPECT_EQ(a.form.NodeAddress(), "pcroot(1)pca");
  EXPECT_EQ(b.form.NodeAddress(), "pcroot(2)pcb");
  EXPECT_EQ(c.form.NodeAddress(), "pcroot(1)pca(1)pcc");
  for (Node* node : {&a, &b, &c}) {
    EXPECT_EQ(node->Joined(QStringLiteral("CLASS")), kLines);
    EXPECT_EQ(node->folder.FileData(QStringLiteral("CLASS"))->Version(), 2);
    EXPECT_EQ(node->form.TopNodeName(), "pcroot");
    EXPECT_EQ(node->form.ConnectFolderName(), root_.form.ConnectFolderName());
    EXPECT_TRUE(node->form.IsLinkConnected());
    // Stops the test when no size was announced, since the next line reads the first entry.
    ASSERT_EQ(node->announcedSizes.size(), 1);
    // The size is compared with the root's folder for pcC too, although pcC loaded from pcA, so a
    // node in the middle must pass on the full data.
    EXPECT_EQ(node->announcedSizes[0],
              LanInitialData::ByteCount(LanInitialData::FullLoad(root_.folder)));
  }
  EXPECT_EQ(root_.form.ClientComputerName(2), "pcb");
  EXPECT_EQ(a.form.RemoteComputerName(), "pcroot");
}

TEST_F(LanHandshakeTest, ReturningClientLoadsOnlyWhatChangedMeanwhile) {
  Node a(QStringLiteral("pcA"), false);
  ASSERT_TRUE(a.Join(root_));
  EXPECT_FALSE(a.form.IsSameListener());
  a.form.CloseLink();
  // Changes the root while pcA is away, once by adding a line and once by renewing a whole list,
  // so that the next visit has both kinds of change to catch up with.
  root_.form.AddSyncData(QStringLiteral("CLASS"), QStringLiteral("d"), false);
  root_.form.RenewSyncData(QStringLiteral("EVENT"), QStringLiteral("e1/ov2ld/e2"), false);

  ASSERT_TRUE(a.Join(root_));
  EXPECT_TRUE(a.form.IsSameListener());
  EXPECT_EQ(a.Joined(QStringLiteral("CLASS")), root_.Joined(QStringLiteral("CLASS")));
  EXPECT_EQ(a.Joined(QStringLiteral("EVENT")), root_.Joined(QStringLiteral("EVENT")));
  // What pcA held: the root had renewed EVENT, so its version no longer matches.
  const LanInitialData::Messages sent = LanInitialData::IncrementalLoad(
      root_.folder, QStringLiteral("EVENT/ov2rd/-1/ov2rd/0/ov2rd/CLASS/ov2rd/2/ov2rd/3/ov2rd/"
                                   "CHANGES/ov2rd/-1/ov2rd/0/ov2rd/NETWORK-LOG/ov2rd/-1/ov2rd/0/"
                                   "ov2rd/LOCK/ov2rd/-1/ov2rd/0"));
  // One size is announced for each visit, so the second entry belongs to the return. In the text
  // above, CLASS stands with version 2 and 3 lines, just as the fixture set it; the other lists
  // stand at -1 with 0 lines.
  ASSERT_EQ(a.announcedSizes.size(), 2);
  EXPECT_EQ(a.announcedSizes[1], LanInitialData::ByteCount(sent));
  // Without this check the test could not tell a partial load from one that happens to send
  // everything again.
  EXPECT_LT(a.announcedSizes[1], LanInitialData::ByteCount(LanInitialData::FullLoad(root_.folder)));

  // A listener that starts again is another listener: the next visit loads in full.
  root_.form.StopListen();
  // The close reaches pcA through its socket some time later. Joining before pcA has noticed would
  // start from a link that still counts as connected.
  ASSERT_TRUE(NetworkTest::WaitFor([&] { return !a.form.IsLinkConnected(); }));
  root_.Listen();
  ASSERT_TRUE(a.Join(root_));
  EXPECT_FALSE(a.form.IsSameListener());
}

TEST_F(LanHandshakeTest, AnnouncedSizeEqualsTheBytesThatFollow) {
  for (const bool empty : {true, false}) {
    SCOPED_TRACE(empty);
    Node listener(QStringLiteral("pcl"), true);
    if (empty)
      listener.folder.Clear();
    else
      listener.folder.SetJoinedData(QStringLiteral("EVENT"), QStringLiteral("名前/ov2ld/x"));
    // The Japanese text takes more bytes than characters in a multi-byte encoding, so a size
    // counted in characters would not match.
    listener.Listen();
    RawClient client(listener.form.ListeningPort());
    Open(client, QStringLiteral("pcx"), QString());
    client.Send(QStringLiteral("RequestInitDataSize"));
    client.Send(QStringLiteral("RequestInitData"));
    const int sizeAt = client.WaitForCommand(QStringLiteral("AnswerInitDataSize"));
    const int endAt = client.WaitForCommand(QStringLiteral("AnswerInitDataComplete"));
    // The indexes are checked before they are used: a missing message gives a negative one, and
    // the size has to come before the data it announces.
    ASSERT_GE(sizeAt, 0);
    ASSERT_GT(endAt, sizeAt);
    qint64 sent = 0;
    // The sum starts after the size message and includes the completing message, so the announced
    // size covers the latter but not itself. Entries of bytes and messages share the same index.
    for (int index = sizeAt + 1; index <= endAt; ++index) sent += client.bytes[index];
    EXPECT_EQ(client.messages[sizeAt].data.toLongLong(), sent);
    if (empty) {
      // Even an empty folder leads to messages, so the announced size is not zero.
      EXPECT_EQ(sent, 86);
    }
  }
}

// A wrong password sent with the password request leaves the connection open for another try,
// while the plain request, which brings none, is closed at once.
TEST_F(LanHandshakeTest, PasswordDecidesUnlessTheClientIsThisUsersLocalProcess) {
  root_.form.setThisNodePassword(QStringLiteral("secret"));
  struct Case {
    const char* name;
    bool trustLocal;
    const char* request;
    const char* password;
    bool granted;
    bool stayOpen;
  } cases[] = {
      {"same user on this computer, wrong password", true, "RequestNodeAddressWithPassword",
       "guess", true, true},
      {"unknown peer, wrong password", false, "RequestNodeAddressWithPassword", "guess", false,
       true},
      {"unknown peer, password differing in case", false, "RequestNodeAddressWithPassword",
       "Secret", false, true},
      {"unknown peer, right password", false, "RequestNodeAddressWithPassword", "secret", true,
       true},
      {"unknown peer, plain request with wrong password", false, "RequestNodeAddress", "", false,
       false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    root_.form.setLocalPeerUser(test.trustLocal ? Platform::LocalPeerUser()
                                                : Platform::LocalPeerUser(noTables_.path()));
    RawClient client(root_.form.ListeningPort());
    Open(client, QStringLiteral("pcx"), QString::fromLatin1(test.password),
         QString::fromLatin1(test.request));
    // Sent without waiting for the grant, to show whether the slot is authorised: only then may
    // the protocol be answered.
    client.Send(QStringLiteral("RequestProtocol"));
    if (test.granted) {
      const int at = client.WaitForCommand(QStringLiteral("AnswerNodeAddress"));
      ASSERT_GE(at, 0);
      // Only the start is compared, so the check does not depend on which slot the client got.
      EXPECT_TRUE(client.messages[at].data.startsWith("pcroot("));
      EXPECT_GE(client.WaitForCommand(QStringLiteral("AnswerProtocol")), 0);
    } else if (test.stayOpen) {
      EXPECT_GE(client.WaitForCommand(QStringLiteral("PasswordRequired")), 0);
      // An answer that must not come can only be ruled out after giving it time to arrive.
      NetworkTest::Settle(30);
      EXPECT_TRUE(client.IsOpen());
      for (const Message& message : client.messages)
        EXPECT_NE(message.command, "AnswerProtocol");  // nothing for an unauthorised slot
    } else {
      EXPECT_TRUE(NetworkTest::WaitFor([&] { return !client.IsOpen(); }));
    }
  }
}

TEST_F(LanHandshakeTest, ThreeWrongPasswordsCloseTheConnectionAndTheComputerWaitsLongerEachTime) {
  InstalledTexts texts;
  root_.form.setThisNodePassword(QStringLiteral("secret"));
  TrustNoLocalPeer();
  NetworkTest::NetworkErrorListStandIn errors(root_.form);
  const quint16 port = root_.form.ListeningPort();
  const auto guessThrice = [&](const QString& name) {
    RawClient guesser(port);
    Open(guesser, name, QStringLiteral("guess1"));
    guesser.Send(QStringLiteral("RequestNodeAddressWithPassword"), QStringLiteral("guess2"));
    guesser.Send(QStringLiteral("RequestNodeAddressWithPassword"), QStringLiteral("guess3"));
    // The fourth try holds the right password, so a root that still compared it would grant an
    // address and fail the check below.
    guesser.Send(QStringLiteral("RequestNodeAddressWithPassword"), QStringLiteral("secret"));
    EXPECT_TRUE(NetworkTest::WaitFor([&] { return !guesser.IsOpen(); })) << "three guesses a connection";
    int required = 0;
    for (const Message& message : guesser.messages) {
      EXPECT_NE(message.command, "AnswerNodeAddress") << "the fourth try is not even compared";
      required += message.command == "PasswordRequired" ? 1 : 0;
    }
    EXPECT_EQ(required, 3);
  };
  const auto isRefused = [&](const QHostAddress& from) {
    RawClient client(port, from);
    Open(client, QStringLiteral("pcw"), QStringLiteral("secret"));
    const auto granted = [&] {
      for (const Message& message : client.messages)
        if (message.command == "AnswerNodeAddress") return true;
      return false;
    };
    // Waits for either outcome, a grant or a close, so neither result has to run into a timeout.
    EXPECT_TRUE(NetworkTest::WaitFor([&] { return !client.IsOpen() || granted(); }));
    if (!granted()) {
      EXPECT_GE(client.WaitForCommand(QStringLiteral("PasswordWait")), 0);
    }
    return !granted();
  };

  guessThrice(QStringLiteral("pcx"));
  // The first failure is in the network error list at once, with the
  // computer it came from; the others of the minute are counted.
  using Common::basCommonFunction::GetResourceText;
  const QString wrong = GetResourceText("RES_NETWORK_WRONG_NODE_PASSWORD") + " (127.0.0.1)";
  ASSERT_EQ(errors.entries.size(), 1);
  EXPECT_EQ(errors.entries[0].ErrorDescription, wrong);
  EXPECT_EQ(errors.entries[0].ComputerName, "pcx");
  // The computer waits ten seconds, even with the right password, and is
  // told so; another one does not. The refused password is no wrong one: it
  // has an entry of its own.
  EXPECT_TRUE(isRefused(QHostAddress()));
  ASSERT_EQ(errors.entries.size(), 2);
  EXPECT_EQ(errors.entries[1].ErrorDescription,
            GetResourceText("RES_NETWORK_NODE_PASSWORD_WAIT") + " (127.0.0.1)");
  EXPECT_FALSE(isRefused(QHostAddress(QStringLiteral("127.0.0.2"))));
  // Ten seconds exactly are enough to end the first wait: the guesses that follow are compared
  // again, as their three password requests show.
  env_.clock.Advance(10000);
  // Another computer name from the same address does not start afresh: the second wait lasts
  // twenty seconds, from 10 s to 30 s on the test's clock.
  guessThrice(QStringLiteral("pcy"));
  env_.clock.Advance(10000);
  EXPECT_TRUE(isRefused(QHostAddress())) << "twenty seconds after the second three";
  env_.clock.Advance(10000);
  EXPECT_FALSE(isRefused(QHostAddress()));
  // A minute after the first failure, one entry counts the five wrong ones
  // after it, another the password given while the computer waited.
  EXPECT_EQ(errors.entries.size(), 2);
  // Brings the clock from 30 s to 60 s. Six wrong passwords were given, the first listed at once,
  // which leaves 5 held; two were refused while waiting, at 0 s and 20 s, which leaves 1 held.
  env_.clock.Advance(30000);
  ASSERT_EQ(errors.entries.size(), 4);
  using Common::basCommonFunction::FormatResourceText;
  EXPECT_EQ(errors.entries[2].ErrorDescription,
            FormatResourceText(QStringLiteral("RES_NETWORK_WRONG_NODE_PASSWORDS_HELD"),
                               QStringLiteral("5")) +
                " (127.0.0.1)");
  EXPECT_EQ(errors.entries[3].ErrorDescription,
            FormatResourceText(QStringLiteral("RES_NETWORK_WAITING_NODE_PASSWORDS_HELD"),
                               QStringLiteral("1")) +
                " (127.0.0.1)");
}

// Each case leaves the handshake at a different point, because what the root has stored for the
// slot differs by then.
TEST_F(LanHandshakeTest, ANewClientInAFreedSlotKeepsNothingOfTheClientBefore) {
  enum class Leaving { kAfterItsName, kAfterItsAddress, kClosedByTheRoot, kAfterLoading };
  const struct {
    const char* name;
    Leaving leaving;
  } cases[] = {
      {"left after giving its name", Leaving::kAfterItsName},
      {"left once granted its address", Leaving::kAfterItsAddress},
      {"closed by the root once granted its address", Leaving::kClosedByTheRoot},
      {"left after loading the data", Leaving::kAfterLoading},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      RawClient first(root_.form.ListeningPort());
      first.Send(QStringLiteral("SetClientInfo"), QStringLiteral("ComputerName"),
                 QStringLiteral("pcx"));
      first.Send(QStringLiteral("SetClientInfo"), QStringLiteral("NodeDescription"),
                 QStringLiteral("Main"));
      if (c.leaving == Leaving::kAfterItsName) {
        // Giving a name and description brings no answer to wait for, so the test watches the root
        // until it has read the second message.
        ASSERT_TRUE(
            NetworkTest::WaitFor([&] { return root_.form.ClientDescription(1) == "Main"; }));
      } else {
        first.Send(QStringLiteral("RequestNodeAddress"));
        ASSERT_GE(first.WaitForCommand(QStringLiteral("AnswerNodeAddress")), 0);
      }
      if (c.leaving == Leaving::kAfterLoading) {
        first.Send(QStringLiteral("RequestInitData"));
        ASSERT_GE(first.WaitForCommand(QStringLiteral("AnswerInitDataComplete")), 0);
      }
      // Here the root closes while the client is still there; in the other cases the client's
      // destructor closes the connection at the end of this block.
      if (c.leaving == Leaving::kClosedByTheRoot) root_.form.CloseSocket(1);
    }
    // The slot has to be free before the next client connects, or that client would be given
    // another number and the test would prove nothing about slot 1.
    ASSERT_TRUE(NetworkTest::WaitFor([&] { return !root_.form.IsClientConnected(1); }));
    EXPECT_EQ(root_.form.ClientComputerName(1), QString());
    EXPECT_EQ(root_.form.ClientDescription(1), QString());

    // The next client in the slot gives no name of its own.
    RawClient next(root_.form.ListeningPort());
    next.Send(QStringLiteral("RequestNodeAddress"));
    const int at = next.WaitForCommand(QStringLiteral("AnswerNodeAddress"));
    ASSERT_GE(at, 0);
    // Nothing follows the bracket because this client gave no name. A name left over from the
    // client before would give pcroot(1)pcx.
    EXPECT_EQ(next.messages[at].data, QStringLiteral("pcroot(1)"));
    EXPECT_EQ(root_.form.ClientComputerName(1), QString());
    EXPECT_EQ(root_.form.ClientDescription(1), QString());
    next.Socket().disconnectFromHost();
    // Frees slot 1 again, since the next case also expects to start in it.
    ASSERT_TRUE(NetworkTest::WaitFor([&] { return !root_.form.IsClientConnected(1); }));
  }
}

TEST_F(LanHandshakeTest, WrongPasswordEndsTheLinkWithAPasswordRequestAndTheRightOneJoins) {
  TrustNoLocalPeer();
  root_.form.setThisNodePassword(QStringLiteral("secret"));
  Node a(QStringLiteral("pcA"), false);
  QList<qint32> requestedPorts;
  QObject::connect(&a.form, &frmWinsock::PasswordRequested, &a.form,
                   [&](const QString&, qint32 port) { requestedPorts.append(port); });
  EXPECT_FALSE(a.Join(root_, QStringLiteral("guess")));
  // Exactly one request is expected, carrying the root's port, so a repeated prompt would fail
  // here as well.
  EXPECT_EQ(requestedPorts, QList<qint32>{qint32{root_.form.ListeningPort()}});
  EXPECT_FALSE(a.form.IsLinkConnected());
  // Clears the failure counted by the refused attempt before joining again.
  a.failedCount = 0;
  EXPECT_TRUE(a.Join(root_, QStringLiteral("secret")));
}

TEST_F(LanHandshakeTest, TracedHandshakeNeverWritesThePassword) {
  TrustNoLocalPeer();
  root_.form.setThisNodePassword(QStringLiteral("pw-7fq2"));
  Node a(QStringLiteral("pcA"), false);
  // Both ends are traced, so the password is looked for where it is sent as well as where it
  // arrives.
  for (Node* node : {&root_, &a}) node->form.setDebugMode(true);
  EXPECT_FALSE(a.Join(root_, QStringLiteral("guess-3kd9")));
  a.failedCount = 0;
  ASSERT_TRUE(a.Join(root_, QStringLiteral("pw-7fq2")));
  QString log;
  const QDir folder(Common::basCommonFunction::DebugLogFolder());
  for (const QString& name : folder.entryList(QDir::Files)) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Each file is read both as UTF-8 and as UTF-16, so a password is found in whichever of the
    // two it was written.
    log += QString::fromUtf8(bytes) + TestSupport::Utf16LeText(bytes);
  }
  // Proves that the trace was written and read back; with an empty log the two checks below would
  // pass without testing anything.
  EXPECT_TRUE(log.contains("CommandArrivalFromClient"));
  EXPECT_FALSE(log.contains("pw-7fq2"));
  EXPECT_FALSE(log.contains("guess-3kd9"));
}

TEST_F(LanHandshakeTest, ProtocolMismatchClosesTheLinkBeforeAnyDataIsAsked) {
  Node a(QStringLiteral("pcA"), false);
  a.form.setProtocolName(QStringLiteral("Orvik 1.0"));
  EXPECT_FALSE(a.Join(root_));
  EXPECT_EQ(a.failedCount, 1);
  // The address is granted before the protocols are compared, so it is already set. The empty
  // folder name and the missing size show that the handshake went no further.
  EXPECT_EQ(a.form.NodeAddress(), "pcroot(1)pca");
  EXPECT_TRUE(a.form.ConnectFolderName().isEmpty());
  EXPECT_TRUE(a.announcedSizes.isEmpty());
}

}  // namespace
}  // namespace OrvikClient2
