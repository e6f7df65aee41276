/*
 * Drives a real reading service with fake devices behind an in-memory port and checks its signals,
 * its local Emit log and the operation log. The fixture starts a client system on a copied event
 * and then hooks a recorder to the service, so the event list holds what is raised from then on. A
 * test picks hardware type and mode, connects, and moves the clock on through the rig so that
 * polls and time-outs can happen. Signals are checked directly, while operation lines and loopback
 * traffic are waited for because they can arrive later.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTcpSocket>
#include <QTextStream>

#include "client/journal/clsLocalEmitData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/journal/clsOperationData.h"
#include "client/readers/StartNumberInput.h"
#include "client/readers/clsEmitReadingService.h"
#include "client/readers/ctlSubInfoController.h"
#include "client/services/clsServiceSystem.h"
#include "client/system/clsClientSystem.h"
#include "platform/ScriptedPrompt.h"
#include "support/Utf16Text.h"
#include "tests/client/readers/FakeEmitDevices.h"
#include "tests/client/system/CardManagerTestSupport.h"

namespace OrvikClient2 {
namespace {

using namespace EmitTest;

// What an Emit reading service reports, in order.
void RecordEmitServiceEvents(clsEmitReadingService& service, QStringList& events) {
  // The slot keeps a reference to the list and a bare pointer to the name, so the list must
  // outlive the connection and the name must be a string literal.
  auto plain = [&](auto signal, const char* name) {
    QObject::connect(&service, signal, [&events, name] { events << QString::fromLatin1(name); });
  };
  plain(&clsEmitReadingService::Connecting, "Connecting");
  plain(&clsEmitReadingService::Connected, "Connected");
  plain(&clsEmitReadingService::Disconnected, "Disconnected");
  plain(&clsEmitReadingService::ConnectFailed, "ConnectFailed");
  QObject::connect(&service, &clsEmitReadingService::GettingCardData,
                   [&events](int32_t number) { events << QStringLiteral("GettingCardData %1").arg(number); });
  QObject::connect(&service, &clsEmitReadingService::GotCardData,
                   [&events](std::shared_ptr<clsPhysicalCardData> card) {
                     events << QStringLiteral("GotCardData %1").arg(card->CardNumber());
                   });
  // A card without a runner is written with "-", so a null runner can be told from a found one.
  // The result text is left out of the record.
  QObject::connect(&service, &clsEmitReadingService::GotCompetitorCard,
                   [&events](int32_t number, std::shared_ptr<clsRunnerData> runner, const QString&) {
                     events << QStringLiteral("GotCompetitorCard %1 %2")
                                   .arg(number)
                                   .arg(runner ? runner->ObjectId() : QStringLiteral("-"));
                   });
  QObject::connect(&service, &clsEmitReadingService::MtrDataTimeOut,
                   [&events](int32_t number) { events << QStringLiteral("MtrDataTimeOut %1").arg(number); });
}

// An Emit reading service of a real client system on a copy of the demo
// event, with a scripted device (a reading unit unless changed) behind an
// in-memory port and every timer on the test clock.
class EmitReadingServiceTest : public ::testing::Test {
 protected:
  // The order matters: the event must be copied before the root starts on its folder, and the
  // service can be fetched only once the system runs.
  void SetUp() override {
    ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
    ASSERT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));
    QObject::connect(
        clientSystem.NetworkSystemObject()->SyncDataObject(QStringLiteral("OPERATIONS-LOG")),
        &clsSyncData::GotAdditionalData, [this](const QStringList& lines) { sharedOperationLines << lines; });
    service = clientSystem.ServiceSystemObject()->EmitReadingServiceObject();
    RecordEmitServiceEvents(*service, events);
  }
  void Read(int cardNumber) {
    rig.Send(Scrambled(CardFrame(cardNumber)));
    rig.Run(10);
  }
  // Joins the lines that came through the shared log with those in the operation data's own list.
  // Nothing is merged, so a line present in both is returned twice, which matters to tests that
  // count.
  QStringList OperationLines() const {
    QStringList lines = sharedOperationLines;
    for (const clsOperationItem& entry : clientSystem.OperationDataObject()->LogList())
      lines << entry.Description;
    return lines;
  }
  // The record names of this run's local Emit log, in order.
  QStringList LocalEmitRecords() const {
    // A file that cannot be opened gives an empty list, which then fails a test that expects
    // records. The name is the text before the first comma; trimming takes off a carriage return
    // left by the split at line feeds.
    QFile file(clientSystem.LocalSystemObject()->LocalEmitDataObject()->CurrentLogFile());
    if (!file.open(QIODevice::ReadOnly)) return {};
    QTextStream stream(&file);  // the log's byte-order mark gives its encoding
    QStringList names;
    for (const QString& line : stream.readAll().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
      names << line.section(QLatin1Char(','), 0, 0).trimmed();
    return names;
  }

  TemporaryHome home;
  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt{prompt};
  FakeMtr mtr;
  FakeEcu ecu;
  // The device is chosen anew at each write, so a test may change the hardware type after SetUp.
  // While the system starts, service is still null and the MTR answers; without the null check a
  // write at that time would crash.
  MemoryDeviceRig rig{[this](const QByteArray& written) {
    return service && service->HardwareType() == oehtEcu ? ecu.Answer(written) : mtr.Answer(written);
  }};
  QTemporaryDir folder;
  ClientSystemTest::RecordingClientWindows windows;
  CardManagerTest::RecordedSounds sounds;
  // Declared before the client system and so destroyed after it: the recording slots refer to this
  // list and may still be called while the system is torn down.
  QStringList events;
  QStringList sharedOperationLines;
  clsClientSystem clientSystem;
  clsEmitReadingService* service = nullptr;
};

// The first reading leaves four records and the second three: COMPETITION is not written again for
// the same card, although GotCompetitorCard is raised both times.
TEST_F(EmitReadingServiceTest, ACardReadTwiceIsLoggedOnceAsCompetitionButHandedOverTwice) {
  service->setComPort(3);
  service->setMode(ocrmCompetition);
  service->Connect();
  ASSERT_EQ(service->ConnectionStatus(), ocrsConnect);
  Read(123456);
  // The reader control drops a card that is sent again at once, so the clock has to move well on
  // before the same number counts as a new reading.
  rig.Run(11000);
  Read(123456);
  EXPECT_EQ(events, (QStringList{"Connecting", "Connected", "GettingCardData 123456", "GotCardData 123456",
                                 "GotCompetitorCard 123456 -", "GettingCardData 123456",
                                 "GotCardData 123456", "GotCompetitorCard 123456 -"}));
  EXPECT_EQ(LocalEmitRecords(),
            (QStringList{"READING", "READ_FINISH", "READ_RAW_DATA", "COMPETITION", "READING",
                         "READ_FINISH", "READ_RAW_DATA"}));
  ASSERT_TRUE(ClientSystemTest::WaitFor([&] {
    return !OperationLines().filter(QStringLiteral("COM3 Connected 250 MODE3")).isEmpty();
  })) << OperationLines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(EmitReadingServiceTest, ConnectFollowsTheModeAndThePortSettingsAreKept) {
  // No mode has been chosen yet, so connecting does nothing and raises not even "Connecting".
  service->Connect();
  EXPECT_TRUE(events.isEmpty());
  service->setComPort(4);
  // The setting is kept as the plain number of the enumeration, so 7 comes back as the text "7".
  service->setHardwareType(static_cast<OrvikEmitHardwareType>(7));
  clsConfigData& settings = *clientSystem.ServiceSystemObject()->ConfigDataObject();
  EXPECT_EQ(settings.Value(QStringLiteral("EMIT_READER"), QStringLiteral("COM_PORT"), QString()), "4");
  EXPECT_EQ(settings.Value(QStringLiteral("EMIT_READER"), QStringLiteral("HARDWARE_TYPE"), QString()), "7");
  service->setHardwareType(oehtReadingUnit);
  service->setMode(ocrmOther);
  service->Connect();
  EXPECT_EQ(events, (QStringList{"Connecting", "Connected"}));
  // The connection now has two holders, the service's own Connect and the outside one. Disconnect
  // gives up the first, and the port closes only when ExternalDisconnect gives up the second.
  service->ExternalConnect();
  service->Disconnect();
  // The outside reader still holds the service connected.
  EXPECT_EQ(service->ConnectionStatus(), ocrsConnect);
  service->ExternalDisconnect();
  EXPECT_EQ(service->ConnectionStatus(), ocrsDisconnect);
  // Waiting for the second disconnect line lets the log catch up before the connect lines are
  // counted below.
  ASSERT_TRUE(ClientSystemTest::WaitFor([&] {
    return OperationLines().filter(QStringLiteral("COM4 Disconnected")).size() == 2;
  })) << OperationLines().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(OperationLines().filter(QStringLiteral("COM4 Connected 250 MODE4")).size(), 2);
}

TEST_F(EmitReadingServiceTest, AnMtrPackageTimeOutIsLoggedWithTheLatestCardKnown) {
  service->setHardwareType(oehtMtr);
  service->setMode(ocrmOther);
  service->Connect();
  rig.Run(100);
  ASSERT_TRUE(service->MtrDataInitialized());
  // Silenced after the first download is done, so only the search meets the package that does not
  // come. Package 5 is answered, package 6 is not.
  mtr.silent = {6};
  service->SearchPackageNumber(5, 6);
  rig.Run(3100);
  EXPECT_EQ(events.mid(2), QStringList{"MtrDataTimeOut 6"});
  // The expected text stops after "read" because a reading time follows, and the test does not
  // depend on how it is written.
  const QString expected = QStringLiteral("MTR package 6 timed out (latest card 200005, read");
  ASSERT_TRUE(ClientSystemTest::WaitFor([&] { return !OperationLines().filter(expected).isEmpty(); }))
      << OperationLines().join(QLatin1Char('\n')).toStdString();
}

// A host that takes start numbers itself keeps the card until one is typed.
struct HeldCards : StartNumberInput {
  void RequireInputNumber(std::shared_ptr<clsSICardData>) override {}
  // Keeping the shared pointer holds the card alive until the test hands it back with a start
  // number.
  void RequireEmitInputNumber(std::shared_ptr<clsEmitCardData> card) override { cards.push_back(card); }
  std::vector<std::shared_ptr<clsEmitCardData>> cards;
};

TEST_F(EmitReadingServiceTest, WithStartNumbersTheCardWaitsForItsNumber) {
  HeldCards host;
  // The signal carries the pointer by reference: the slot fills it in and the service reads it
  // after the emission, so the connection has to be a direct one.
  QObject::connect(service, &clsEmitReadingService::RequestInputNumberWindow,
                   [&host](StartNumberInput*& window) { window = &host; });
  service->setInputStartNumberFlag(true);
  service->setMode(ocrmCompetition);
  service->Connect();
  Read(123456);
  // GotCompetitorCard is missing here on purpose: with a host taking numbers, the card stops after
  // GotCardData.
  EXPECT_EQ(events.mid(2), (QStringList{"GettingCardData 123456", "GotCardData 123456"}));
  ASSERT_EQ(host.cards.size(), 1u);
  events.clear();
  service->AttendCardDataWithStartNumber(host.cards.front(), 104);
  EXPECT_EQ(events.size(), 1);
  EXPECT_TRUE(events.value(0).startsWith(QLatin1String("GotCompetitorCard 123456"))) << events.join(',').toStdString();
  // Skipping the three records of the reading itself shows that COMPETITION is written only once
  // the number is given, followed by CARD_USER.
  EXPECT_EQ(LocalEmitRecords().mid(3), (QStringList{"COMPETITION", "CARD_USER"}));
}

TEST_F(EmitReadingServiceTest, TheEcuTrafficGoesToTheLocalEmitLog) {
  service->setHardwareType(oehtEcu);
  service->setMode(ocrmOther);
  service->Connect();
  ASSERT_EQ(service->ConnectionStatus(), ocrsConnect);
  // Both directions are logged under the same record name; SEND and RECEIVE in the text below tell
  // them apart.
  EXPECT_EQ(LocalEmitRecords(), QStringList(6, QStringLiteral("ECU_RAW_DATA")));
  QFile file(clientSystem.LocalSystemObject()->LocalEmitDataObject()->CurrentLogFile());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QTextStream stream(&file);
  const QString text = stream.readAll();
  EXPECT_TRUE(text.contains(QStringLiteral("SEND /CD0"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("RECEIVE I\tIECU1"))) << text.toStdString();
}

// The client system's end stops the reader, told as a disconnect, and the
// desk's sub-information server.
TEST_F(EmitReadingServiceTest, TheClientSystemsEndStopsTheReaderAndTheSubInformationServer) {
  service->setMode(ocrmOther);
  service->Connect();
  ASSERT_EQ(service->ConnectionStatus(), ocrsConnect);
  ASSERT_TRUE(service->SubInfoControllerObject()->StartListen(0));
  bool terminating = false;
  // Connected before PrepareTerminate, as the signal could otherwise be missed. The end is not
  // immediate, so the states are checked only after it has been told.
  QObject::connect(&clientSystem, &clsClientSystem::Terminating, [&] { terminating = true; });
  clientSystem.PrepareTerminate();
  ASSERT_TRUE(ClientSystemTest::WaitFor([&] { return terminating; }));
  EXPECT_EQ(service->ConnectionStatus(), ocrsDisconnect);
  EXPECT_EQ(events, (QStringList{"Connecting", "Connected", "Disconnected"}));
  EXPECT_FALSE(service->SubInfoControllerObject()->IsListening());
}

// The desk's sub-information server is hosted by the service: a display on
// loopback hears what the desk sends.
TEST_F(EmitReadingServiceTest, TheSubInformationServerTalksToADisplayOnLoopback) {
  ctlSubInfoController* server = service->SubInfoControllerObject();
  ASSERT_NE(server, nullptr);
  // Port 0 lets the operating system choose a free port, which the display then asks for through
  // ListenPort.
  ASSERT_TRUE(server->StartListen(0));
  QTcpSocket display;
  display.connectToHost(QHostAddress::LocalHost, server->ListenPort());
  // Data sent before the server has taken the display in would reach nobody.
  ASSERT_TRUE(ClientSystemTest::WaitFor([&] { return server->ClientCount() == 1; }));
  server->SendData(QStringLiteral("RESULT 0:40:00"), 0);
  QByteArray heard;
  ASSERT_TRUE(ClientSystemTest::WaitFor([&] {
    heard += display.readAll();
    // The 14 characters of the text and the closing "|" make 15, at two bytes each in UTF-16 30
    // bytes. They may come in pieces, so they are gathered until complete.
    return heard.size() >= 30;
  }));
  EXPECT_EQ(TestSupport::Utf16LeText(heard), QStringLiteral("RESULT 0:40:00|"));
}

}  // namespace
}  // namespace OrvikClient2
