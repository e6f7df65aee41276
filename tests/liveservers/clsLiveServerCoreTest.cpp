/*
 * Runs a clsLiveServerCore and talks to it over loopback sockets, checking its answers, client
 * limits, log, day files and settings. The fixture owns the folders with their settable clock and
 * the core under test. Tests open WireClient connections, log in with Connect, push records in
 * through AddData and compare the text received with the core's counters and log texts.
 * WinSockCount counts open connections and ClientCount the ones that have logged in. Time limits
 * are reached by advancing the clock, while socket traffic needs the event loop to run, which is
 * why nearly every network step is followed by a wait.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QHostInfo>
#include <QRegularExpression>
#include <QSettings>

#include "common/CbasGeneralText.h"
#include "tests/liveservers/LiveServerTestSupport.h"

namespace LiveServers::Testing {
namespace {

class LiveServerCoreTest : public ::testing::Test {
 protected:
  // The folder is made before the core starts, because the core is given it for its files. A fatal
  // failure in here, StartCore included, keeps the test body from running.
  void SetUp() override {
    QDir().mkpath(folders.DataFolder());
    StartCore();
  }
  void StartCore() {
    // The old core must be gone before the new one is built. Assigning over the pointer would
    // construct the second while the first still held its port and files in the same folder.
    core.reset();
    const ServerOptions options = folders.Options();
    // Port 0 lets the system pick a free port, so tests cannot collide with each other or with a
    // running server. The real number is read back from ListeningPort.
    core = std::make_unique<clsLiveServerCore>(options.dataFolder, options.settingsFile, 0);
    core->Start();
    ASSERT_NE(core->ListeningPort(), 0);
  }
  // A client that has sent Connect and received both answers.
  std::unique_ptr<WireClient> LoggedInClient(const QHostAddress& from = QHostAddress()) {
    auto client = std::make_unique<WireClient>();
    // EXPECT is used here because the ASSERT macros need a function that returns void. A failed
    // login is therefore recorded, but the caller still gets a client.
    EXPECT_TRUE(client->Open(core->ListeningPort(), from));
    client->Send(QStringLiteral("Connect:Point|"));
    EXPECT_TRUE(client->WaitForText(QStringLiteral("InitData:")));
    // The records may arrive after the InitData: token in a later piece. Waiting for the closing
    // bar ensures that callers can look at the whole answer.
    EXPECT_TRUE(TestSupport::WaitFor([&] { return client->Received().endsWith(QLatin1Char('|')); }));
    return client;
  }
  // Opens a connection but sends no Connect, so it counts in WinSockCount and not in ClientCount.
  std::unique_ptr<WireClient> AcceptedClient(const QHostAddress& from = QHostAddress()) {
    auto client = std::make_unique<WireClient>();
    const int before = core->WinSockCount();
    EXPECT_TRUE(client->Open(core->ListeningPort(), from));
    EXPECT_TRUE(TestSupport::WaitFor([&] { return core->WinSockCount() > before || core->ClientCount() < before; }));
    return client;
  }
  // The raw lines of today's log.
  QStringList LogLines() const {
    // The file is picked by the fixture's clock, not the computer's date. Splitting at CR LF and
    // dropping empty parts keeps the last line's ending from yielding an extra entry.
    return Platform::CodePage::Decode(folders.ReadFile(folders.DayFile(folders.clock.CurrentDateTime().date(), ".log")),
                                      Platform::CodePage::SystemCodePage())
        .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }

  // Declared before the core so that it is destroyed after it: the core works with these folders
  // and this clock up to its end.
  ServerFolders folders;
  std::unique_ptr<clsLiveServerCore> core;
};

TEST_F(LiveServerCoreTest, ConnectIsAnsweredWithTheServerNameThenEveryRecordHeld) {
  WireClient client;
  ASSERT_TRUE(client.Open(core->ListeningPort()));
  client.Send(QStringLiteral("Connect:Finish|"));
  const QString host = Common::CbasGeneral::LowerCaseAscii(QHostInfo::localHostName());
  // No record has been added yet, so the InitData answer is the bare token with its closing bar.
  const QString expected = QStringLiteral("ServerName:") + host + QStringLiteral("|InitData:|");
  ASSERT_TRUE(client.WaitForText(expected));
  // UTF-16LE without a byte-order mark.
  EXPECT_EQ(client.ReceivedBytes(), Utf16(expected));
  EXPECT_EQ(core->ClientCount(), 1);
  const QStringList log = folders.LogTexts();
  // Starting the server may log lines of its own, so the comparison begins at the request. Exactly
  // four lines must follow from there: the request, a bare send line and one line for each answer.
  const QStringList tail = log.mid(log.indexOf(QStringLiteral("Requested form client,Connect:Finish")));
  ASSERT_EQ(tail.size(), 4) << log.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(tail[1], QStringLiteral("Send to client"));
  EXPECT_EQ(tail[2], QStringLiteral("Send to client,ServerName:") + host + QLatin1Char('|'));
  // The log gives the number of records where the wire carries the records themselves.
  EXPECT_EQ(tail[3], QStringLiteral("Send to client,InitData:0 records|"));
}

TEST_F(LiveServerCoreTest, MessagesArriveInOnePieceOrSplitAnywhere) {
  // Two messages in one stream. The three rounds cut it at 0 (not at all), at 28 bytes (14
  // characters of two bytes) and at 7 bytes, which falls between the two bytes of the fourth
  // character.
  const QByteArray wire = Utf16(QStringLiteral("RequestBatteryInfo:|Link:|"));
  // Whole; split between characters; split inside a code unit.
  for (const int split : {0, int(Utf16(QStringLiteral("RequestBattery")).size()), 7}) {
    WireClient client;
    ASSERT_TRUE(client.Open(core->ListeningPort()));
    // The rounds share one log, so each counts the request lines already there, 0, 2 and then 4,
    // and looks only at its own two.
    const qsizetype before = folders.LogTexts().filter(QStringLiteral("Requested form client,")).size();
    if (split > 0) {
      client.SendBytes(wire.left(split));
      // Gives the first part a chance to reach the core alone. Without it both parts could be read
      // together and the split would go untested.
      QCoreApplication::processEvents();
      client.SendBytes(wire.mid(split));
    } else {
      client.SendBytes(wire);
    }
    ASSERT_TRUE(client.WaitForText(QStringLiteral("BatteryInfo:"))) << split;
    ASSERT_TRUE(TestSupport::WaitFor([&] {
      return folders.LogTexts().filter(QStringLiteral("Requested form client,")).size() == before + 2;
    })) << split;
    const QStringList requests = folders.LogTexts().filter(QStringLiteral("Requested form client,")).mid(before);
    EXPECT_EQ(requests, (QStringList{QStringLiteral("Requested form client,RequestBatteryInfo:"),
                                     QStringLiteral("Requested form client,Link:")}));
    // A message put together wrongly or handled twice would show up as a second answer.
    EXPECT_EQ(client.Received().count(QStringLiteral("BatteryInfo:")), 1);
  }
}

TEST_F(LiveServerCoreTest, ARecordReachesOnlyTheLoggedInClients) {
  auto first = LoggedInClient();
  auto second = LoggedInClient();
  // Comes from another address because the two logged-in clients already fill the share of their
  // own.
  auto accepted = AcceptedClient(QHostAddress(QStringLiteral("127.0.0.2")));
  core->AddData(QStringLiteral("09:15:02,123456,500,31"));
  ASSERT_TRUE(first->WaitForText(QStringLiteral("NewData:09:15:02,123456,500,31|")));
  ASSERT_TRUE(second->WaitForText(QStringLiteral("NewData:09:15:02,123456,500,31|")));
  QCoreApplication::processEvents();
  // Something that must not arrive can only be waited for briefly. By now both logged-in clients
  // have the record, so it has certainly been sent out.
  EXPECT_FALSE(accepted->WaitForText(QStringLiteral("NewData"), 200));
  EXPECT_EQ(core->ClientCount(), 2);
  EXPECT_EQ(core->WinSockCount(), 3);
}

TEST_F(LiveServerCoreTest, ASilentClientIsClosedAtTheFirstTickAfterFiveMinutes) {
  auto client = LoggedInClient();
  // The counts are read straight after Advance with no event loop in between, so the core's check
  // for silent clients has to run inside Advance itself.
  folders.clock.Advance(290 * 1000);
  EXPECT_EQ(core->ClientCount(), 1);
  folders.clock.Advance(10 * 1000);  // exactly 300 s: not yet earlier than now
  EXPECT_EQ(core->ClientCount(), 1);
  folders.clock.Advance(10 * 1000);
  EXPECT_EQ(core->ClientCount(), 0);
  EXPECT_TRUE(client->WaitForClose());
  EXPECT_TRUE(folders.LogTexts().contains(QStringLiteral("Client disconnected")));
}

TEST_F(LiveServerCoreTest, AClientSlowToLogInKeepsItsSocketUntilItsTimeRunsOut) {
  auto slow = AcceptedClient();
  auto next = AcceptedClient();
  // The test clock stands still here, so a close could only be caused by the second connection.
  EXPECT_FALSE(slow->WaitForClose(300)) << "a newcomer takes no one's socket";
  slow->Send(QStringLiteral("Connect:Radio|"));
  EXPECT_TRUE(slow->WaitForText(QStringLiteral("InitData:|")));
  EXPECT_EQ(core->WinSockCount(), 2);
  // One that never logs in is closed once its time has run out, and its socket is free again.
  folders.clock.Advance(OrvikClient2::ListenerGuard::Limits().handshakeMs - 1000);
  // The clock is one second short of the login limit. The next step of two seconds takes it one
  // second past, so the limit is checked from both sides.
  EXPECT_FALSE(next->WaitForClose(100));
  folders.clock.Advance(2000);
  EXPECT_TRUE(next->WaitForClose());
  EXPECT_TRUE(folders.LogTexts().contains(QStringLiteral("Client did not log in,disconnected")));
  EXPECT_EQ(core->ClientCount(), 1);
  // Two connections fill one address's share, so this login succeeds only if the closed client's
  // socket was really given back.
  auto again = LoggedInClient();
  EXPECT_EQ(core->WinSockCount(), 2);
}

TEST_F(LiveServerCoreTest, OneComputerHoldsOnlyItsShareOfTheSockets) {
  std::vector<std::unique_ptr<WireClient>> clients;
  for (int i = 0; i < clsLiveServerCore::kConnectionsPerAddress; ++i) clients.push_back(LoggedInClient());
  WireClient extra;
  // The connection is made on the bare socket, with no check that it opened, because the core may
  // end it at once. Only the close matters.
  extra.socket.connectToHost(QHostAddress::LocalHost, core->ListeningPort());
  EXPECT_TRUE(extra.WaitForClose()) << "the same computer once more";
  // A different loopback address counts as a different computer, which shows that the limit is
  // kept per address and not for the server as a whole.
  auto other = LoggedInClient(QHostAddress(QStringLiteral("127.0.0.2")));
  EXPECT_EQ(core->ClientCount(), clsLiveServerCore::kConnectionsPerAddress + 1);
}

TEST_F(LiveServerCoreTest, AFewComputersNeverHoldEverySocketAgainstANewOne) {
  // The link asks no login: three computers ask for four sockets each.
  std::vector<std::unique_ptr<WireClient>> clients;
  // Tries to log in from 127.0.0.N and tells whether the core answered. A refusal is a normal
  // result here, so both waits also end when the socket closes and their own results are ignored.
  const auto served = [&](int computer) {
    // The vector keeps the clients alive to the end of the test. A destroyed one would close its
    // socket and free a place that the counts rely on.
    clients.push_back(std::make_unique<WireClient>());
    WireClient& client = *clients.back();
    // Binding before connecting sets the source address, which is what the core takes as the
    // computer.
    client.socket.bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(computer)));
    client.socket.connectToHost(QHostAddress::LocalHost, core->ListeningPort());
    const auto ended = [&] { return client.socket.state() == QAbstractSocket::UnconnectedState; };
    TestSupport::WaitFor(
        [&] { return client.socket.state() == QAbstractSocket::ConnectedState || ended(); });
    client.Send(QStringLiteral("Connect:Point|"));
    TestSupport::WaitFor(
        [&] { return client.Received().contains(QStringLiteral("InitData:")) || ended(); });
    return client.Received().contains(QStringLiteral("InitData:"));
  };
  // Twelve attempts from three computers, of which two each succeed: six of the ten places are
  // then taken and four are left.
  for (int computer = 2; computer <= 4; ++computer)
    for (int i = 0; i < 4; ++i) served(computer);
  EXPECT_EQ(core->ClientCount(), 3 * clsLiveServerCore::kConnectionsPerAddress);
  // The last sockets go only to a computer that holds none.
  const struct {
    int computer;
    bool served;
  } cases[] = {{9, true}, {5, true}, {5, false}, {10, true}, {11, true}, {12, false}};
  // Traced from six held: 9 gets the seventh place and 5 the eighth. 5 is then refused although it
  // is below its share of two, because it already holds one. 10 and 11 take the last two, and 12
  // finds none left. The order of the cases matters, since each builds on the places taken before
  // it.
  for (const auto& test : cases) EXPECT_EQ(served(test.computer), test.served) << test.computer;
  EXPECT_EQ(core->ClientCount(), clsLiveServerCore::kMaxClients);
}

TEST_F(LiveServerCoreTest, AClientThatNeverLogsInMakesRoomWhenEverySocketIsTaken) {
  std::vector<std::unique_ptr<WireClient>> silent;
  for (int i = 0; i < clsLiveServerCore::kMaxClients; ++i)
    silent.push_back(AcceptedClient(QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + i))));
  EXPECT_EQ(core->WinSockCount(), clsLiveServerCore::kMaxClients);
  // One computer's gives way to another's once it has waited a while.
  folders.clock.Advance(core->Guard().limits().shedAfterMs);
  // Address 20 holds no connection yet. With every place taken it gets in only because a client
  // that has not logged in is dropped for it, and not before shedAfterMs has passed.
  auto client = LoggedInClient(QHostAddress(QStringLiteral("127.0.0.20")));
  EXPECT_TRUE(silent.front()->WaitForClose()) << "the oldest one that did not log in";
  EXPECT_EQ(core->ClientCount(), 1);
  EXPECT_TRUE(folders.LogTexts().contains(QStringLiteral("Client did not log in,disconnected")));
}

TEST_F(LiveServerCoreTest, ARepeatedConnectIsAnsweredOnceAndTheLogCountsTheRecords) {
  // Gives records such as "09:00:07,7,0,31"; the seconds are padded to two digits.
  for (int i = 0; i < 50; ++i) core->AddData(QStringLiteral("09:00:%1,%2,0,31").arg(i % 60, 2, 10, QLatin1Char('0')).arg(i));
  WireClient client;
  ASSERT_TRUE(client.Open(core->ListeningPort()));
  QString flood;
  for (int i = 0; i < 500; ++i) flood += QStringLiteral("Connect|");
  client.Send(flood);
  ASSERT_TRUE(TestSupport::WaitFor([&] {
    // Each repeated Connect is still logged as a request, so 500 log lines show that the whole
    // flood has been handled.
    return folders.LogTexts().filter(QStringLiteral("Requested form client,Connect:")).size() == 500;
  }));
  // A marker sent after the flood. Once its answer is here, any second answer to a Connect would
  // have arrived before it, so the counts below are final.
  client.Send(QStringLiteral("RequestBatteryInfo:|"));
  ASSERT_TRUE(client.WaitForText(QStringLiteral("BatteryInfo:")));
  EXPECT_EQ(client.Received().count(QStringLiteral("ServerName:")), 1);
  EXPECT_EQ(client.Received().count(QStringLiteral("InitData:")), 1);
  EXPECT_EQ(folders.LogTexts().filter(QStringLiteral("Send to client,InitData:")),
            QStringList{QStringLiteral("Send to client,InitData:50 records|")});
}

TEST_F(LiveServerCoreTest, AClientThatStopsReadingIsCutOffAlone) {
  // A low limit keeps the test short. A record of 50000 characters takes 100000 bytes on the wire,
  // so three waiting records exceed these 262144 bytes.
  core->setUnsentLimitBytes(256 * 1024);
  auto reader = LoggedInClient();
  auto stalled = LoggedInClient();
  // With its buffer full, Qt stops reading from the system. The system's own buffers fill up next,
  // and only then does unsent data pile up in the core.
  stalled->socket.setReadBufferSize(1);  // takes nothing more from the system
  const QString record = QString(50000, QLatin1Char('7'));
  qint64 readBytes = 0;
  // The number of records needed depends on the size of the system's buffers, so the loop runs
  // until a client is dropped and gives up after 200 records.
  for (int i = 0; i < 200 && core->ClientCount() == 2; ++i) {
    core->AddData(record);
    // The healthy client is drained after every record, so its own backlog stays small and it
    // cannot be the one that is cut off.
    TestSupport::WaitFor([&] {
      readBytes += reader->socket.readAll().size();
      return readBytes >= (i + 1) * 100000;
    }, 2000);
  }
  EXPECT_EQ(core->ClientCount(), 1);
  EXPECT_TRUE(folders.LogTexts().contains(QStringLiteral("Client does not read,disconnected")));
  // A short record afterwards shows that the remaining client is still served.
  core->AddData(QStringLiteral("09:15:02,1,0,31"));
  EXPECT_TRUE(reader->WaitForText(QStringLiteral("NewData:09:15:02,1,0,31|")));
}

TEST_F(LiveServerCoreTest, AClientsTextNeverWritesALineOfItsOwnIntoTheLog) {
  WireClient client;
  ASSERT_TRUE(client.Open(core->ListeningPort()));
  // Holds CR LF followed by text shaped like a log line, then a lone line feed, a tab and a
  // Unicode line separator. Each of these characters must come out as one question mark, so CR LF
  // gives two.
  client.Send(QStringLiteral("Link:x\r\n2026/06/13 09:00:00,Unit#1 received,999999|Connect:a\nb\tc\u2028d|"));
  client.Send(QStringLiteral("Link:") + QString(5000, QLatin1Char('y')) + QStringLiteral("|"));
  ASSERT_TRUE(client.WaitForText(QStringLiteral("InitData:")));
  ASSERT_TRUE(TestSupport::WaitFor([&] { return folders.LogTexts().filter(QStringLiteral("Link:yyy")).size() == 1; }));
  const QRegularExpression stamped(QStringLiteral("^2026/06/13 \\d\\d:\\d\\d:\\d\\d,"));
  // The text after the CR LF would itself match the pattern if it began a line, and a lone line
  // feed does not split lines here. The exact texts compared below are therefore needed as well.
  for (const QString& line : LogLines()) EXPECT_TRUE(stamped.match(line).hasMatch()) << line.toStdString();
  const QStringList log = folders.LogTexts();
  EXPECT_TRUE(log.contains(QStringLiteral("Requested form client,Link:x??2026/06/13 09:00:00,Unit#1 received,999999")));
  EXPECT_TRUE(log.contains(QStringLiteral("Requested form client,Connect:a?b?c?d")));
  // The limit covers command and argument together: "Link:" takes five characters, the rest is
  // filled with y, and the dots come on top.
  EXPECT_TRUE(log.contains(QStringLiteral("Requested form client,Link:") +
                           QString(clsLiveServerCore::kMaxLoggedChars - 5, QLatin1Char('y')) + QStringLiteral("...")));
}

TEST_F(LiveServerCoreTest, AServerThatCannotListenSaysWhy) {
  const ServerOptions options = folders.Options();
  // Asks for the port the first core already holds, so that listening must fail.
  clsLiveServerCore second(options.dataFolder, options.settingsFile, core->ListeningPort());
  second.Start();
  EXPECT_EQ(second.ListeningPort(), 0);
  EXPECT_TRUE(second.ListenFailure().startsWith(QStringLiteral("Port %1: ").arg(core->ListeningPort())));
  // Both cores write to the same folder, so the second one's failure shows up in the log read
  // here.
  EXPECT_TRUE(folders.LogTexts().contains(QStringLiteral("Start server failed,") + second.ListenFailure()));
  EXPECT_TRUE(core->ListenFailure().isEmpty());
}

TEST_F(LiveServerCoreTest, TheEleventhClientIsClosedAtOnce) {
  std::vector<std::unique_ptr<WireClient>> clients;
  // From ten computers: one computer holds only its share.
  for (int i = 0; i < clsLiveServerCore::kMaxClients; ++i)
    clients.push_back(LoggedInClient(QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + i))));
  EXPECT_EQ(core->ClientCount(), 10);
  WireClient eleventh;
  // Address 9 already holds one of the ten places and is below its share of two. It is refused
  // because the server is full, and logged-in clients are not dropped to make room.
  eleventh.socket.bind(QHostAddress(QStringLiteral("127.0.0.9")));
  eleventh.socket.connectToHost(QHostAddress::LocalHost, core->ListeningPort());
  EXPECT_TRUE(eleventh.WaitForClose());
  EXPECT_EQ(core->WinSockCount(), 10);
  core->AddData(QStringLiteral("10:00:00,1,0,31"));
  for (auto& client : clients) EXPECT_TRUE(client->WaitForText(QStringLiteral("NewData:10:00:00,1,0,31|")));
}

TEST_F(LiveServerCoreTest, ARestartServesTodaysDayFileButNotYesterdays) {
  // The clock decides which day file a record goes to, so this one lands in the file of 12 June
  // and the next two in that of 13 June.
  folders.clock.SetDateTime(QDateTime(QDate(2026, 6, 12), QTime(18, 0)));
  core->AddData(QStringLiteral("18:00:00,111,0,31"));
  folders.clock.SetDateTime(QDateTime(QDate(2026, 6, 13), QTime(9, 0)));
  core->AddData(QStringLiteral("09:00:00,222,0,31"));
  core->AddData(QStringLiteral("09:00:01,333,0,31"));
  // A line of today's file that holds a link token is skipped, not served.
  QFile file(folders.DayFile(QDate(2026, 6, 13), ".dat"));
  ASSERT_TRUE(file.open(QIODevice::Append));
  // Adds a blank line and a line containing a bar. The bar ends a message on the wire, so serving
  // that record would break the InitData answer in two.
  file.write("  \r\n09:00:02,444|NewData:x;\r\n");
  file.close();
  // The new core has nothing in memory and must rebuild its store from the disk.
  StartCore();
  // In the store a semicolon ends each record, where the day file uses CR LF.
  EXPECT_EQ(core->AllData(), QStringLiteral("09:00:00,222,0,31;09:00:01,333,0,31;"));
  EXPECT_EQ(core->RecordCount(), 2);
  EXPECT_TRUE(folders.LogTexts().contains(QStringLiteral("Load backup data")));
  auto client = LoggedInClient();
  EXPECT_TRUE(client->Received().contains(QStringLiteral("InitData:09:00:00,222,0,31;09:00:01,333,0,31;|")));
}

TEST_F(LiveServerCoreTest, RecordsAfterMidnightGoToTheNewDayFileAndStayInTheStore) {
  folders.clock.SetDateTime(QDateTime(QDate(2026, 6, 13), QTime(23, 59, 59)));
  core->AddData(QStringLiteral("23:59:59,1,0,31"));
  folders.clock.SetDateTime(QDateTime(QDate(2026, 6, 14), QTime(0, 0, 1)));
  core->AddData(QStringLiteral("00:00:01,2,0,31"));
  // The file is chosen anew for each record, but the change of day does not empty the store: a
  // client logging in after midnight still gets both records.
  EXPECT_EQ(folders.ReadFile(folders.DayFile(QDate(2026, 6, 13), ".dat")), QByteArray("23:59:59,1,0,31\r\n"));
  EXPECT_EQ(folders.ReadFile(folders.DayFile(QDate(2026, 6, 14), ".dat")), QByteArray("00:00:01,2,0,31\r\n"));
  auto client = LoggedInClient();
  EXPECT_TRUE(client->Received().contains(QStringLiteral("InitData:23:59:59,1,0,31;00:00:01,2,0,31;|")));
}

TEST_F(LiveServerCoreTest, AFailedDayFileWriteKeepsThePunchServed) {
  auto client = LoggedInClient();
  // Takes the day file's folder away while the core is running. The record must still go to the
  // connected client and into the store that later logins are answered from.
  ASSERT_TRUE(QDir(folders.DataFolder()).removeRecursively());
  core->AddData(QStringLiteral("09:15:02,123456,500,31"));
  EXPECT_TRUE(client->WaitForText(QStringLiteral("NewData:09:15:02,123456,500,31|")));
  EXPECT_EQ(core->AllData(), QStringLiteral("09:15:02,123456,500,31;"));
}

TEST_F(LiveServerCoreTest, AClientThatNeverEndsItsMessageIsCutOffAlone) {
  auto other = LoggedInClient();
  auto flooder = LoggedInClient();
  const QByteArray chunk = Utf16(QString(8 * 1024, QLatin1Char('x')));
  // A chunk is 16384 bytes, so six make 96 KiB without a single bar. The loop stops early once the
  // core has closed the connection.
  for (int i = 0; i < 6 && flooder->socket.state() == QAbstractSocket::ConnectedState; ++i) {
    flooder->SendBytes(chunk);
    QCoreApplication::processEvents();
  }
  EXPECT_TRUE(flooder->WaitForClose());
  EXPECT_TRUE(folders.LogTexts().contains(QStringLiteral("Communication error")));
  EXPECT_EQ(core->ClientCount(), 1);
  core->AddData(QStringLiteral("09:15:02,1,0,31"));
  EXPECT_TRUE(other->WaitForText(QStringLiteral("NewData:09:15:02,1,0,31|")));
}

TEST_F(LiveServerCoreTest, AMessageWithoutAColonIsACommandWithAnEmptyArgument) {
  WireClient client;
  ASSERT_TRUE(client.Open(core->ListeningPort()));
  client.Send(QStringLiteral("Connect|"));
  EXPECT_TRUE(client.WaitForText(QStringLiteral("InitData:|")));
  // The log writes the colon even though the client sent none.
  EXPECT_TRUE(folders.LogTexts().contains(QStringLiteral("Requested form client,Connect:")));
}

TEST(LiveServerSettingsTest, KeyNamesAndValuesFollowTheSharedKey) {
  ServerFolders folders;
  const ServerOptions options = folders.Options();
  // The core is never started, as the settings need no listening port.
  clsLiveServerCore core(options.dataFolder, options.settingsFile, 0);
  // Before a key name is set, reading gives an empty text instead of the default passed in, and
  // the write that follows is dropped.
  EXPECT_EQ(core.RegistoryValue(QStringLiteral("Port_1"), QStringLiteral("Com"), QStringLiteral("1")), QString());
  core.setRegistoryValue(QStringLiteral("Port_1"), QStringLiteral("Com"), QString(), QStringLiteral("4"));
  EXPECT_EQ(core.RegistoryValue(QStringLiteral("Port_1"), QStringLiteral("Com"), QStringLiteral("1")), QString());

  const struct {
    const char* name;
    const char* key;
  } cases[] = {{"EmitLive", "SOFTWARE\\K.Velder\\EmitLive"},
               {"\\EmitLive", "SOFTWARE\\K.Velder\\EmitLive"},
               {"", "SOFTWARE\\K.Velder"},
               {"SOFTWARE\\K.Velder\\Other", "SOFTWARE\\K.Velder\\Other"}};
  // A plain name goes below the shared key, with or without a leading backslash. An empty name
  // means the shared key itself, and a full path is taken unchanged.
  for (const auto& c : cases) {
    core.setRegistoryKeyName(QString::fromLatin1(c.name));
    EXPECT_EQ(core.RegistoryKey(), QString::fromLatin1(c.key)) << c.name;
  }
  core.setRegistoryKeyName(QStringLiteral("EmitLive"));
  core.setRegistoryValue(QStringLiteral("Port_1"), QStringLiteral("Com"), QStringLiteral("1"), QStringLiteral("4"));
  // The third argument is the default and the fourth the value. An empty value stores the default,
  // so "0" is expected in the file.
  core.setRegistoryValue(QStringLiteral("Config"), QStringLiteral("SkipCheck"), QStringLiteral("0"), QString());
  // Section and name are put in upper case and joined with an underscore, so "Port_1" with "Com"
  // and "PORT_1" with "COM" both mean PORT_1_COM.
  EXPECT_EQ(core.RegistoryValue(QStringLiteral("PORT_1"), QStringLiteral("COM"), QStringLiteral("1")), QStringLiteral("4"));
  EXPECT_EQ(core.RegistoryValue(QStringLiteral("PORT_2"), QStringLiteral("COM"), QStringLiteral("1")), QStringLiteral("1"));
  const QSettings stored(options.settingsFile, QSettings::IniFormat);
  // QSettings separates groups with slashes, so the backslashes of the key appear as slashes here.
  EXPECT_EQ(stored.value(QStringLiteral("SOFTWARE/K.Velder/EmitLive/PORT_1_COM")).toString(), QStringLiteral("4"));
  EXPECT_EQ(stored.value(QStringLiteral("SOFTWARE/K.Velder/EmitLive/CONFIG_SKIPCHECK")).toString(), QStringLiteral("0"));
}

TEST(LiveServerBatteryTest, TheBatteryTextShowsChargeAndTimeLeft) {
  const struct {
    Platform::Battery::Status status;
    const char* text;
  } cases[] = {{{false, 0, -1}, ""},
               {{true, 85, -1}, "85% "},
               {{true, 85, 9000}, "85% (2.5h)"},
               {{true, 40, 1800}, "40% (.5h)"},
               {{true, 100, 12 * 3600}, "100% (12.0h)"}};
  // The time is seconds divided by 3600 with one decimal: 9000 gives 2.5, and 1800 gives .5
  // without a leading zero. With -1 the time is left out but the space after the percent sign
  // stays.
  for (const auto& c : cases) {
    ScopedBattery battery(c.status);
    EXPECT_EQ(clsLiveServerCore::GetBatteryInfo(), QString::fromLatin1(c.text)) << c.text;
  }
}

TEST_F(LiveServerCoreTest, BatteryInfoIsAnsweredOnTheWire) {
  // std::pair turns both literals into const char*, so the two entries have one type although
  // their texts differ in length. No Connect is sent: the battery request is answered without a
  // login.
  for (const auto& [status, answer] :
       {std::pair{Platform::Battery::Status{false, 0, -1}, "BatteryInfo:|"},
        std::pair{Platform::Battery::Status{true, 85, 9000}, "BatteryInfo:85% (2.5h)|"}}) {
    ScopedBattery battery(status);
    WireClient client;
    ASSERT_TRUE(client.Open(core->ListeningPort()));
    client.Send(QStringLiteral("RequestBatteryInfo:|"));
    EXPECT_TRUE(client.WaitForText(QString::fromLatin1(answer))) << answer;
  }
}

}  // namespace
}  // namespace LiveServers::Testing
