// What a listening node takes from the clients below it, tried as a hostile
// client would on loopback: names that would forge node-log lines, changes
// that could never be relayed, answers to requests never asked, floods before
// the handshake, records sent twice, and a durable server whose numbers no
// longer match the node's.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

#include "CloudServiceStandIn.h"
#include "DataFolderTestSupport.h"
#include "LanTestSupport.h"
#include "client/network/LanRefusalNotice.h"
#include "support/InstalledTexts.h"

namespace OrvikClient2 {
namespace {

using LanClientChecks::Refusal;
using LanTest::Node;
using LanTest::RawClient;
using NetworkTest::Settle;
using NetworkTest::WaitFor;

const QString kChangesData = QStringLiteral("CHANGES");
const QString kClassData = QStringLiteral("CLASS");
const QString kEvent = QStringLiteral("EVENT");
const QString& kLine = Common::DelimiterTokens::kLineDelimiter;

using Common::basCommonFunction::GetResourceText;

// A listening root with its error entries and what it refused, as
// "slot|data name|description".
class LanHardeningTest : public ::testing::Test {
 protected:
  LanHardeningTest() {
    root_.Listen();
    QObject::connect(&root_.form, &frmWinsock::ClientSyncDataRefused, &root_.form,
                     [this](qint16 slot, const QString& dataName, const QString& description) {
                       refusals_ << QString::number(slot) + u'|' + dataName + u'|' + description;
                     });
  }

  // A client speaking by hand that was granted an address as `name` and
  // loaded the initial data, so that it receives every relay.
  std::unique_ptr<RawClient> LoadedClient(const QString& name) {
    auto client = std::make_unique<RawClient>(root_.form.ListeningPort());
    client->Send(QStringLiteral("SetClientInfo"), QStringLiteral("ComputerName"), name);
    client->Send(QStringLiteral("RequestNodeAddressWithPassword"));
    client->Send(QStringLiteral("RequestInitData"));
    EXPECT_GE(client->WaitForCommand(QStringLiteral("AnswerInitDataComplete")), 0);
    return client;
  }

  LanTest::Environment env_;
  InstalledTexts texts_;
  Node root_{QStringLiteral("pcroot"), true};
  NetworkTest::NetworkErrorListStandIn errors_{root_.form};
  QStringList refusals_;
};

TEST_F(LanHardeningTest, NamesThatWouldForgeAddressesOrLinesAreRefusedAtTheHandshake) {
  const QString forgedLine =
      QStringLiteral("x/ov2ld/2026/05/17 14:05:09,pcroot(2)pcb,ClientDisconnected,");
  const struct Case {
    const char* item;
    QString value;
    bool refused;
  } cases[] = {
      {"ComputerName", forgedLine, true},
      {"ComputerName", QStringLiteral("pc,b"), true},
      {"ComputerName", QStringLiteral("pc\r\nb"), true},
      {"ComputerName", QStringLiteral("pc/ov2rd"), true},
      {"ComputerName", QString(256, u'p'), true},
      {"NodeDescription", QStringLiteral("Main/ov2ld/x"), true},
      {"NodeDescription", QStringLiteral("Main\nx"), true},
      {"NodeDescription", QString(256, u'm'), true},
      {"ComputerName", QString(255, u'p'), false},
      {"NodeDescription", QStringLiteral("Main, desk 2"), false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.value.left(40).toStdString());
    errors_.entries.clear();
    RawClient client(root_.form.ListeningPort());
    client.Send(QStringLiteral("SetClientInfo"), QLatin1String(test.item), test.value);
    client.Send(QStringLiteral("RequestNodeAddressWithPassword"));
    if (!test.refused) {
      EXPECT_GE(client.WaitForCommand(QStringLiteral("AnswerNodeAddress")), 0);
      EXPECT_TRUE(errors_.entries.isEmpty());
      continue;
    }
    ASSERT_TRUE(WaitFor([&] { return !client.IsOpen(); }));
    Settle();
    ASSERT_EQ(client.messages.size(), 1);
    EXPECT_EQ(client.messages[0].command, "ClientInfoRefused");
    ASSERT_EQ(errors_.entries.size(), 1);
    EXPECT_EQ(errors_.entries[0].ErrorDescription,
              GetResourceText("RES_NETWORK_NODE_NAME_REFUSED"));
  }

  // A node refuses its own such name before it connects, with the same text.
  Node bad(QStringLiteral("pc,bad"), false);
  int opened = 0;
  QObject::connect(&root_.form, &frmWinsock::SocketOpened, &root_.form,
                   [&](qint16, const QString&) { ++opened; });
  QString failure;
  QObject::connect(&bad.form, &frmWinsock::ConnectFailed, &bad.form,
                   [&](const QString& text) { failure = text; });
  EXPECT_FALSE(bad.Join(root_));
  EXPECT_EQ(failure, GetResourceText("RES_NETWORK_NODE_NAME_REFUSED"));
  Settle();
  EXPECT_EQ(opened, 0);
}

TEST_F(LanHardeningTest, ChangeThatCouldNeverBeRelayedIsRefusedBeforeAnythingIsStored) {
  Node a(QStringLiteral("pcA"), false);
  ASSERT_TRUE(a.Join(root_));
  const std::unique_ptr<RawClient> hostile = LoadedClient(QStringLiteral("pcx"));
  // Frame tokens, and line breaks that would write lines of their own into
  // the data file, which a later load would read as records.
  const QString hostileLines[] = {QStringLiteral("a/ov2dcd/b"), QStringLiteral("ov2od/a"),
                                  QStringLiteral("a/ov2od"), QStringLiteral("a\r\nforged,line"),
                                  QStringLiteral("a\nb")};
  int from = 0;
  for (const QString& lines : hostileLines) {
    SCOPED_TRACE(lines.toStdString());
    hostile->Send(QStringLiteral("AddSyncData"), kClassData, lines);
    const int at = hostile->WaitForCommand(LanRefusalNotice::kCommand, from);
    ASSERT_GE(at, 0);
    from = at + 1;
    EXPECT_EQ(hostile->messages[at].option, kClassData);
    const LanRefusalNotice::Notice notice = LanRefusalNotice::Parse(hostile->messages[at].data);
    EXPECT_EQ(notice.refusal, Refusal::kDelimiter);
    EXPECT_EQ(notice.fingerprint,
              LanRefusalNotice::Fingerprint(QStringLiteral("AddSyncData"), kClassData, lines));
  }
  EXPECT_EQ(refusals_, QStringList(std::size(hostileLines),
                                   "2|CLASS|" + GetResourceText("RES_NETWORK_REFUSED_DELIMITER")));
  EXPECT_TRUE(root_.Joined(kClassData).isEmpty());
  // A node that joins now loads whole data, and the root's relays go on.
  Node late(QStringLiteral("pcL"), false);
  ASSERT_TRUE(late.Join(root_));
  a.form.AddSyncData(kClassData, QStringLiteral("kept"), false);
  EXPECT_TRUE(WaitFor([&] { return late.Joined(kClassData) == kLine + "kept"; }));
}

// A competitor's name no window, print or screen can show: the root refuses
// the record, stores nothing and relays nothing; the same name at the limit
// goes on, as does a card's data, which is no text.
TEST_F(LanHardeningTest, ChangeRecordWithATextTooLongToShowIsRefusedAndNotRelayed) {
  Node a(QStringLiteral("pcA"), false);
  ASSERT_TRUE(a.Join(root_));
  const std::unique_ptr<RawClient> hostile = LoadedClient(QStringLiteral("pcx"));
  const auto record = [](const char* key, const QString& body) {
    return QStringLiteral("2026/05/17 14:05:09,10pcx0000") + QLatin1String(key) + u',' + body;
  };
  const QString tooLong =
      record("0001", "MAIN,RUNNER_NAME_EDIT,RUNNER_104," + QString(20000, u'N') + ",,,,,,20,M");
  // Its fields are checked as they travel, a comma's escape counted as the comma.
  const QString escaped = record("0002", "MAIN,RUNNER_MEMO_EDIT,RUNNER_104," + QString(128, u'm') +
                                             "/ov2ec/" + QString(128, u'm'));
  for (const QString& lines :
       {tooLong, record("0003", "MAIN,RUNNER_MEMO_EDIT,RUNNER_1,ok") + kLine + escaped}) {
    hostile->Send(QStringLiteral("AddSyncData"), kChangesData, lines);
    const int at = hostile->WaitForCommand(LanRefusalNotice::kCommand);
    ASSERT_GE(at, 0);
    EXPECT_EQ(LanRefusalNotice::Parse(hostile->messages[at].data).refusal, Refusal::kTooLong);
    hostile->messages.clear();
  }
  EXPECT_EQ(refusals_,
            QStringList(2, "2|CHANGES|" + GetResourceText("RES_NETWORK_REFUSED_TOO_LONG")));

  const QString atTheLimit =
      record("0004", "MAIN,RUNNER_NAME_EDIT,RUNNER_104," + QString(255, u'N') + ",,,,,,20,M");
  const QString card = record("0005", "CARD,UNATTENDED_CARD,CARD_1,5,SI," + QString(4000, u'7'));
  hostile->Send(QStringLiteral("AddSyncData"), kChangesData, atTheLimit + kLine + card);
  ASSERT_TRUE(WaitFor([&] { return !a.Joined(kChangesData).isEmpty(); }));
  EXPECT_EQ(a.Joined(kChangesData), kLine + atTheLimit + kLine + card);
  EXPECT_EQ(root_.Joined(kChangesData), kLine + atTheLimit + kLine + card);
}

// Every channel is held to what its lines may carry: a text no window shows
// whole or that holds a control character, encoded data longer than its form
// holds. The root stores and relays none of it, and tells the sender why; the
// same channels take lines at their limits.
TEST_F(LanHardeningTest, EveryChannelRefusesWhatNoLineOfItMayHoldAndKeepsWhatItMay) {
  Node a(QStringLiteral("pcA"), false);
  ASSERT_TRUE(a.Join(root_));
  const std::unique_ptr<RawClient> hostile = LoadedClient(QStringLiteral("pcx"));
  const QString stamp = QStringLiteral("2026/05/17 14:05:09,");
  const auto record = [&](const char* key, const QString& body) {
    return stamp + "10pcx0000" + QLatin1String(key) + u',' + body;
  };
  const auto nameEdit = [&](const char* key, const QString& name) {
    return record(key, "MAIN,RUNNER_NAME_EDIT,RUNNER_104," + name + ",,,,,,20,M");
  };
  const auto chat = [&](const QString& message) {
    return stamp + "pcroot(2)pcx,,Anna," + message + ",0";
  };
  const QString card = "CARD,CHESK_CARD,CARD_1,5,SI,";
  QString quotedCell(10041, u'C');
  for (int tab = 1; tab <= 41; ++tab) quotedCell[tab * 240] = u'\t';
  const QString quotedClass = u'"' + quotedCell + u'"';
  const auto doubledQuotes = [](int count) {
    return u'"' + QString(2 * count, u'"') + u'"';
  };
  const QString runners = QString::fromUtf8("\U0001F3C3").repeated(200);
  const struct Case {
    const char* what;
    const char* dataName;
    QString lines;
    Refusal refusal;
  } refused[] = {
      {"a start list name", "STARTLIST", "101,M21E," + QString(20037, u'N') + ",Club",
       Refusal::kTooLong},
      {"a class name", "CLASS", QString(20004, u'C') + ",A,,,3", Refusal::kTooLong},
      {"a tab-separated cell", "STARTLIST", "101\tM21E\t" + QString(256, u'N'), Refusal::kTooLong},
      {"a chat message", "CHAT-LOG", chat(QString(500000, u'm')), Refusal::kTooLong},
      {"an operation log description", "OPERATIONS-LOG",
       stamp + "LOG_TYPE_OTHER_OPERATION,pcroot(2)pcx,pcx,RUNNER_1," + QString(500000, u'd'),
       Refusal::kTooLong},
      {"a cloud value", "CLOUD", stamp + "RELEASE_LIMIT_KEY," + QString(20000, u'k'),
       Refusal::kTooLong},
      {"an option's file name", "OPTIONS", "FORK_RELAY_CLASS = " + QString(20000, u'f'),
       Refusal::kTooLong},
      {"a card's data", "CHANGES", record("0001", card + QString(20000, u'7')), Refusal::kTooLong},
      {"a card's runners", "CHANGES",
       record("0002", "CARD,CARD_READ,finish1,CARD_1," + QString(5000, u'R') + ",OK"),
       Refusal::kTooLong},
      {"a record's key", "CHANGES",
       stamp + QString(300, u'k') + ",MAIN,RUNNER_MEMO_EDIT,RUNNER_1,x", Refusal::kTooLong},
      {"a start of heading", "CHANGES", nameEdit("0003", "Anna\x01"), Refusal::kUnshowable},
      {"a bell", "CHANGES", nameEdit("0004", "An\ana"), Refusal::kUnshowable},
      {"an escape", "CHANGES", nameEdit("0005", "\x1b[2JAnna"), Refusal::kUnshowable},
      {"a line separator", "CHANGES", nameEdit("0006", "Anna" + QString(QChar(0x2028)) + "Berg"),
       Refusal::kUnshowable},
      {"a next line", "CHANGES", nameEdit("0007", "Anna" + QString(QChar(0x85))),
       Refusal::kUnshowable},
      {"a delete", "CHANGES", nameEdit("0008", "Anna\x7f"), Refusal::kUnshowable},
      {"a byte-order mark", "CHANGES", nameEdit("0009", QChar(0xFEFF) + QStringLiteral("Anna")),
       Refusal::kUnshowable},
      {"a tab in a record", "CHANGES", nameEdit("0010", "Anna\tBerg"), Refusal::kUnshowable},
      {"a bell in a start list", "STARTLIST", "101,M21E,An\ana", Refusal::kUnshowable},
      {"a bell in a chat", "CHAT-LOG", chat("hello\a"), Refusal::kUnshowable},
      // A table's row as its reader reads it: one quoted cell of 10,041
      // characters whatever tabs it holds, one quote for each doubled one.
      {"a quoted class cell with 41 tabs", "CLASS", quotedClass + ",A,,,3", Refusal::kTooLong},
      {"a cell of 300 doubled quotes", "CLASS", doubledQuotes(300) + ",A", Refusal::kTooLong},
      {"half a surrogate pair", "CHANGES", nameEdit("0013", "Anna" + QString(QChar(0xD83D))),
       Refusal::kUnshowable},
      {"half a pair in a chat", "CHAT-LOG", chat(QChar(0xDE00) + QStringLiteral("hello")),
       Refusal::kUnshowable},
      // Data names are found without regard to letter case.
      {"the lock table by another name", "lock", "14:05:09,Lock,pcroot(2)pcx,1,RUNNER_1",
       Refusal::kRootOnly},
  };
  int from = 0;
  for (const Case& test : refused) {
    SCOPED_TRACE(test.what);
    refusals_.clear();
    const QString dataName = QLatin1String(test.dataName);
    hostile->Send(QStringLiteral("AddSyncData"), dataName, test.lines);
    const int at = hostile->WaitForCommand(LanRefusalNotice::kCommand, from);
    ASSERT_GE(at, 0);
    from = at + 1;
    EXPECT_EQ(LanRefusalNotice::Parse(hostile->messages[at].data).refusal, test.refusal);
    EXPECT_EQ(refusals_,
              QStringList("2|" + dataName + '|' + LanClientChecks::RefusalText(test.refusal)));
    EXPECT_TRUE(root_.Joined(dataName).isEmpty());
  }

  // At their limits the same channels take the lines, and every node holds them.
  const struct Kept {
    const char* dataName;
    QString lines;
  } kept[] = {
      {"STARTLIST", "101\tM21E\t" + QString(120, u'N') + ", " + QString(133, u'N')},
      {"CLASS", QString(255, u'C') + ",A,,,3"},
      {"CHAT-LOG", chat(QString(255, u'm'))},
      {"CHANGES", record("0011", card + QString(16384, u'7'))},
      {"CHANGES", nameEdit("0012", QString(255, u'N'))},
      {"CLASS", doubledQuotes(255) + ",A"},
      {"CLASS", QStringLiteral("\"M21\tE\",\"Smith, J\",") + QString(250, u'x')},
      // Characters beyond the basic plane count once each.
      {"CHANGES", nameEdit("0014", runners)},
      {"CHAT-LOG", chat(runners)},
  };
  for (const Kept& test : kept) {
    SCOPED_TRACE(test.dataName);
    const QString dataName = QLatin1String(test.dataName);
    const QString before = root_.Joined(dataName);
    hostile->Send(QStringLiteral("AddSyncData"), dataName, test.lines);
    ASSERT_TRUE(WaitFor([&] { return a.Joined(dataName) == before + kLine + test.lines; }));
    EXPECT_EQ(root_.Joined(dataName), a.Joined(dataName));
  }
}

// The root's own change passes the rule a client's passes: a line that goes
// to the link without its builder (the change-log replay) is refused there.
TEST_F(LanHardeningTest, TheRootsOwnChangePassesTheSameLineRule) {
  Node a(QStringLiteral("pcA"), false);
  ASSERT_TRUE(a.Join(root_));
  QStringList refused;
  QObject::connect(&root_.form, &frmWinsock::SyncDataRefused, &root_.form,
                   [&](const QString& dataName, const QString& description) {
                     refused << dataName + '|' + description;
                   });
  const QString line = QStringLiteral("2026/05/17 14:05:09,10root00001,MAIN,RUNNER_NAME_EDIT,") +
                       "RUNNER_104," + QString(300, u'N') + ",,,,,,20,M";
  root_.form.AddSyncData(kChangesData, line, false);
  root_.form.AddSyncData(kClassData, QStringLiteral("M21\aE,A"), false);
  EXPECT_EQ(refused, QStringList({"CHANGES|" + GetResourceText("RES_NETWORK_REFUSED_TOO_LONG"),
                                  "CLASS|" + GetResourceText("RES_NETWORK_REFUSED_UNSHOWABLE")}));
  // A table the root writes with its rows ended by line breaks, as its file
  // holds them, is held to the rule row by row.
  root_.form.RenewSyncData(QStringLiteral("SCORE"), "Code,Unit\r\n31," + QString(256, u'u'), false);
  EXPECT_EQ(refused.last(), "SCORE|" + GetResourceText("RES_NETWORK_REFUSED_TOO_LONG"));
  root_.form.RenewSyncData(QStringLiteral("SCORE"), QStringLiteral("Code,Unit,S60\r\n31,31,10\r\n"),
                           false);
  root_.form.AddSyncData(kClassData, QStringLiteral("M21E,A"), false);
  ASSERT_TRUE(WaitFor([&] { return a.Joined(kClassData) == kLine + "M21E,A"; }));
  EXPECT_EQ(a.Joined(QStringLiteral("SCORE")), QStringLiteral("Code,Unit,S60\r\n31,31,10\r\n"));
  EXPECT_TRUE(root_.Joined(kChangesData).isEmpty());
  EXPECT_TRUE(a.Joined(kChangesData).isEmpty());
}

TEST_F(LanHardeningTest, InitialDataThatCannotBeSentWholeFailsOnBothNodes) {
  // As a file written elsewhere could hold it.
  root_.folder.SetJoinedData(kClassData, QStringLiteral("a/ov2ld/b/ov2dcd/c"));
  Node a(QStringLiteral("pcA"), false);
  QString failure;
  QObject::connect(&a.form, &frmWinsock::ConnectFailed, &a.form,
                   [&](const QString& text) { failure = text; });
  EXPECT_FALSE(a.Join(root_));
  EXPECT_EQ(failure, GetResourceText("RES_NETWORK_INIT_DATA_REFUSED"));
  EXPECT_EQ(a.connectedCount, 0);
  EXPECT_TRUE(a.Joined(kClassData).isEmpty());
  ASSERT_EQ(errors_.entries.size(), 1);
  EXPECT_EQ(errors_.entries[0].ErrorDescription, GetResourceText("RES_NETWORK_INIT_DATA_REFUSED"));
  EXPECT_EQ(errors_.entries[0].ComputerName, "pca");
}

TEST_F(LanHardeningTest, AnswerComesUpOnlyOnceAndOnlyForARequestThatWentDown) {
  QStringList answered;
  QObject::connect(
      &root_.form, &frmWinsock::DataAnswered, &root_.form,
      [&](qint32 id, const QString& value) { answered << QString::number(id) + ':' + value; });
  const std::unique_ptr<RawClient> asked = LoadedClient(QStringLiteral("pcx"));
  const std::unique_ptr<RawClient> other = LoadedClient(QStringLiteral("pcy"));
  asked->Send(QStringLiteral("AnswerData"), QStringLiteral("pcroot"),
              QStringLiteral("77/ov2rd/forged"));
  root_.form.SendRequest(78, QStringLiteral("ComputerInfo"), QString(), QStringLiteral("pcroot"),
                         QStringLiteral("pcroot(1)pcx"));
  ASSERT_GE(asked->WaitForCommand(QStringLiteral("RequestData")), 0);
  other->Send(QStringLiteral("AnswerData"), QStringLiteral("pcroot"),
              QStringLiteral("78/ov2rd/from a node never asked"));
  asked->Send(QStringLiteral("AnswerData"), QStringLiteral("pcroot"),
              QStringLiteral("78/ov2rd/info"));
  asked->Send(QStringLiteral("AnswerData"), QStringLiteral("pcroot"),
              QStringLiteral("78/ov2rd/again"));
  ASSERT_TRUE(WaitFor([&] { return !answered.isEmpty(); }));
  Settle(50);
  EXPECT_EQ(answered, QStringList({"78:info"}));
}

TEST_F(LanHardeningTest, StrangerMayBufferLittleAndAGrantedNodeMuch) {
  qint64 strangerBuffered = 0;
  const QMetaObject::Connection watch =
      QObject::connect(&root_.form, &frmWinsock::DataArrivingFromClient, &root_.form,
                       [&](qint16, qint64, qint64 buffered) {
                         strangerBuffered = std::max(strangerBuffered, buffered);
                       });
  RawClient stranger(root_.form.ListeningPort());
  const QByteArray flood(2 * 1024 * 1024, 'x');
  for (qsizetype at = 0; at < flood.size() && stranger.IsOpen(); at += 256 * 1024) {
    stranger.Socket().write(flood.mid(at, 256 * 1024));
    WaitFor([&] { return stranger.Socket().bytesToWrite() == 0 || !stranger.IsOpen(); }, 2000);
  }
  ASSERT_TRUE(WaitFor([&] { return !stranger.IsOpen(); }));
  QObject::disconnect(watch);
  EXPECT_LE(strangerBuffered, frmWinsock::kHandshakeLimitBytes);
  ASSERT_EQ(errors_.entries.size(), 1);
  EXPECT_EQ(errors_.entries[0].ErrorDescription, Utf16FrameBuffer::LimitExceededText());

  // Once granted, a node may send one message of well over a megabyte.
  Node a(QStringLiteral("pcA"), false);
  ASSERT_TRUE(a.Join(root_));
  const QString large = QStringList(3500, QString(200, u'r')).join(kLine);
  a.form.AddSyncData(kClassData, large, false);
  EXPECT_TRUE(WaitFor([&] { return root_.Joined(kClassData) == kLine + large; }));
  EXPECT_EQ(errors_.entries.size(), 1);
}

TEST_F(LanHardeningTest, ConnectionsThatNeverFinishTheirHandshakeAreShedAndOneComputerHoldsFew) {
  std::vector<qint16> timedOut;
  QObject::connect(&root_.form, &frmWinsock::SocketTimeout, &root_.form,
                   [&](qint16 slot) { timedOut.push_back(slot); });
  const quint16 port = root_.form.ListeningPort();
  const int share = root_.form.Guard().limits().pendingPerAddress;
  // One computer holds only its share of unfinished handshakes...
  std::vector<std::unique_ptr<RawClient>> silent;
  for (int i = 0; i < share; ++i)
    silent.push_back(std::make_unique<RawClient>(port, QHostAddress(QStringLiteral("127.0.0.2"))));
  RawClient oneMore(port, QHostAddress(QStringLiteral("127.0.0.2")));
  EXPECT_TRUE(WaitFor([&] { return !oneMore.IsOpen(); }));
  // ...so a real node gets in beside them.
  Node a(QStringLiteral("pcA"), false);
  ASSERT_TRUE(a.Join(root_));
  // Four more computers fill every other slot; they say something now and
  // then, but never finish the handshake.
  for (int i = 0; i < frmWinsock::kMaxClients - 1 - share; ++i)
    silent.push_back(
        std::make_unique<RawClient>(port, QHostAddress(QStringLiteral("127.0.0.%1").arg(3 + i / share))));
  ASSERT_TRUE(WaitFor([&] { return root_.form.ClientSlotCount() == frmWinsock::kMaxClients; }));
  const qint64 handshakeMs = root_.form.Guard().limits().handshakeMs;
  for (qint64 at = 0; at + 5000 < handshakeMs; at += 5000) {
    for (auto& client : silent) client->Send(QStringLiteral("RequestRemoteInfo"), QStringLiteral("ComputerName"));
    Settle(20);
    env_.clock.Advance(5000);
  }
  for (const auto& client : silent) EXPECT_TRUE(client->IsOpen());
  env_.clock.Advance(5000);
  for (const auto& client : silent) EXPECT_TRUE(WaitFor([&] { return !client->IsOpen(); }));
  EXPECT_EQ(timedOut.size(), silent.size());
  EXPECT_TRUE(a.form.IsLinkConnected()) << "the real node stays";
  Node b(QStringLiteral("pcB"), false);
  EXPECT_TRUE(b.Join(root_));
}

TEST_F(LanHardeningTest, OnlyWholeMessagesKeepAGrantedClientsSlotOpen) {
  const std::unique_ptr<RawClient> client = LoadedClient(QStringLiteral("pcx"));
  const QByteArray keepConnect = NetworkTest::WireFrame(QStringLiteral("KeepConnect"), QString(), QString());
  // Two bytes of a message every 50 s are no sign of life.
  for (int step = 0; step < 4 && client->IsOpen(); ++step) {
    client->Socket().write(keepConnect.mid(2 * step, 2));
    client->Socket().flush();
    Settle(20);
    env_.clock.Advance(50000);
  }
  EXPECT_TRUE(WaitFor([&] { return !client->IsOpen(); }));
  // A whole message every 50 s is.
  const std::unique_ptr<RawClient> kept = LoadedClient(QStringLiteral("pcy"));
  for (int step = 0; step < 5; ++step) {
    kept->Send(QStringLiteral("KeepConnect"));
    Settle(20);
    env_.clock.Advance(50000);
  }
  EXPECT_TRUE(kept->IsOpen());
}

TEST_F(LanHardeningTest, ChangesArrivingTogetherKeepTheirOrderAndTravelTogether) {
  Node a(QStringLiteral("pcA"), false);
  ASSERT_TRUE(a.Join(root_));
  const std::unique_ptr<RawClient> sender = LoadedClient(QStringLiteral("pcx"));
  const std::unique_ptr<RawClient> watcher = LoadedClient(QStringLiteral("pcy"));
  const qsizetype seenBefore = watcher->messages.size();
  // One arrival: additions with one that could never be relayed among them,
  // a renewal, and additions after it.
  QByteArray arrival;
  for (const char* line : {"a", "b", "bad/ov2dcd/x", "c"})
    arrival += NetworkTest::WireFrame(QStringLiteral("AddSyncData"), kClassData,
                                      QString::fromLatin1(line));
  arrival += NetworkTest::WireFrame(QStringLiteral("RenewSyncData"), kEvent, "renewed");
  arrival += NetworkTest::WireFrame(QStringLiteral("AddSyncData"), kEvent, "after");
  arrival += NetworkTest::WireFrame(QStringLiteral("AddSyncData"), kClassData, "d");
  sender->Socket().write(arrival);

  ASSERT_TRUE(WaitFor([&] { return a.Joined(kClassData).endsWith("d"); }));
  EXPECT_EQ(root_.Joined(kClassData), kLine + "a" + kLine + "b" + kLine + "c" + kLine + "d");
  EXPECT_EQ(a.Joined(kClassData), root_.Joined(kClassData));
  EXPECT_EQ(a.Joined(kEvent), "renewed" + kLine + "after");
  EXPECT_EQ(refusals_,
            QStringList({"2|CLASS|" + GetResourceText("RES_NETWORK_REFUSED_DELIMITER")}));
  // What came in one arrival goes down in as few messages as order allows.
  ASSERT_TRUE(WaitFor([&] { return watcher->messages.size() == seenBefore + 4; }));
  QStringList relayed;
  for (qsizetype at = seenBefore; at < watcher->messages.size(); ++at)
    relayed << watcher->messages[at].command + u'|' + watcher->messages[at].option + u'|' +
                   watcher->messages[at].data;
  EXPECT_EQ(relayed, QStringList({"AddSyncData|CLASS|a" + kLine + "b" + kLine + "c",
                                  "RenewSyncData|EVENT|renewed", "AddSyncData|EVENT|after",
                                  "AddSyncData|CLASS|d"}));
}

TEST_F(LanHardeningTest, EveryChangeOfAnArrivalThatCouldNotBeStoredIsRefused) {
  QTemporaryDir folder;
  ASSERT_TRUE(root_.BlockJournalFile(folder.path()));
  const std::unique_ptr<RawClient> sender = LoadedClient(QStringLiteral("pcx"));
  const qsizetype seenBefore = sender->messages.size();

  const QStringList sent = {QStringLiteral("one"), QStringLiteral("two")};
  sender->Socket().write(
      NetworkTest::WireFrame(QStringLiteral("AddSyncData"), kChangesData, sent[0]) +
      NetworkTest::WireFrame(QStringLiteral("AddSyncData"), kChangesData, sent[1]));
  ASSERT_TRUE(WaitFor([&] { return sender->messages.size() == seenBefore + 2; }));
  for (qsizetype index = 0; index < sent.size(); ++index) {
    const LanMessageFrame::Message& message = sender->messages[seenBefore + index];
    EXPECT_EQ(message.command, LanRefusalNotice::kCommand);
    const LanRefusalNotice::Notice notice = LanRefusalNotice::Parse(message.data);
    EXPECT_EQ(notice.refusal, Refusal::kStoreFailed);
    EXPECT_EQ(notice.fingerprint, LanRefusalNotice::Fingerprint(QStringLiteral("AddSyncData"),
                                                                kChangesData, sent[index]));
  }
  EXPECT_TRUE(root_.Joined(kChangesData).isEmpty());
}

// A root that opens a journal file learns its keys: a record the file holds
// is not stored again.
TEST(LanJournalKeysTest, RootLearnsTheKeysOfTheJournalItOpens) {
  LanTest::Environment env;
  QTemporaryDir dir;
  const QString folder =
      DataFolderTest::CopyFixture(QStringLiteral("unicode"), dir.path() + "/event");
  const QString stored = QStringLiteral("2026/05/17 14:05:09,10Ab3dE6gH90003,MAIN,X,RUNNER_1");
  const QString fresh = QStringLiteral("2026/05/17 14:05:09,10Ab3dE6gH90004,MAIN,X,RUNNER_1");
  QFile changes(folder + "/Changes.dat");
  ASSERT_TRUE(changes.open(QIODevice::WriteOnly));
  changes.write(DataFolderTest::Utf16File({stored}));
  changes.close();
  Node root(QStringLiteral("pcroot"), true);
  root.folder.Clear();
  DataFolderTest::RegisterEventTable(root.folder);
  root.folder.OpenFolder(folder, false);
  ASSERT_TRUE(root.folder.IsOpen());
  root.Listen();
  Node a(QStringLiteral("pcA"), false);
  ASSERT_TRUE(a.Join(root));

  a.form.AddSyncData(kChangesData, stored, false);
  a.form.AddSyncData(kChangesData, fresh, false);
  ASSERT_TRUE(WaitFor([&] { return a.Joined(kChangesData).endsWith(fresh); }));
  EXPECT_EQ(a.Joined(kChangesData), root.Joined(kChangesData));
  EXPECT_EQ(root.Joined(kChangesData).split(kLine, Qt::SkipEmptyParts),
            QStringList({stored, fresh}));
  EXPECT_EQ(DataFolderTest::ReadBytes(folder + "/Changes.dat"),
            DataFolderTest::Utf16File({stored, fresh}));
}

// A node linked through a durable connection whose server loses track of
// the numbers: the new connection it gets runs the handshake again and loads
// everything, since messages of the old one may be lost.
TEST(LanDurableSessionTest, NewDurableConnectionLoadsTheWholeDataAgain) {
  LanTest::Environment env;
  NetworkTest::CloudServiceStandIn cloud;
  Node node(QStringLiteral("pcA"), false);
  node.folder.setListenerID(QStringLiteral("L1"));
  QStringList events;
  QObject::connect(&node.form, &frmWinsock::Connecting, &node.form,
                   [&] { events << "Connecting"; });
  QObject::connect(&node.form.Link(), &ctlDurableSocket::ReConnecting, &node.form,
                   [&](int count) { events << QStringLiteral("ReConnecting:%1").arg(count); });
  const auto delivered = [&](const QString& body, int count = 1) {
    return WaitFor([&] { return cloud.Delivered().count(body) >= count; });
  };
  // Answers the handshake as far as the choice between a full and an
  // incremental load, each answer when the node has asked for it.
  const auto handshake = [&](int round) {
    ASSERT_TRUE(delivered("RequestNodeAddressWithPassword/ov2od//ov2od/", round));
    cloud.SendBody("AnswerRemoteInfo/ov2od/ListenerID/ov2od/L1");
    cloud.SendBody("AnswerNodeAddress/ov2od//ov2od/cloud(1)pca");
    ASSERT_TRUE(delivered("RequestProtocol/ov2od//ov2od/", round));
    cloud.SendBody("AnswerProtocol/ov2od//ov2od/Orvik 2.0");
    ASSERT_TRUE(delivered("RequestConnectFolderName/ov2od//ov2od/", round));
    cloud.SendBody("AnswerConnectFolderName/ov2od//ov2od/[cloud] event");
  };

  node.form.Connect(QStringLiteral("127.0.0.1"), cloud.Port(), QString(), QString());
  handshake(1);
  ASSERT_TRUE(WaitFor([&] {
    return !cloud.Delivered()
                .filter(QRegularExpression("^RequestIncrementalInitDataSize/"))
                .isEmpty();
  })) << "the same listener: only what changed";

  cloud.SendRawFrame(QStringLiteral("RequestData/ov2od/99/ov2dcd//ov2cd/"));
  ASSERT_TRUE(WaitFor([&] { return events.contains("ReConnecting:1"); }));
  env.clock.Advance(100);
  handshake(2);
  EXPECT_TRUE(delivered("RequestOptionalData/ov2od//ov2od/")) << "a new connection: everything";
  EXPECT_EQ(cloud.Grants(), 2);
  EXPECT_EQ(events, QStringList({"Connecting", "ReConnecting:1", "Connecting"}));
}

}  // namespace
}  // namespace OrvikClient2
