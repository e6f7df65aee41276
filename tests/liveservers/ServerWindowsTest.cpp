/*
 * Drives the two server windows, SILive and EmitLive, through their serial units, settings file,
 * log and network link with no real hardware or waiting on timers. A test stores settings first,
 * because a window takes them over while it is being built, and then builds the window, which gets
 * its serial ports from the memory factory. From there the test moves the test clock, clicks
 * widgets or emits a unit's signals by hand. Results are read back from the window texts, the
 * core's records, the files in the temporary folder and a loopback client.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTcpServer>

#include "liveservers/ctlEcardOnline.h"
#include "liveservers/ctlSILiveReader.h"
#include "liveservers/frmEmitLiveServer.h"
#include "liveservers/frmMain.h"
#include "client/readers/EmitLiveWireBuffer.h"
#include "platform/SpecialFolders.h"
#include "platform/MemorySerialPort.h"
#include "support/TemporaryHome.h"
#include "support/WidgetInput.h"
#include "support/WindowScreenshot.h"
#include "tests/client/readers/FakeSIStation.h"
#include "tests/liveservers/LiveServerTestSupport.h"

namespace LiveServers::Testing {
namespace {

// SILive and EmitLive read and write their choices under this same prefix. It ends in a slash
// because the value names are appended to it directly.
const QString kKey = QStringLiteral("SOFTWARE/K.Velder/EmitLive/");

// Serial ports in memory; each remembers what the program wrote to it.
struct MemoryPorts {
  // Each entry lives on the heap, so the pointer held by its port's write callback stays valid
  // when the vector grows.
  struct Made {
    // Not owned: the port belongs to whoever asked the factory for it, so this may be used only
    // while that window still holds the port.
    Platform::MemorySerialPort* port;
    QByteArray written;
    std::function<QByteArray(const QByteArray&)> device;  // answers what was written
  };
  std::vector<std::unique_ptr<Made>> made;
  // The callback captures this, so a MemoryPorts must stay where it was built. Being declared
  // after made, the factory is destroyed before the list it fills.
  Platform::ScopedSerialPortFactory factory{[this] {
    auto entry = std::make_unique<Made>();
    Made* raw = entry.get();
    auto port = std::make_unique<Platform::MemorySerialPort>([raw](const QByteArray& bytes) {
      raw->written += bytes;
      // The device is looked up at each write, so a test can attach one after the window has
      // already taken its port. Without a device the port stays silent.
      return raw->device ? raw->device(bytes) : QByteArray();
    });
    raw->port = port.get();
    made.push_back(std::move(entry));
    return port;
  }};
};

class ServerWindowTest : public ::testing::Test {
 protected:
  // A value that was never written comes back as an empty string, which lets a test tell a stored
  // "0" from nothing stored.
  QString Stored(const QString& name) const {
    return QSettings(folders.Options().settingsFile, QSettings::IniFormat).value(kKey + name).toString();
  }
  void Store(const QString& name, const QString& value) {
    // The settings object ends with this function and writes its changes out then, so a window
    // built afterwards finds them.
    QSettings settings(folders.Options().settingsFile, QSettings::IniFormat);
    settings.setValue(kKey + name, value);
  }

  // Declared before ports and so destroyed after it. A window is local to its test and goes before
  // both, while the clock, folder and port entries it uses still exist.
  ServerFolders folders;
  MemoryPorts ports;
};

// "SERVER_PORT" of the shared settings file moves a server's port; a value
// that names no port leaves the link's port.
TEST(ServerOptionsTest, TheSettingsFileNamesTheListeningPort) {
  const quint16 linkPort = OrvikClient2::EmitLiveWireBuffer::ServerPort();
  // The rows sit on both sides of the limits of a 16-bit port. Cut down to 16 bits, 65536 would
  // become 0 and -5 would become 65531, so the text has to be range-checked before it is narrowed.
  const struct {
    const char* stored;
    quint16 port;
  } cases[] = {{"", linkPort}, {"20123", 20123}, {"65535", 65535}, {"0", linkPort},
               {"65536", linkPort}, {"-5", linkPort}, {"abc", linkPort}};
  for (const auto& c : cases) {
    // A new home for each row keeps the value stored by the row before from deciding this one.
    TemporaryHome home;
    const ServerOptions before = ServerOptions::ForProgram(QStringLiteral("EmitLive"));
    EXPECT_EQ(before.settingsFile,
              Platform::SpecialFolders::SettingsFolder() + QStringLiteral("/LiveServers.ini"));
    // The empty row writes nothing and so covers a missing key. The temporary settings object is
    // gone at the end of the statement, before the port is read again.
    if (*c.stored) QSettings(before.settingsFile, QSettings::IniFormat).setValue(QStringLiteral("SERVER_PORT"), c.stored);
    EXPECT_EQ(ServerOptions::ForProgram(QStringLiteral("EmitLive")).port, c.port) << c.stored;
  }
}

// On a first start only the first unit has a port (COM1): the others start
// without one, and so without a failure.
TEST_F(ServerWindowTest, SILiveFirstStartTakesTheDefaultsAndWritesTheCheckChoice) {
  SILive::frmMain window(folders.Options());
  EXPECT_EQ(window.Reader(0)->ComPort(), 1);
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(window.Reader(i)->ComPort(), 0);
    EXPECT_EQ(window.Reader(i)->PortList()->currentText(), QString());
  }
  EXPECT_TRUE(window.Option4800()->isChecked());
  EXPECT_FALSE(window.SkipCheckBox()->isChecked());
  EXPECT_FALSE(window.Reader(0)->SkipCheck());
  EXPECT_FALSE(window.Reader(0)->Use38400());
  // Nothing has been clicked yet, so a "0" here shows that the window writes its defaults out by
  // itself.
  EXPECT_EQ(Stored(QStringLiteral("CONFIG_SKIPCHECK")), QStringLiteral("0"));
  EXPECT_EQ(Stored(QStringLiteral("CONFIG_USE38400")), QStringLiteral("0"));
  EXPECT_EQ(window.CountText(), QStringLiteral("0"));
  EXPECT_EQ(window.SocketText(), QStringLiteral("0"));
  // The unit with a port connects once, 300 ms after the start.
  folders.clock.Advance(SILive::frmMain::kAutoStartMs - 1);
  // All three units get a port object at once, even those with no port number. The size is tested
  // first so that the index is valid.
  EXPECT_TRUE(ports.made.size() == 3 && !ports.made[0]->port->IsOpen());
  folders.clock.Advance(1);
  const QStringList log = folders.LogTexts();
  // Comparing the whole list also catches a second attempt by the same unit and an attempt by
  // another one.
  EXPECT_EQ(log.filter(QStringLiteral(" connecting")), QStringList{"Unit#0 connecting"});
  for (int i = 1; i < 3; ++i) EXPECT_NE(window.Reader(i)->StatusText(), QStringLiteral("Failed"));
}

TEST_F(ServerWindowTest, SILiveChoicesAreWrittenBackAndReachTheUnits) {
  Store(QStringLiteral("CONFIG_USE38400"), QStringLiteral("1"));
  SILive::frmMain window(folders.Options());
  EXPECT_TRUE(window.Option38400()->isChecked());
  EXPECT_TRUE(window.Reader(2)->Use38400());
  EXPECT_EQ(Stored(QStringLiteral("CONFIG_USE38400")), QStringLiteral("1"));
  window.Option4800()->click();
  EXPECT_EQ(Stored(QStringLiteral("CONFIG_USE38400")), QStringLiteral("0"));
  EXPECT_FALSE(window.Reader(1)->Use38400());
  window.SkipCheckBox()->click();
  EXPECT_EQ(Stored(QStringLiteral("CONFIG_SKIPCHECK")), QStringLiteral("1"));
  EXPECT_TRUE(window.Reader(0)->SkipCheck());
  // Readers count from 0 but the stored names from 1, so Reader(1) saves to PORT_2_COM.
  emit window.Reader(1)->ComPortChanged(5);
  EXPECT_EQ(Stored(QStringLiteral("PORT_2_COM")), QStringLiteral("5"));
}

TEST_F(ServerWindowTest, SILivePunchesBecomeRecordsAndRepeatsAreDropped) {
  SILive::frmMain window(folders.Options());
  WireClient client;
  ASSERT_TRUE(client.Open(window.Core().ListeningPort()));
  client.Send(QStringLiteral("Connect:Radio|"));
  // The reply is empty because there are no records yet. Waiting for it makes sure the client is
  // registered before the first punch, so both records reach it as NewData.
  ASSERT_TRUE(client.WaitForText(QStringLiteral("InitData:|")));
  // Times are passed as a fraction of a day: 09:15:02 is 33302 seconds, and 33302 / 86400 is about
  // 0.38544.
  const double at = (9 * 3600 + 15 * 60 + 2) / 86400.0;
  emit window.Reader(0)->GettingCardData(0, at, 0, 0);  // card 0 at control 0: the start values
  emit window.Reader(2)->GettingCardData(123456, at, 500, 31);
  // The same card, 500 and 31 come one second later from another unit, so this is a repeat: the
  // record keeps the first time, 09:15:02. The next reading names 32 instead of 31 and becomes the
  // second record.
  emit window.Reader(0)->GettingCardData(123456, at + 1 / 86400.0, 500, 31);
  emit window.Reader(1)->GettingCardData(123456, at + 2 / 86400.0, 0, 32);
  EXPECT_EQ(window.Core().AllData(), QStringLiteral("09:15:02,123456,500,31;09:15:04,123456,0,32;"));
  EXPECT_EQ(window.TagText(), QStringLiteral("123456 from 32"));
  EXPECT_EQ(window.CountText(), QStringLiteral("2"));
  EXPECT_TRUE(folders.LogTexts().contains(QStringLiteral("Unit#2 received,123456")));
  // The same two records end in a line break in the day file, in a semicolon in AllData and in a
  // bar on the link.
  EXPECT_EQ(folders.ReadFile(folders.DayFile(QDate(2026, 6, 13), ".dat")),
            QByteArray("09:15:02,123456,500,31\r\n09:15:04,123456,0,32\r\n"));
  EXPECT_TRUE(client.WaitForText(QStringLiteral("NewData:09:15:02,123456,500,31|NewData:09:15:04,123456,0,32|")));
}

TEST_F(ServerWindowTest, SILiveLogsAUnitConnectedOnItsPort) {
  Store(QStringLiteral("PORT_1_COM"), QStringLiteral("3"));
  Store(QStringLiteral("CONFIG_SKIPCHECK"), QStringLiteral("1"));
  SILive::frmMain window(folders.Options());
  // One step covers both the delayed start and the settling time that follows it; the unit counts
  // as connected only after both.
  folders.clock.Advance(SILive::frmMain::kAutoStartMs + SILive::ctlSILiveReader::kSettleMs);
  EXPECT_EQ(window.Reader(0)->ConnectionStatus(), 2);
  EXPECT_TRUE(folders.LogTexts().contains(QStringLiteral("Unit#0 connected,COM3")));
  window.Reader(0)->Disconnect();
  EXPECT_TRUE(folders.LogTexts().contains(QStringLiteral("Unit#0 disconnected")));
}

// Each unit on the port stored for it.
TEST_F(ServerWindowTest, EmitLiveConnectsItsUnitsAndServesEachNewCard) {
  // Reading carries only a card number, so the record takes its time from the clock, which must be
  // set before the first reading.
  folders.clock.SetDateTime(QDateTime(QDate(2026, 6, 13), QTime(10, 20, 30)));
  Store(QStringLiteral("PORT_2_COM"), QStringLiteral("2"));
  Store(QStringLiteral("PORT_3_COM"), QStringLiteral("3"));
  EmitLive::frmEmitLiveServer window(folders.Options(QStringLiteral("EmitLive")));
  ASSERT_EQ(ports.made.size(), 3u);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(ports.made[i]->port->openings, QStringList{QStringLiteral("open %1 9600,N,8,2").arg(i + 1)});
  // The units have connected without the clock being moved: this window opens its ports while it
  // is built. The leading space in the filter keeps "disconnected" lines out.
  const QStringList log = folders.LogTexts(QStringLiteral("EmitLive"));
  EXPECT_EQ(log.filter(QStringLiteral(" connected,COM")),
            (QStringList{"Unit#1 connected,COM1", "Unit#2 connected,COM2", "Unit#3 connected,COM3"}));

  WireClient client;
  ASSERT_TRUE(client.Open(window.Core().ListeningPort()));
  client.Send(QStringLiteral("Connect:Radio|"));
  ASSERT_TRUE(client.WaitForText(QStringLiteral("InitData:|")));
  emit window.Unit(3)->Reading(654321);
  // The same card straight after itself gives no second record, even from another unit, so AllData
  // below holds a single entry.
  emit window.Unit(1)->Reading(654321);
  EXPECT_TRUE(folders.LogTexts(QStringLiteral("EmitLive")).contains(QStringLiteral("Unit#3 received,654321")));
  EXPECT_EQ(window.TagText(), QStringLiteral("654321"));
  EXPECT_EQ(window.LatestText(), QStringLiteral("10:20:30,654321"));
  EXPECT_EQ(window.Core().AllData(), QStringLiteral("10:20:30,654321;"));
  EXPECT_TRUE(client.WaitForText(QStringLiteral("NewData:10:20:30,654321|")));
  emit window.Unit(2)->Reading(111);
  // The clock has not moved since the first reading, so it is card 111 in between that lets 654321
  // count again: 654321, 111, 654321 make three records.
  emit window.Unit(1)->Reading(654321);
  EXPECT_EQ(window.Core().RecordCount(), 3);
  // Units here count from 1, so the unit number and the number in the stored name agree, unlike in
  // SILive.
  emit window.Unit(2)->ComPortChanged(4);
  EXPECT_EQ(Stored(QStringLiteral("PORT_2_COM")), QStringLiteral("4"));
}

// On a first start only the first unit has a port; the others open nothing.
TEST_F(ServerWindowTest, EmitLiveFirstStartGivesOnlyTheFirstUnitAPort) {
  EmitLive::frmEmitLiveServer window(folders.Options(QStringLiteral("EmitLive")));
  ASSERT_EQ(ports.made.size(), 3u);
  EXPECT_EQ(window.Unit(1)->ComPort(), 1);
  for (int n = 2; n <= 3; ++n) {
    EXPECT_EQ(window.Unit(n)->ComPort(), 0);
    // The port object exists all the same; an empty list of openings shows that it was left alone.
    EXPECT_TRUE(ports.made[n - 1]->port->openings.isEmpty());
  }
  EXPECT_EQ(folders.LogTexts(QStringLiteral("EmitLive")).filter(QStringLiteral(" connected,COM")),
            QStringList{"Unit#1 connected,COM1"});
}

// A settings file edited by hand: a port below 1 is no port, and the server
// still starts.
TEST_F(ServerWindowTest, EmitLiveTakesAStoredPortBelowOneForNoPort) {
  Store(QStringLiteral("PORT_2_COM"), QStringLiteral("-1"));
  EmitLive::frmEmitLiveServer window(folders.Options(QStringLiteral("EmitLive")));
  ASSERT_EQ(ports.made.size(), 3u);
  EXPECT_EQ(window.Unit(2)->ComPort(), 0);
  EXPECT_TRUE(ports.made[1]->port->openings.isEmpty());
}

TEST_F(ServerWindowTest, EmitLiveSendsTheCommandBoxToUnitOneOnlyWhileItIsConnected) {
  EmitLive::frmEmitLiveServer window(folders.Options(QStringLiteral("EmitLive")));
  window.show();
  EXPECT_TRUE(window.CommandButton()->isEnabled());
  window.CommandBox()->insert(QStringLiteral("AT+TEST"));
  PressKeyOn(window.CommandBox(), Qt::Key_Return);
  // The window adds the line ending itself; the box held only the command.
  EXPECT_EQ(ports.made[0]->written, QByteArray("AT+TEST\r\n"));
  EXPECT_TRUE(window.CommandBox()->text().isEmpty());
  EXPECT_TRUE(ports.made[1]->written.isEmpty());

  window.Unit(1)->DisConnect();
  EXPECT_FALSE(window.CommandButton()->isEnabled());
  EXPECT_TRUE(folders.LogTexts(QStringLiteral("EmitLive")).contains(QStringLiteral("Unit#1 disconnected")));
  window.CommandBox()->insert(QStringLiteral("AT+NO"));
  // Return still reaches the box while the button is disabled, so the key needs the same guard as
  // the button. The written bytes accumulate, so an unchanged value means that nothing more was
  // sent.
  PressKeyOn(window.CommandBox(), Qt::Key_Return);
  EXPECT_EQ(ports.made[0]->written, QByteArray("AT+TEST\r\n"));
  window.Unit(1)->Connect();
  EXPECT_TRUE(window.CommandButton()->isEnabled());
}

TEST_F(ServerWindowTest, BothWindowsTellTheOperatorWhenThePortIsTaken) {
  QTcpServer holder;
  // Port 0 lets the system pick a free port. The holder keeps listening until the test ends, so
  // both windows fail on that same number.
  ASSERT_TRUE(holder.listen(QHostAddress::Any, 0));
  ServerOptions options = folders.Options();
  options.port = holder.serverPort();
  SILive::frmMain si(options);
  ServerOptions emitOptions = folders.Options(QStringLiteral("EmitLive"));
  emitOptions.port = holder.serverPort();
  EmitLive::frmEmitLiveServer emitLive(emitOptions);
  for (QWidget* window : {static_cast<QWidget*>(&si), static_cast<QWidget*>(&emitLive)}) {
    window->show();
    const auto* notice = window->findChild<QLabel*>(QStringLiteral("lblListenFailure"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(notice->text().contains(QStringLiteral("Port %1: ").arg(holder.serverPort())))
        << notice->text().toStdString();
  }
  EXPECT_FALSE(folders.LogTexts().filter(QStringLiteral("Start server failed,Port ")).isEmpty());
  EXPECT_TRUE(SaveWindowScreenshot(si, QStringLiteral("SILive-port-taken")));
  // A server that listens shows no such notice.
  SILive::frmMain listening(folders.Options());
  // These options carry port 0, so this window gets a free port. The label is not merely hidden
  // but absent.
  EXPECT_EQ(listening.findChild<QLabel*>(QStringLiteral("lblListenFailure")), nullptr);
}

TEST_F(ServerWindowTest, SILiveScreenshotsShowEveryUnitState) {
  Store(QStringLiteral("PORT_2_COM"), QStringLiteral("2"));
  Store(QStringLiteral("PORT_3_COM"), QStringLiteral("3"));
  SILive::frmMain window(folders.Options());
  window.show();
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("SILive-disconnected")));
  OrvikClient2::SITest::FakeSIStation station;
  // Attached before the delayed start, so the station hears the first bytes. It is captured by
  // reference, so the protocol change further down reaches the same station.
  ports.made[0]->device = [&](const QByteArray& bytes) { return station.Answer(bytes); };
  // Each unit takes a different path: the first talks to the station, the second cannot open its
  // port, and the third opens one where nothing answers and so times out.
  ports.made[1]->port->failOpen = true;
  folders.clock.Advance(SILive::frmMain::kAutoStartMs);
  EXPECT_EQ(window.Reader(1)->StatusText(), QStringLiteral("Failed"));
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("SILive-connecting")));
  folders.clock.Advance(1500);
  EXPECT_EQ(window.Reader(0)->StatusText(), QStringLiteral("set auto send 'ON'"));
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("SILive-wrong-protocol")));
  folders.clock.Advance(8000);
  EXPECT_EQ(window.Reader(2)->StatusText(), QStringLiteral("Time out"));
  station.protocol = 3;
  // The automatic start has already been used up, so the unit is connected again by hand to meet
  // the changed station.
  window.Reader(0)->Connect();
  folders.clock.Advance(1500);
  EXPECT_EQ(window.Reader(0)->StatusText(), QStringLiteral("Connected"));
  emit window.Reader(0)->GettingCardData(123456, (9 * 3600 + 15 * 60 + 2) / 86400.0, 500, 31);
  EXPECT_EQ(window.TagText(), QStringLiteral("123456 from 31"));
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("SILive-punch")));
}

TEST_F(ServerWindowTest, EmitLiveScreenshotShowsUnitsTheCommandBoxAndTheLatestRecord) {
  folders.clock.SetDateTime(QDateTime(QDate(2026, 6, 13), QTime(10, 20, 30)));
  EmitLive::frmEmitLiveServer window(folders.Options(QStringLiteral("EmitLive")));
  window.show();
  // Leaves one unit disconnected for the picture. The command button depends on unit 1 and so
  // stays enabled.
  window.Unit(3)->DisConnect();
  window.CommandBox()->setText(QStringLiteral("AT+VERSION"));
  emit window.Unit(2)->Reading(654321);
  EXPECT_TRUE(window.CommandButton()->isEnabled());
  EXPECT_TRUE(SaveWindowScreenshot(window, QStringLiteral("EmitLive-units")));
}

}  // namespace
}  // namespace LiveServers::Testing
