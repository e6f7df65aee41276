#include <gtest/gtest.h>

#include <QDir>
#include <QHostInfo>
#include <QSettings>

#include "common/CbasGeneralText.h"
#include "tests/liveservers/LiveServerTestSupport.h"

namespace LiveServers::Testing {
namespace {

class LiveServerCoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QDir().mkpath(folders.DataFolder());
    StartCore();
  }
  void StartCore() {
    core.reset();
    const ServerOptions options = folders.Options();
    core = std::make_unique<clsLiveServerCore>(options.dataFolder, options.settingsFile, 0);
    core->Start();
    ASSERT_NE(core->ListeningPort(), 0);
  }
  // A client that has sent Connect and received both answers.
  std::unique_ptr<WireClient> LoggedInClient() {
    auto client = std::make_unique<WireClient>();
    EXPECT_TRUE(client->Open(core->ListeningPort()));
    client->Send(QStringLiteral("Connect:Point|"));
    EXPECT_TRUE(client->WaitForText(QStringLiteral("InitData:")));
    EXPECT_TRUE(TestSupport::WaitFor([&] { return client->Received().endsWith(QLatin1Char('|')); }));
    return client;
  }
  std::unique_ptr<WireClient> AcceptedClient() {
    auto client = std::make_unique<WireClient>();
    const int before = core->WinSockCount();
    EXPECT_TRUE(client->Open(core->ListeningPort()));
    EXPECT_TRUE(TestSupport::WaitFor([&] { return core->WinSockCount() > before || core->ClientCount() < before; }));
    return client;
  }

  ServerFolders folders;
  std::unique_ptr<clsLiveServerCore> core;
};

TEST_F(LiveServerCoreTest, ConnectIsAnsweredWithTheServerNameThenEveryRecordHeld) {
  WireClient client;
  ASSERT_TRUE(client.Open(core->ListeningPort()));
  client.Send(QStringLiteral("Connect:Finish|"));
  const QString host = Common::CbasGeneral::LowerCaseAscii(QHostInfo::localHostName());
  const QString expected = QStringLiteral("ServerName:") + host + QStringLiteral("|InitData:|");
  ASSERT_TRUE(client.WaitForText(expected));
  // UTF-16LE without a byte-order mark.
  EXPECT_EQ(client.ReceivedBytes(), Utf16(expected));
  EXPECT_EQ(core->ClientCount(), 1);
  const QStringList log = folders.LogTexts();
  const QStringList tail = log.mid(log.indexOf(QStringLiteral("Requested form client,Connect:Finish")));
  ASSERT_EQ(tail.size(), 4) << log.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(tail[1], QStringLiteral("Send to client"));
  EXPECT_EQ(tail[2], QStringLiteral("Send to client,ServerName:") + host + QLatin1Char('|'));
  EXPECT_EQ(tail[3], QStringLiteral("Send to client,InitData:|"));
}

TEST_F(LiveServerCoreTest, MessagesArriveInOnePieceOrSplitAnywhere) {
  const QByteArray wire = Utf16(QStringLiteral("RequestBatteryInfo:|Link:|"));
  // Whole; split between characters; split inside a code unit.
  for (const int split : {0, int(Utf16(QStringLiteral("RequestBattery")).size()), 7}) {
    WireClient client;
    ASSERT_TRUE(client.Open(core->ListeningPort()));
    const qsizetype before = folders.LogTexts().filter(QStringLiteral("Requested form client,")).size();
    if (split > 0) {
      client.SendBytes(wire.left(split));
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
    EXPECT_EQ(client.Received().count(QStringLiteral("BatteryInfo:")), 1);
  }
}

TEST_F(LiveServerCoreTest, ARecordReachesOnlyTheLoggedInClients) {
  auto first = LoggedInClient();
  auto second = LoggedInClient();
  auto accepted = AcceptedClient();
  core->AddData(QStringLiteral("09:15:02,123456,500,31"));
  ASSERT_TRUE(first->WaitForText(QStringLiteral("NewData:09:15:02,123456,500,31|")));
  ASSERT_TRUE(second->WaitForText(QStringLiteral("NewData:09:15:02,123456,500,31|")));
  QCoreApplication::processEvents();
  EXPECT_FALSE(accepted->WaitForText(QStringLiteral("NewData"), 200));
  EXPECT_EQ(core->ClientCount(), 2);
  EXPECT_EQ(core->WinSockCount(), 3);
}

TEST_F(LiveServerCoreTest, ASilentClientIsClosedAtTheFirstTickAfterFiveMinutes) {
  auto client = LoggedInClient();
  folders.clock.Advance(290 * 1000);
  EXPECT_EQ(core->ClientCount(), 1);
  folders.clock.Advance(10 * 1000);  // exactly 300 s: not yet earlier than now
  EXPECT_EQ(core->ClientCount(), 1);
  folders.clock.Advance(10 * 1000);
  EXPECT_EQ(core->ClientCount(), 0);
  EXPECT_TRUE(client->WaitForClose());
  EXPECT_TRUE(folders.LogTexts().contains(QStringLiteral("Client disconnected")));
}

TEST_F(LiveServerCoreTest, ARequestReusesTheSocketOfAClientThatNeverLoggedIn) {
  auto idle = AcceptedClient();
  auto next = AcceptedClient();
  EXPECT_TRUE(idle->WaitForClose());
  EXPECT_EQ(core->WinSockCount(), 1);
  next->Send(QStringLiteral("Connect:Radio|"));
  EXPECT_TRUE(next->WaitForText(QStringLiteral("InitData:|")));
}

TEST_F(LiveServerCoreTest, TheEleventhClientIsClosedAtOnce) {
  std::vector<std::unique_ptr<WireClient>> clients;
  for (int i = 0; i < clsLiveServerCore::kMaxClients; ++i) clients.push_back(LoggedInClient());
  EXPECT_EQ(core->ClientCount(), 10);
  WireClient eleventh;
  eleventh.socket.connectToHost(QHostAddress::LocalHost, core->ListeningPort());
  EXPECT_TRUE(eleventh.WaitForClose());
  EXPECT_EQ(core->WinSockCount(), 10);
  core->AddData(QStringLiteral("10:00:00,1,0,31"));
  for (auto& client : clients) EXPECT_TRUE(client->WaitForText(QStringLiteral("NewData:10:00:00,1,0,31|")));
}

TEST_F(LiveServerCoreTest, ARestartServesTodaysDayFileButNotYesterdays) {
  folders.clock.SetDateTime(QDateTime(QDate(2026, 6, 12), QTime(18, 0)));
  core->AddData(QStringLiteral("18:00:00,111,0,31"));
  folders.clock.SetDateTime(QDateTime(QDate(2026, 6, 13), QTime(9, 0)));
  core->AddData(QStringLiteral("09:00:00,222,0,31"));
  core->AddData(QStringLiteral("09:00:01,333,0,31"));
  // A line of today's file that holds a link token is skipped, not served.
  QFile file(folders.DayFile(QDate(2026, 6, 13), ".dat"));
  ASSERT_TRUE(file.open(QIODevice::Append));
  file.write("  \r\n09:00:02,444|NewData:x;\r\n");
  file.close();
  StartCore();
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
  EXPECT_EQ(folders.ReadFile(folders.DayFile(QDate(2026, 6, 13), ".dat")), QByteArray("23:59:59,1,0,31\r\n"));
  EXPECT_EQ(folders.ReadFile(folders.DayFile(QDate(2026, 6, 14), ".dat")), QByteArray("00:00:01,2,0,31\r\n"));
  auto client = LoggedInClient();
  EXPECT_TRUE(client->Received().contains(QStringLiteral("InitData:23:59:59,1,0,31;00:00:01,2,0,31;|")));
}

TEST_F(LiveServerCoreTest, AFailedDayFileWriteKeepsThePunchServed) {
  auto client = LoggedInClient();
  ASSERT_TRUE(QDir(folders.DataFolder()).removeRecursively());
  core->AddData(QStringLiteral("09:15:02,123456,500,31"));
  EXPECT_TRUE(client->WaitForText(QStringLiteral("NewData:09:15:02,123456,500,31|")));
  EXPECT_EQ(core->AllData(), QStringLiteral("09:15:02,123456,500,31;"));
}

TEST_F(LiveServerCoreTest, AClientThatNeverEndsItsMessageIsCutOffAlone) {
  auto other = LoggedInClient();
  auto flooder = LoggedInClient();
  const QByteArray chunk = Utf16(QString(8 * 1024, QLatin1Char('x')));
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
  EXPECT_TRUE(folders.LogTexts().contains(QStringLiteral("Requested form client,Connect:")));
}

TEST(LiveServerSettingsTest, KeyNamesAndValuesFollowTheSharedKey) {
  ServerFolders folders;
  const ServerOptions options = folders.Options();
  clsLiveServerCore core(options.dataFolder, options.settingsFile, 0);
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
  for (const auto& c : cases) {
    core.setRegistoryKeyName(QString::fromLatin1(c.name));
    EXPECT_EQ(core.RegistoryKey(), QString::fromLatin1(c.key)) << c.name;
  }
  core.setRegistoryKeyName(QStringLiteral("EmitLive"));
  core.setRegistoryValue(QStringLiteral("Port_1"), QStringLiteral("Com"), QStringLiteral("1"), QStringLiteral("4"));
  core.setRegistoryValue(QStringLiteral("Config"), QStringLiteral("SkipCheck"), QStringLiteral("0"), QString());
  EXPECT_EQ(core.RegistoryValue(QStringLiteral("PORT_1"), QStringLiteral("COM"), QStringLiteral("1")), QStringLiteral("4"));
  EXPECT_EQ(core.RegistoryValue(QStringLiteral("PORT_2"), QStringLiteral("COM"), QStringLiteral("1")), QStringLiteral("1"));
  const QSettings stored(options.settingsFile, QSettings::IniFormat);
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
  for (const auto& c : cases) {
    ScopedBattery battery(c.status);
    EXPECT_EQ(clsLiveServerCore::GetBatteryInfo(), QString::fromLatin1(c.text)) << c.text;
  }
}

TEST_F(LiveServerCoreTest, BatteryInfoIsAnsweredOnTheWire) {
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
