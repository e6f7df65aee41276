#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include "client/base/clsEmitCardData.h"
#include "client/base/clsPhysicalCardData.h"
#include "client/base/clsSICardData.h"
#include "client/readers/clsCardReader.h"
#include "client/readers/clsEmitReadingService.h"
#include "client/readers/clsSIReadingService.h"
#include "client/system/clsClientSystem.h"
#include "platform/ScriptedPrompt.h"
#include "platform/TestClock.h"
#include "support/InstalledTexts.h"
#include "tests/client/readers/DeviceOnPty.h"
#include "tests/client/readers/FakeEmitDevices.h"
#include "tests/client/readers/SIStationOnPty.h"
#include "tests/client/system/CardManagerTestSupport.h"

namespace OrvikClient2 {
namespace {

using namespace EmitTest;

constexpr int kEmitPort = 8;
constexpr int kSIPort = 7;
// A port whose device cannot be opened.
constexpr int kDeadPort = 9;

// Everything a card reader object reports, in order.
void RecordFacadeEvents(clsCardReader& reader, QStringList& events) {
  auto plain = [&](auto signal, const char* name) {
    QObject::connect(&reader, signal, [&events, name] { events << QString::fromLatin1(name); });
  };
  plain(&clsCardReader::Connecting, "Connecting");
  plain(&clsCardReader::Connected, "Connected");
  plain(&clsCardReader::Disconnected, "Disconnected");
  plain(&clsCardReader::ConnectFailed, "ConnectFailed");
  QObject::connect(&reader, &clsCardReader::GettingCardData,
                   [&events](int32_t number) { events << QStringLiteral("GettingCardData %1").arg(number); });
  QObject::connect(&reader, &clsCardReader::GotCardData,
                   [&events](std::shared_ptr<clsPhysicalCardData> card) {
                     events << QStringLiteral("GotCardData %1").arg(card->CardNumber());
                   });
  auto packages = [](const EmitMtrDataList& list) {
    QStringList numbers;
    for (const auto& data : list) numbers << QString::number(data->PackageNumber());
    return numbers.join(QLatin1Char(' '));
  };
  QObject::connect(&reader, &clsCardReader::SearchMtrSessionFinished,
                   [&events, packages](const EmitMtrDataList& list) {
                     events << QStringLiteral("SearchMtrSessionFinished [%1]").arg(packages(list));
                   });
  QObject::connect(&reader, &clsCardReader::MtrDataTimeOut,
                   [&events](int32_t number) { events << QStringLiteral("MtrDataTimeOut %1").arg(number); });
}

// A card reader object without a client system, with an Emit device (an MTR
// that answers its commands; a reading unit just sends) and a SPORTident
// station on pseudo-terminals, every timer on the test clock and the beeps
// recorded.
class CardReaderFacadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(emitDevice.Start()) << "no pseudo-terminal for the fake device";
    ASSERT_TRUE(station.Start()) << "no pseudo-terminal for the fake device";
    qputenv("ORVIK_SERIAL_PORT_9", "/nonexistent/orvik-no-such-port");
    RecordFacadeEvents(reader, events);
  }
  void TearDown() override { qunsetenv("ORVIK_SERIAL_PORT_9"); }

  // Lets the device answer between polls, 100 ms of the clock at a time.
  void Run(int milliseconds, Testing::DeviceOnPty& device) {
    for (int elapsed = 0; elapsed <= milliseconds; elapsed += 100) {
      device.Settle();
      clock.Advance(100);
    }
  }
  void Run(int milliseconds) { Run(milliseconds, emitDevice); }
  void ConnectEmit(OrvikEmitHardwareType hardware) {
    reader.setCardReaderType(oerutEmit);
    reader.setComPort(kEmitPort);
    reader.setEmitHardwareType(hardware);
    reader.Connect();
    Run(hardware == oehtMtr ? 500 : 0);
    // A loaded machine may be slower than the device's quiet spell: the MTR
    // walk of its sessions gets the test time it needs, within bounds.
    for (int step = 0; hardware == oehtMtr && !reader.MtrDataInitialized() && step < 50; ++step)
      Run(100);
  }
  void ConnectSI() {
    reader.setCardReaderType(oerutSI);
    reader.setComPort(kSIPort);
    reader.Connect();
    Run(4500, station);
  }
  void ReadEmitCard(int number) {
    emitDevice.Send(Scrambled(CardFrame(number)));
    Run(100);
  }
  static void DeleteLaterNow() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt{prompt};
  Platform::TestClock clock;
  Platform::ScopedClock scopedClock{clock};
  CardManagerTest::RecordedSounds sounds;
  FakeMtr mtr;
  Testing::DeviceOnPty emitDevice{kEmitPort, [this](const QByteArray& heard) { return mtr.Answer(heard); }};
  SITest::SIStationOnPty station{kSIPort};
  QStringList events;
  clsCardReader reader;
};

// The reading mode follows CardNumberOnly, and the beep rule reads both
// flags at each read: a beep for the number only in number-only reading, a
// beep for the card unless NoBeep.
TEST_F(CardReaderFacadeTest, TheModeAndTheBeepsFollowTheTwoFlags) {
  struct Case {
    bool cardNumberOnly;
    bool noBeep;
    OrvikCardReadingMode mode;
    QStringList reported;
    QStringList beeps;
  };
  const QString beep = QStringLiteral("beep 0");
  const Case cases[] = {
      {false, false, ocrmOther, {"GettingCardData 345678", "GotCardData 345678"}, {beep}},
      {false, true, ocrmOther, {"GettingCardData 345678", "GotCardData 345678"}, {}},
      {true, false, ocrmNumberOnly, {"GettingCardData 345678"}, {beep}},
      {true, true, ocrmNumberOnly, {"GettingCardData 345678"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "number only " << c.cardNumberOnly << ", no beep " << c.noBeep);
    reader.setCardNumberOnly(c.cardNumberOnly);
    reader.setNoBeep(c.noBeep);
    ConnectEmit(oehtReadingUnit);
    ASSERT_EQ(reader.ConnectionStatus(), ocrsConnect);
    EXPECT_EQ(reader.EmitReadingService()->Mode(), c.mode);
    EXPECT_EQ(reader.EmitReadingService()->HardwareType(), oehtReadingUnit);
    events.clear();
    sounds.TakePlayed();
    ReadEmitCard(345678);
    EXPECT_EQ(events, c.reported);
    EXPECT_EQ(sounds.TakePlayed(), c.beeps);
    reader.Disconnect();
    EXPECT_EQ(reader.EmitReadingService(), nullptr);
    // The card waits out the unit's repeat time before the next case.
    clock.Advance(11000);
  }
  // SPORTident: number-only reading reports the number alone, with its beep.
  reader.setCardNumberOnly(true);
  reader.setNoBeep(false);
  events.clear();
  ConnectSI();
  ASSERT_EQ(events, (QStringList{"Connecting", "Connected"}));
  EXPECT_EQ(reader.SIReadingService()->Mode(), ocrmNumberOnly);
  EXPECT_EQ(reader.EmitReadingService(), nullptr);
  QByteArray image(1024, '\0');
  image[18] = 40;
  for (int i = 0; i < 4; ++i) image[10 + i] = static_cast<char>(821003 >> (24 - 8 * i) & 0xFF);
  sounds.TakePlayed();
  station.Send(station.station.InsertBlockCard(0xE6, 821003, image));
  Run(1000, station);
  EXPECT_EQ(events.mid(2), QStringList{"GettingCardData 821003"});
  EXPECT_EQ(sounds.TakePlayed(), QStringList{beep});
}

// A second Connect while connecting or connected is ignored: one service,
// one connection. A failed connect leaves the service loaded and the
// reader free to connect again without a Disconnect.
TEST_F(CardReaderFacadeTest, ConnectIsIgnoredWhileConnectedAndWorksAgainAfterAFailure) {
  reader.setComPort(kDeadPort);
  reader.Connect();
  EXPECT_EQ(events, (QStringList{"Connecting", "ConnectFailed"}));
  EXPECT_EQ(reader.ConnectionStatus(), ocrsDisconnect);
  QPointer<clsEmitReadingService> service = reader.EmitReadingService();
  ASSERT_NE(service, nullptr);

  events.clear();
  reader.setComPort(kEmitPort);
  reader.Connect();
  reader.Connect();
  EXPECT_EQ(events, (QStringList{"Connecting", "Connected"}));
  EXPECT_EQ(reader.EmitReadingService(), service.data());
  EXPECT_EQ(service->ComPort(), kEmitPort);

  // A change of the settings reaches the service only at the next connect.
  reader.setEmitHardwareType(oehtMtr);
  EXPECT_EQ(service->HardwareType(), oehtReadingUnit);
  reader.Disconnect();
  EXPECT_EQ(events.last(), QStringLiteral("Disconnected"));
  DeleteLaterNow();
  EXPECT_TRUE(service.isNull());
  ConnectEmit(oehtMtr);
  EXPECT_EQ(reader.EmitReadingService()->HardwareType(), oehtMtr);
  EXPECT_EQ(mtr.heard.first(), QStringLiteral("ST"));
}

// The MTR's readings and commands act only through a connected Emit
// service: before connecting, and while connected through SPORTident with
// an Emit service still loaded from a failed connect, they give nothing.
TEST_F(CardReaderFacadeTest, TheMtrMembersAreNeutralUnlessConnectedThroughEmit) {
  auto expectNeutral = [&](const char* state) {
    SCOPED_TRACE(state);
    EXPECT_EQ(reader.MtrRecentPackageNumber(), 0);
    EXPECT_EQ(reader.MtrLatestStatusMessage(), nullptr);
    EXPECT_EQ(reader.MtrCurrentSessionStartData(), nullptr);
    EXPECT_EQ(reader.MtrPreviousSessionStartData(1), nullptr);
    EXPECT_FALSE(reader.MtrDataInitialized());
    EXPECT_EQ(reader.MtrSessionFirstPackage(0), 0);
    EXPECT_EQ(reader.MtrSessionLastPackage(0), 0);
    EXPECT_EQ(reader.MtrLatestStatusTime(), 0.0);
    EXPECT_EQ(reader.MtrFirstClockDifference(), 0.0);
    EXPECT_EQ(reader.MtrLatestClockDiffernce(), 0.0);
    const QStringList heardBefore = mtr.heard;
    const QStringList eventsBefore = events;
    reader.RequestMtrStatus();
    reader.SyncMtrClock();
    reader.ClearMtrBuffer();
    reader.SearchMtrSession(0);
    reader.SearchMtrPackageNumber(1, 3);
    reader.SearchMtrTimestamp(0, 1e6);
    reader.CancelMtrSearch();
    reader.ReadMtrDataAsCardData(std::make_shared<clsEmitMtrData>());
    Run(200);
    EXPECT_EQ(mtr.heard, heardBefore);
    EXPECT_EQ(events, eventsBefore);
  };
  expectNeutral("never connected");

  reader.setComPort(kDeadPort);
  reader.setEmitHardwareType(oehtMtr);
  reader.Connect();
  ASSERT_NE(reader.EmitReadingService(), nullptr);
  ConnectSI();
  ASSERT_EQ(reader.ConnectionStatus(), ocrsConnect);
  expectNeutral("connected through SPORTident");
  reader.Disconnect();

  ConnectEmit(oehtMtr);
  ASSERT_EQ(reader.ConnectionStatus(), ocrsConnect);
  EXPECT_EQ(reader.MtrRecentPackageNumber(), 40);
  ASSERT_NE(reader.MtrLatestStatusMessage(), nullptr);
  EXPECT_EQ(reader.MtrLatestStatusMessage()->OldestPackageNumber(), 1);
  EXPECT_TRUE(reader.MtrDataInitialized());
  EXPECT_EQ(reader.MtrSessionFirstPackage(1), 20);
  EXPECT_EQ(reader.MtrSessionLastPackage(1), 29);
  ASSERT_NE(reader.MtrCurrentSessionStartData(), nullptr);
  EXPECT_EQ(reader.MtrCurrentSessionStartData()->PackageNumber(), 30);
  events.clear();
  reader.SearchMtrPackageNumber(3, 4);
  Run(300);
  ASSERT_EQ(events, QStringList{"SearchMtrSessionFinished [3 4]"});
  auto stored = std::make_shared<clsEmitMtrData>();
  stored->setMessageData(MtrDataMessage(3, mtr.Stamp(3)));
  reader.ReadMtrDataAsCardData(stored);
  EXPECT_EQ(events.mid(1), (QStringList{"GettingCardData 200003", "GotCardData 200003"}));
}

// Cards from their text form, without any connection.
TEST_F(CardReaderFacadeTest, GetPhysicalDataBuildsACardOfTheGivenSystem) {
  auto held = std::make_shared<clsPhysicalCardData>();
  {
    auto mtrData = std::make_shared<clsEmitMtrData>();
    mtrData->setMessageData(MtrDataMessage(5, mtr.Stamp(5)));
    held->SetEmitMtrData(*mtrData, -1.0);
  }
  ASSERT_NE(held->EmitCardData(), nullptr);
  const QString emitText = held->EmitCardData()->OrvikFormat();
  struct Case {
    const char* name;
    OrvikCardDataType type;
    QString text;
    bool isNull;
    int cardNumber;
    bool holdsEmit;
    bool holdsSI;
  };
  const Case cases[] = {
      {"Emit, empty", ocdEmit, QString(), true, 0, false, false},
      {"Emit, not a card", ocdEmit, QStringLiteral("no card at all"), true, 0, false, false},
      {"Emit, valid", ocdEmit, emitText, false, 200005, true, false},
      {"SPORTident, empty", ocdSI, QString(), false, 0, false, true},
      {"another system", static_cast<OrvikCardDataType>(7), emitText, false, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString regnly = QStringLiteral("kept");
    const auto card = clsCardReader::GetPhysicalData(c.type, c.text, regnly);
    EXPECT_EQ(regnly, QStringLiteral("kept"));
    ASSERT_EQ(card == nullptr, c.isNull);
    if (!card) continue;
    EXPECT_EQ(card->EmitCardData() != nullptr, c.holdsEmit);
    EXPECT_EQ(card->SICardData() != nullptr, c.holdsSI);
    if (c.holdsEmit) {
      EXPECT_EQ(card->EmitCardData()->CardNumber(), c.cardNumber);
    }
    if (c.holdsSI) {
      EXPECT_EQ(card->SICardData()->CardNumber(), 0);
    }
  }
}

// A host that closes on its first card disconnects from inside the card's
// report: the service goes once the report has returned, and the reader can
// connect again.
TEST_F(CardReaderFacadeTest, ADisconnectFromInsideTheCardReportReleasesTheServiceAfterIt) {
  QObject host;
  QObject::connect(&reader, &clsCardReader::GotCardData, &host,
                   [this](std::shared_ptr<clsPhysicalCardData>) { reader.Disconnect(); });
  ConnectEmit(oehtReadingUnit);
  QPointer<clsEmitReadingService> service = reader.EmitReadingService();
  ReadEmitCard(345678);
  EXPECT_EQ(events.mid(2), (QStringList{"GettingCardData 345678", "GotCardData 345678", "Disconnected"}));
  EXPECT_EQ(reader.ConnectionStatus(), ocrsDisconnect);
  EXPECT_EQ(reader.EmitReadingService(), nullptr);
  DeleteLaterNow();
  EXPECT_TRUE(service.isNull());
  events.clear();
  ConnectEmit(oehtReadingUnit);
  EXPECT_EQ(events, (QStringList{"Connecting", "Connected"}));
}

// The reader's own end and its client system's end disconnect it.
TEST_F(CardReaderFacadeTest, DestructionAndTheClientSystemsEndDisconnect) {
  QObject watcher;
  QStringList serviceEvents;
  {
    clsCardReader own;
    own.setComPort(kEmitPort);
    own.Connect();
    ASSERT_EQ(own.ConnectionStatus(), ocrsConnect);
    QObject::connect(own.EmitReadingService(), &clsEmitReadingService::Disconnected, &watcher,
                     [&] { serviceEvents << QStringLiteral("Disconnected"); });
  }
  EXPECT_EQ(serviceEvents, QStringList{"Disconnected"});

  TemporaryHome home;
  QTemporaryDir folder;
  ClientSystemTest::RecordingClientWindows windows;
  ASSERT_FALSE(TestSupport::CopyDemoEvent(folder.path()).isEmpty());
  clsClientSystem clientSystem;
  ASSERT_TRUE(ClientSystemTest::StartRoot(clientSystem, folder.path()));
  reader.setClientSystemObject(&clientSystem);
  ConnectEmit(oehtReadingUnit);
  ASSERT_EQ(reader.ConnectionStatus(), ocrsConnect);
  // The services are handed no client system: nothing of the event is read.
  EXPECT_EQ(reader.EmitReadingService()->Mode(), ocrmOther);
  clientSystem.PrepareTerminate();
  ASSERT_TRUE(ClientSystemTest::WaitFor([&] { return reader.ConnectionStatus() == ocrsDisconnect; }));
  EXPECT_EQ(events.last(), QStringLiteral("Disconnected"));
  EXPECT_EQ(reader.EmitReadingService(), nullptr);
}

}  // namespace
}  // namespace OrvikClient2
