#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "client/cards/clsCardData.h"
#include "client/network/clsConfigData.h"
#include "client/readers/clsCardReader.h"
#include "common/CbasGeneralFiles.h"
#include "common/basCommonFunctionResources.h"
#include "common/frmTwips.h"
#include "controls/cardreader/SerialPortInfoSource.h"
#include "controls/cardreader/ctlSimpleCardReader.h"
#include "controls/cardreader/frmEmitMtrManager.h"
#include "platform/RuntimeError.h"
#include "support/InstalledLanguage.h"
#include "support/OpenWindows.h"
#include "support/WindowScreenshot.h"
#include "tests/controls/cardreader/CardReaderDeskSupport.h"

namespace OrvikClientCtrl2::CardReaderTest {
namespace {

using Common::basCommonFunction::GetResourceText;
using Common::frmTwips::ToPixels;
using OrvikClient2::ocrsConnect;
using OrvikClient2::ocrsDisconnect;

// The computer reports the ports of the test's devices, and COM1 when asked.
class SimpleReaderPorts : public SerialPortInfoSource {
 public:
  explicit SimpleReaderPorts(bool withCom1) : withCom1_(withCom1) { SetCurrent(this); }
  ~SimpleReaderPorts() override { SetCurrent(nullptr); }
  QList<SerialPort> SerialPorts() override {
    QList<SerialPort> ports{{QStringLiteral("COM7"), QStringLiteral("SPORTident")},
                            {QStringLiteral("COM8"), QStringLiteral("Emit")}};
    if (withCom1_) ports.prepend({QStringLiteral("COM1"), QStringLiteral("Communications Port")});
    return ports;
  }
  QStringList PlugAndPlayNames() override { return {}; }

 private:
  bool withCom1_;
};

// A window of another area hosting the control as "comReader": it records
// each report with what the control showed when it came.
class SimpleReaderHost : public QWidget {
 public:
  SimpleReaderHost() : comReader(new ctlSimpleCardReader(this)) {
    comReader->setObjectName(QStringLiteral("comReader"));
    comReader->move(ToPixels(120), ToPixels(120));
    resize(comReader->width() + ToPixels(240), comReader->height() + ToPixels(240));
    auto shown = [this](const char* name) {
      events << QStringLiteral("%1 [%2|%3|%4|%5]")
                    .arg(QLatin1String(name), comReader->lblInfo()->text(),
                         comReader->cmdMode()->isEnabled() ? comReader->cmdMode()->text() : QStringLiteral("-"),
                         comReader->optHardware(0)->isEnabled() ? QStringLiteral("inputs")
                                                                : QStringLiteral("no inputs"),
                         comReader->cmdMtrManager()->isHidden() ? QString() : QStringLiteral("MTR"));
    };
    connect(comReader, &ctlSimpleCardReader::Connecting, this, [shown] { shown("Connecting"); });
    connect(comReader, &ctlSimpleCardReader::ConnectFailed, this, [shown] { shown("ConnectFailed"); });
    connect(comReader, &ctlSimpleCardReader::Connected, this, [shown] { shown("Connected"); });
    connect(comReader, &ctlSimpleCardReader::Disconnected, this, [shown] { shown("Disconnected"); });
    connect(comReader, &ctlSimpleCardReader::GettingCardData, this,
            [this](int32_t number) { events << QStringLiteral("GettingCardData %1").arg(number); });
    connect(comReader, &ctlSimpleCardReader::GotCardData, this,
            [this](std::shared_ptr<OrvikClient2::clsPhysicalCardData> card) {
              events << QStringLiteral("GotCardData %1").arg(card->CardNumber());
            });
    connect(comReader, &ctlSimpleCardReader::MtrManagerClicked, this,
            [this] { events << QStringLiteral("MtrManagerClicked"); });
  }
  ctlSimpleCardReader* comReader;
  QStringList events;
};

class SimpleCardReaderTest : public CardReaderDeskTest {
 protected:
  void SetUp() override {
    CardReaderDeskTest::SetUp();
    qputenv("ORVIK_SERIAL_PORT_9", "/nonexistent/orvik-no-such-port");
  }
  void TearDown() override { qunsetenv("ORVIK_SERIAL_PORT_9"); }
  OrvikClient2::clsConfigData& UserSettings() {
    return *desk.clientSystem.ServiceSystemObject()->ConfigDataObject();
  }
  QString Stored(const char* item) {
    return UserSettings().Value(QStringLiteral("SIMPLE_CARD_READER"), QString::fromLatin1(item), QStringLiteral("absent"));
  }
  void Store(const char* item, const QString& value) {
    UserSettings().setValue(QStringLiteral("SIMPLE_CARD_READER"), QString::fromLatin1(item), value);
  }
  static QString State(const char* infoKey, const char* buttonKey, bool inputs, bool mtr = false) {
    return QStringLiteral("[%1|%2|%3|%4]")
        .arg(GetResourceText(infoKey), buttonKey ? GetResourceText(buttonKey) : QStringLiteral("-"),
             inputs ? QStringLiteral("inputs") : QStringLiteral("no inputs"),
             mtr ? QStringLiteral("MTR") : QString());
  }
  QColor InfoColor(const SimpleReaderHost& host) const {
    return host.comReader->lblInfo()->palette().color(QPalette::WindowText);
  }

  SimpleReaderPorts ports{true};
};

// The control walks through its states as the devices answer, each report
// raised once the control shows it; the MTR Manager button only reports.
TEST_F(SimpleCardReaderTest, TheStatesFollowTheDevicesAndEachReportComesAfterTheDisplay) {
  OrvikClient2::EmitTest::FakeMtr mtr;
  OrvikClient2::Testing::DeviceOnPty unit(kEmitPort, [&](const QByteArray& heard) { return mtr.Answer(heard); });
  ASSERT_TRUE(unit.Start()) << "no pseudo-terminal for the fake device";
  SimpleReaderHost host;
  host.show();
  ctlSimpleCardReader& reader = *host.comReader;
  // The design's size, wider and higher where its texts' font needs it.
  EXPECT_GE(reader.width(), ToPixels(6300));
  EXPECT_GE(reader.height(), ToPixels(750));
  EXPECT_TRUE(reader.optHardware(0)->isChecked());
  EXPECT_EQ(reader.ConnectionStatus(), ocrsDisconnect);
  EXPECT_EQ(reader.cmdMode()->text(), GetResourceText("RES_250_CONNECT"));
  EXPECT_EQ(reader.lblInfo()->text(), GetResourceText("RES_250_OFFLINE"));
  EXPECT_EQ(InfoColor(host), QColor(255, 0, 0));
  EXPECT_TRUE(reader.cmdMtrManager()->isHidden());
  SaveWindowScreenshot(host, QStringLiteral("ctlSimpleCardReader_offline"));

  // A port that cannot be opened.
  reader.SetComPort(9, true);
  reader.Connect();
  EXPECT_EQ(host.events, (QStringList{"Connecting " + State("RES_250_CONNECTING", nullptr, false),
                                      "ConnectFailed " + State("RES_250_CONNECT_FAILED", "RES_250_CONNECT", true)}));
  SaveWindowScreenshot(host, QStringLiteral("ctlSimpleCardReader_connect_failed"));

  // The MTR answers its status before the link counts as up.
  host.events.clear();
  reader.setUseMtrManagerButton(true);
  reader.setReaderType(osrtEmitMtr);
  reader.SetComPort(kEmitPort, true);
  reader.Connect();
  EXPECT_EQ(host.events, QStringList{"Connecting " + State("RES_250_CONNECTING", nullptr, false)});
  EXPECT_EQ(InfoColor(host), QColor(128, 128, 128));
  SaveWindowScreenshot(host, QStringLiteral("ctlSimpleCardReader_connecting"));
  Run(500, &unit);
  ASSERT_EQ(reader.ConnectionStatus(), ocrsConnect);
  EXPECT_EQ(host.events.last(), "Connected " + State("RES_250_ONLINE", "RES_250_DISCONNECT", false, true));
  EXPECT_EQ(InfoColor(host), QColor(0, 0, 255));
  EXPECT_EQ(reader.CardReaderObject()->EmitHardwareType(), OrvikClient2::oehtMtr);
  SaveWindowScreenshot(host, QStringLiteral("ctlSimpleCardReader_online_mtr"));

  host.events.clear();
  reader.cmdMtrManager()->click();
  EXPECT_EQ(host.events, QStringList{"MtrManagerClicked"});
  EXPECT_TRUE(TestSupport::OpenWindows<frmEmitMtrManager>().isEmpty());

  // A host that changes the option while connected gets the reader's own
  // hardware back when the link goes.
  reader.setReaderType(osrtEmitReadingUnit);
  host.events.clear();
  reader.cmdMode()->click();
  EXPECT_EQ(host.events, QStringList{"Disconnected " + State("RES_250_OFFLINE", "RES_250_CONNECT", true)});
  EXPECT_TRUE(reader.optHardware(osrtEmitMtr)->isChecked());

  // SPORTident with the button wanted: it shows for any connected reader.
  OrvikClient2::SITest::SIStationOnPty station(kSIPort);
  ASSERT_TRUE(station.Start());
  reader.setReaderType(osrtSportIdent);
  reader.SetComPort(kSIPort, true);
  reader.Connect();
  Run(4500, &station);
  ASSERT_EQ(reader.ConnectionStatus(), ocrsConnect);
  EXPECT_EQ(reader.CardReaderObject()->CardReaderType(), OrvikClient2::oerutSI);
  EXPECT_EQ(reader.CardReaderObject()->EmitHardwareType(), OrvikClient2::oehtMtr);
  EXPECT_FALSE(reader.cmdMtrManager()->isHidden());
  SaveWindowScreenshot(host, QStringLiteral("ctlSimpleCardReader_online_si"));
}

// The stored choice is restored once the host hands over its client system.
// The hardware options stand whole beside the port chooser, in English and
// in Japanese, and the control keeps its design size or more.
TEST_F(SimpleCardReaderTest, TheOptionsStandWholeBesideThePortChooser) {
  for (const char* language : {"en", "ja"}) {
    SCOPED_TRACE(language);
    const TestSupport::InstalledLanguage installed(texts, QString::fromLatin1(language));
    SimpleReaderHost host;
    host.show();
    const ctlSimpleCardReader& reader = *host.comReader;
    EXPECT_TRUE(SaveWindowScreenshot(host, QStringLiteral("ctlSimpleCardReader_options_") + language));
    // The design's size, wider and higher where its texts' font needs it.
    EXPECT_GE(reader.width(), ToPixels(6300));
    EXPECT_GE(reader.height(), ToPixels(750));
    for (int i = 0; i < 3; ++i)
      EXPECT_LT(reader.optHardware(i)->geometry().right(), reader.cboComPort()->x())
          << reader.optHardware(i)->text().toStdString();
    EXPECT_LT(reader.cboComPort()->geometry().right(), reader.cmdMode()->x());
  }
}

TEST_F(SimpleCardReaderTest, TheStoredChoiceIsRestoredWhereItFits) {
  struct Case {
    const char* name;
    bool withCom1;
    QString port;
    QString hardware;
    int expectedPort;
    int expectedOption;
  };
  const Case cases[] = {
      {"nothing stored, COM1 present", true, QString(), QString(), 1, 0},
      {"nothing stored, no COM1", false, QString(), QString(), 7, 0},
      {"SPORTident on a present port", true, "8", "2", 8, 2},
      {"a fraction is rounded", true, "7.6", "1.4", 8, 1},
      {"a hardware index out of range", true, "7", "7", 7, 1},
      {"no number selects option 0", true, "COM8", "MTR", 1, 0},
      {"a port not present", true, "5", "1", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimpleReaderPorts casePorts(c.withCom1);
    if (!c.port.isNull()) Store("COM_PORT", c.port);
    if (!c.hardware.isNull()) Store("HARDWARE", c.hardware);
    SimpleReaderHost host;
    // The host's own choice before the client system comes.
    host.comReader->setReaderType(osrtEmitMtr);
    host.comReader->setClientSystemObject(&desk.clientSystem);
    EXPECT_EQ(host.comReader->ComPort(), c.expectedPort);
    EXPECT_EQ(host.comReader->ReaderType(), c.expectedOption);
  }
}

// Only the operator's connect button stores the choice, before connecting;
// a later control of the same user starts with it.
TEST_F(SimpleCardReaderTest, OnlyTheConnectButtonStoresTheChoice) {
  // A port the computer reports, whose device cannot be opened.
  qputenv("ORVIK_SERIAL_PORT_7", "/nonexistent/orvik-no-such-port");
  SimpleReaderHost host;
  ctlSimpleCardReader& reader = *host.comReader;
  reader.setClientSystemObject(&desk.clientSystem);
  reader.setReaderType(osrtSportIdent);
  reader.SetComPort(kSIPort, false);
  reader.Connect();
  EXPECT_EQ(Stored("COM_PORT"), "absent");
  EXPECT_EQ(Stored("HARDWARE"), "absent");
  ASSERT_EQ(host.events.last().section(QLatin1Char(' '), 0, 0), QStringLiteral("ConnectFailed"));

  QStringList storedAtConnect;
  QObject::connect(&reader, &ctlSimpleCardReader::Connecting, &host,
                   [&] { storedAtConnect << Stored("COM_PORT") << Stored("HARDWARE"); });
  reader.cmdMode()->click();
  EXPECT_EQ(storedAtConnect, (QStringList{"7", "2"}));

  SimpleReaderHost later;
  later.comReader->setClientSystemObject(&desk.clientSystem);
  EXPECT_EQ(later.comReader->ComPort(), kSIPort);
  EXPECT_EQ(later.comReader->ReaderType(), osrtSportIdent);

  // Without a client system nothing is stored and the button still connects.
  SimpleReaderHost alone;
  alone.comReader->SetComPort(9, true);
  alone.comReader->cmdMode()->click();
  EXPECT_EQ(alone.events.last().section(QLatin1Char(' '), 0, 0), QStringLiteral("ConnectFailed"));
  EXPECT_EQ(Stored("COM_PORT"), "7");
  qunsetenv("ORVIK_SERIAL_PORT_7");
}

// The host's properties, and a reader an ECU stands behind.
TEST_F(SimpleCardReaderTest, PropertiesAndAnEcuReaderShownAsTheMtrOption) {
  SimpleReaderHost host;
  ctlSimpleCardReader& reader = *host.comReader;
  EXPECT_TRUE(reader.setProperty("NoBeep", true));
  EXPECT_TRUE(reader.setProperty("CardNumberOnly", true));
  EXPECT_TRUE(reader.setProperty("UseMtrManagerButton", true));
  EXPECT_TRUE(reader.setProperty("BackColor", QColor(200, 230, 255)));
  EXPECT_TRUE(reader.CardReaderObject()->NoBeep());
  EXPECT_TRUE(reader.CardReaderObject()->CardNumberOnly());
  EXPECT_EQ(reader.optHardware(2)->palette().color(QPalette::Window), QColor(200, 230, 255));
  try {
    reader.setReaderType(3);
    ADD_FAILURE() << "a reader type of 3 was taken";
  } catch (const Platform::RuntimeError&) {
  }
  EXPECT_EQ(reader.ReaderType(), osrtEmitReadingUnit);
  reader.SetComPort(0, true);
  EXPECT_EQ(reader.ComPort(), 1);
  reader.resize(100, 100);
  // The design's size, wider and higher where its texts' font needs it.
  EXPECT_GE(reader.width(), ToPixels(6300));
  EXPECT_GE(reader.height(), ToPixels(750));

  // A host's Disconnect with nothing connected leaves the button working.
  reader.Disconnect();
  EXPECT_TRUE(reader.cmdMode()->isEnabled());
  EXPECT_TRUE(host.events.isEmpty());

  OrvikClient2::clsCardReader& cardReader = *reader.CardReaderObject();
  cardReader.setEmitHardwareType(OrvikClient2::oehtEcu);
  cardReader.setComPort(9);
  cardReader.Connect();
  EXPECT_EQ(host.events.last().section(QLatin1Char(' '), 0, 0), QStringLiteral("ConnectFailed"));
  EXPECT_TRUE(reader.optHardware(osrtEmitMtr)->isChecked());
}

// Cards read through the control reach its host and nobody else: nothing is
// recorded on the desk or at the root. Closing the host disconnects.
TEST_F(SimpleCardReaderTest, CardsReachTheHostAloneAndClosingTheHostDisconnects) {
  OrvikClient2::Testing::DeviceOnPty unit(kEmitPort, [](const QByteArray&) { return QByteArray(); });
  ASSERT_TRUE(unit.Start()) << "no pseudo-terminal for the fake device";
  auto registryCount = [](NetViewsTest::Program& node) {
    auto* cards = dynamic_cast<OrvikClient2::clsCardData*>(
        node.clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Card));
    return cards && cards->CardTable() ? cards->CardTable()->Count() : 0;
  };
  const QString journalPath = folder.filePath(QStringLiteral("Changes.dat"));
  const int journalBefore =
      Common::CbasGeneral::ReadTextLines(journalPath).value_or(QStringList()).size();
  const int rootCards = registryCount(root);
  const int deskCards = registryCount(desk);

  auto host = std::make_unique<SimpleReaderHost>();
  host->comReader->setClientSystemObject(&desk.clientSystem);
  host->comReader->SetComPort(kEmitPort, true);
  host->comReader->cmdMode()->click();
  ASSERT_EQ(host->comReader->ConnectionStatus(), ocrsConnect);
  unit.Send(OrvikClient2::Testing::Scrambled(OrvikClient2::Testing::Runner104EmitFrame()));
  Run(300, &unit);
  EXPECT_EQ(host->events.mid(2), (QStringList{"GettingCardData 123456", "GotCardData 123456"}));
  EXPECT_EQ(EmitService(desk).ConnectionStatus(), ocrsDisconnect);

  // An edit of the desk that travels after the card: once it is at the
  // root, the card would have been too.
  OrvikClient2::clsChangesData& journal = *desk.clientSystem.DataSystemObject()->ChangesDataObject();
  journal.AddRunnerCardNumberEdit(QStringLiteral("RUNNER_105"), 424242, QString());
  ASSERT_TRUE(journal.FlashStock());
  ASSERT_TRUE(WaitUntil([this] {
    const OrvikClient2::clsRunnerData* runner = RootRunner("RUNNER_105");
    return runner && runner->CardNumber() == 424242;
  }));
  const QStringList journalAfter = Common::CbasGeneral::ReadTextLines(journalPath).value_or(QStringList());
  for (const QString& line : journalAfter.mid(journalBefore))
    EXPECT_FALSE(line.contains(QStringLiteral("123456"))) << line.toStdString();
  EXPECT_EQ(registryCount(root), rootCards);
  EXPECT_EQ(registryCount(desk), deskCards);

  QPointer<OrvikClient2::clsEmitReadingService> own = host->comReader->CardReaderObject()->EmitReadingService();
  ASSERT_FALSE(own.isNull());
  bool disconnected = false;
  QObject watcher;
  QObject::connect(own.data(), &OrvikClient2::clsEmitReadingService::Disconnected, &watcher,
                   [&] { disconnected = true; });
  host.reset();
  EXPECT_TRUE(disconnected);
  EXPECT_TRUE(own.isNull());

  // A host that hands over no client system reads cards all the same.
  SimpleReaderHost alone;
  alone.comReader->SetComPort(kEmitPort, true);
  alone.comReader->Connect();
  ASSERT_EQ(alone.comReader->ConnectionStatus(), ocrsConnect);
  unit.Send(OrvikClient2::Testing::Scrambled(OrvikClient2::Testing::CardFrame(555555)));
  Run(300, &unit);
  EXPECT_EQ(alone.events.mid(2), (QStringList{"GettingCardData 555555", "GotCardData 555555"}));
}

}  // namespace
}  // namespace OrvikClientCtrl2::CardReaderTest
