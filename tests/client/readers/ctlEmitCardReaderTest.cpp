/*
 * Drives ctlEmitCardReader through an in-memory port for its three hardware types: the plain
 * reading unit, the MTR and the ECU. Each test sends bytes or calls the control, lets the rig's
 * clock run, and compares the recorded events as strings. The fake MTR and ECU answer what the
 * control writes and keep a list of the commands they heard, so both directions can be checked.
 * The fixtures set the hardware type before connecting, and the members are declared so that the
 * reader is destroyed first, while its port, fake device and event list still exist.
 */
#include <gtest/gtest.h>

#include "client/readers/ctlEmitCardReader.h"
#include "platform/ScriptedPrompt.h"
#include "support/InstalledTexts.h"
#include "tests/client/readers/FakeEmitDevices.h"

namespace OrvikClient2 {
namespace {

using namespace EmitTest;

// Reading unit ---------------------------------------------------------------------

class EmitUnitControlTest : public ::testing::Test {
 protected:
  // Recording starts before Connect because both events are raised during that call. They are then
  // cleared, so each test sees just what it causes itself.
  void SetUp() override {
    RecordReaderEvents(reader, events);
    reader.Connect();
    ASSERT_EQ(events, (QStringList{"Connecting", "Connected"}));
    events.clear();
  }
  void Read(int cardNumber) {
    rig.Send(Scrambled(CardFrame(cardNumber)));
    // Ten milliseconds are enough for a poll to pick up the bytes. This time also counts towards
    // the periods the tests measure.
    rig.Run(10);
  }

  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt{prompt};
  // The reading unit only sends, so the rig answers whatever is written with nothing.
  MemoryDeviceRig rig{[](const QByteArray&) { return QByteArray(); }};
  // Before the reader: its destructor still reports.
  QStringList events;
  ctlEmitCardReader reader;
};

TEST_F(EmitUnitControlTest, ACardLyingOnTheUnitIsReportedOnceUntilTenSecondsPassed) {
  EXPECT_EQ(rig.port->Settings(), QStringLiteral("9600,N,8,2"));
  EXPECT_EQ(reader.ConnectionStatus(), ocrsConnect);
  EXPECT_EQ(reader.ButtonCaption(), QStringLiteral("Disconnect"));
  EXPECT_FALSE(reader.ControlsEnabled());
  Read(123456);
  // Each round lasts 990 + 10 ms, so the card is seen again after 1, 2 and so on up to 9 seconds.
  // None of these readings may add an event.
  for (int second = 0; second < 9; ++second) {
    rig.Run(990);
    Read(123456);
  }
  EXPECT_EQ(events, (QStringList{"GettingCardData 123456", "GotCardData 123456"}));
  events.clear();
  // A full ten seconds without the card puts the next reading outside the period, whether it is
  // counted from the first or from the latest reading.
  rig.Run(10000);
  Read(123456);
  EXPECT_EQ(events, (QStringList{"GettingCardData 123456", "GotCardData 123456"}));
}

// The two events are independent: 9999 yields a card without the progress event, while number-only
// mode yields the progress event without a card.
TEST_F(EmitUnitControlTest, SmallNumbersGetNoProgressAndNumberOnlyGetsNoCard) {
  Read(9999);
  EXPECT_EQ(events, QStringList{"GotCardData 9999"});
  events.clear();
  reader.setCardNumberOnly(true);
  Read(654321);
  EXPECT_EQ(events, QStringList{"GettingCardData 654321"});
}

TEST_F(EmitUnitControlTest, GarbledBytesAreDroppedWithoutLosingTheNextCard) {
  QByteArray broken = Scrambled(CardFrame(111111));
  // XOR with a non-zero value is certain to change the byte, so the damage doesn't depend on what
  // the frame holds there.
  broken[100] = static_cast<char>(broken[100] ^ 0x55);
  rig.Send(broken + QByteArray(500, '\x20'));
  rig.Run(10);
  // Its header was sound: the reading began, but no card came of it.
  EXPECT_EQ(events, QStringList{"GettingCardData 111111"});
  events.clear();
  Read(222222);
  EXPECT_EQ(events, (QStringList{"GettingCardData 222222", "GotCardData 222222"}));
}

// A card's handler may let the event loop run (printing does): a poll tick
// then must not read the port in the middle of the bytes still being handled.
TEST_F(EmitUnitControlTest, APollWhileACardIsHandledWaitsForTheHandlerToEnd) {
  // This frame is split in two. Its first half arrives while card 111111 is being handled and
  // 333333 is still waiting among the bytes already read; a nested read would push that half in
  // front of 333333 and spoil both frames.
  const QByteArray later = Scrambled(CardFrame(222222));
  bool nested = false;
  QObject::connect(&reader, &ctlEmitCardReader::GotCardData, [&](std::shared_ptr<clsEmitCardData>) {
    // The handler runs for all three cards, but only the first may send the half frame, otherwise
    // it would be sent repeatedly.
    if (nested) return;
    nested = true;
    rig.Send(later.left(later.size() / 2));
    rig.Run(10);
  });
  rig.Send(Scrambled(CardFrame(111111)) + Scrambled(CardFrame(333333)));
  rig.Run(10);
  rig.Send(later.mid(later.size() / 2));
  rig.Run(10);
  // The filter keeps entries containing this text, which leaves out the GettingCardData ones.
  // 222222 comes last because its bytes are taken up after the handler has returned.
  EXPECT_EQ(events.filter(QStringLiteral("GotCardData")),
            (QStringList{"GotCardData 111111", "GotCardData 333333", "GotCardData 222222"}));
}

TEST_F(EmitUnitControlTest, AFailingPortEndsTheLinkAndAConnectedControlIgnoresConnect) {
  // The control is already connected here, so a second Connect must neither raise events nor
  // restart the link.
  reader.Connect();
  EXPECT_TRUE(events.isEmpty());
  rig.port->failRead = true;
  rig.Send("x");
  rig.Run(10);
  EXPECT_EQ(events, QStringList{"Disconnected"});
  EXPECT_EQ(reader.ConnectionStatus(), ocrsDisconnect);
  EXPECT_TRUE(reader.ControlsEnabled());
  EXPECT_EQ(reader.ButtonCaption(), QStringLiteral("Connect"));
}

// Uses no fixture, because the fixture connects in SetUp and this port has to refuse before the
// first connection. The failure is reported within Connect, without any time passing.
TEST(EmitControlPortTest, APortThatWillNotOpenFailsTheConnectAndPortZeroIsOne) {
  MemoryDeviceRig rig{[](const QByteArray&) { return QByteArray(); }};
  // Before the reader: its destructor still reports.
  QStringList events;
  ctlEmitCardReader reader;
  RecordReaderEvents(reader, events);
  reader.setComPort(0);
  EXPECT_EQ(reader.ComPort(), 1);
  rig.port->failOpen = true;
  reader.Connect();
  EXPECT_EQ(events, (QStringList{"Connecting", "ConnectFailed"}));
  EXPECT_EQ(reader.ConnectionStatus(), ocrsDisconnect);
  EXPECT_TRUE(reader.ButtonEnabled());
}

// MTR ------------------------------------------------------------------------------------

class EmitMtrControlTest : public ::testing::Test {
 protected:
  // Leaves the connection to the tests, since some of them first change how the fake MTR behaves.
  void SetUp() override {
    RecordReaderEvents(reader, events);
    reader.setHardwareType(oehtMtr);
  }
  // Connects and lets the start-up download finish.
  void ConnectAndDownload() {
    reader.Connect();
    rig.Run(100);
    ASSERT_EQ(reader.ConnectionStatus(), ocrsConnect);
    ASSERT_TRUE(reader.MtrDataInitialized());
    events.clear();
    mtr.heard.clear();
  }

  InstalledTexts texts;
  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt{prompt};
  // Declared before the rig, whose answer function uses it.
  FakeMtr mtr;
  MemoryDeviceRig rig{[this](const QByteArray& written) { return mtr.Answer(written); }};
  // Before the reader: its destructor still reports.
  QStringList events;
  ctlEmitCardReader reader;
};

TEST_F(EmitMtrControlTest, AnMtrThatNeverAnswersFailsAfterThreeSeconds) {
  mtr.answersStatus = false;
  reader.Connect();
  EXPECT_EQ(rig.port->Settings(), QStringLiteral("9600,N,8,1"));
  // Stops at 2.99 s, just short of the limit, and the next 20 ms cross it. The single ST heard
  // shows that the status request isn't repeated in the meantime.
  rig.Run(2990);
  EXPECT_EQ(events, QStringList{"Connecting"});
  EXPECT_EQ(reader.ConnectionStatus(), ocrsConnecting);
  rig.Run(20);
  EXPECT_EQ(events, (QStringList{"Connecting", "ConnectFailed"}));
  EXPECT_FALSE(rig.port->IsOpen());
  EXPECT_EQ(mtr.heard, QStringList{"ST"});
}

TEST_F(EmitMtrControlTest, TheStartUpDownloadFetchesTheNewestAndTheSessionStarts) {
  reader.Connect();
  // A clock command while the download runs is refused.
  rig.Run(5);
  // Being connected and having the data are separate states: the link counts as up while packages
  // are still being fetched.
  ASSERT_EQ(reader.ConnectionStatus(), ocrsConnect);
  EXPECT_FALSE(reader.MtrDataInitialized());
  reader.SyncClock();
  EXPECT_EQ(prompt.MessageTexts(), QStringList{"SyncClock Failed"});
  rig.Run(100);
  // Package 40 is the newest; the others are the first packages of the sessions, fetched backwards
  // from 30 to 1. No SC appears, so the refused clock command was not sent.
  EXPECT_EQ(mtr.heard, (QStringList{"ST", "GB 40", "GB 30", "GB 20", "GB 10", "GB 1"}));
  EXPECT_TRUE(reader.MtrDataInitialized());
  EXPECT_EQ(events, (QStringList{"Connecting", "Connected"}));
  EXPECT_EQ(reader.RecentPackageNumber(), 40);
  ASSERT_NE(reader.CurrentSessionStartData(), nullptr);
  // Session 0 is the current one and higher numbers go back in time: 0 starts at 30, 1 at 20, 2 at
  // 10 and 3 at 1. There is no fourth previous session, hence the null below.
  EXPECT_EQ(reader.CurrentSessionStartData()->PackageNumber(), 30);
  ASSERT_NE(reader.PreviousSessionStartData(2), nullptr);
  EXPECT_EQ(reader.PreviousSessionStartData(2)->PackageNumber(), 10);
  EXPECT_EQ(reader.PreviousSessionStartData(4), nullptr);
  // Times are counted in days, so 1/86400 allows a difference of one second.
  EXPECT_NEAR(reader.FirstClockDifference(), 0.0, 1.0 / 86400.0);
  EXPECT_EQ(reader.SessionFirstPackage(1), 20);
  // A finished session ends one package before the next one starts, 30 - 1 = 29. The current
  // session ends at the newest package, 40.
  EXPECT_EQ(reader.SessionLastPackage(1), 29);
  EXPECT_EQ(reader.SessionLastPackage(0), 40);

  mtr.heard.clear();
  reader.SyncClock();
  reader.ClearBuffer();
  EXPECT_EQ(mtr.heard, (QStringList{"SC", "CL"}));
}

TEST_F(EmitMtrControlTest, APackageThatNeverComesTimesOutAndTheDownloadGoesOn) {
  mtr.silent = {20};
  reader.Connect();
  rig.Run(100);
  EXPECT_FALSE(reader.MtrDataInitialized());
  // The wait for package 20 runs out after about three seconds. The package is reported and not
  // requested again, and the download continues with 10 and 1.
  rig.Run(3000);
  EXPECT_EQ(events, (QStringList{"Connecting", "Connected", "MtrDataTimeOut 20"}));
  EXPECT_EQ(mtr.heard, (QStringList{"ST", "GB 40", "GB 30", "GB 20", "GB 10", "GB 1"}));
  EXPECT_TRUE(reader.MtrDataInitialized());
}

// Each search reports exactly once, also when it ends by itself.
TEST_F(EmitMtrControlTest, PackageSearchesReportOnceWithWhatTheyFound) {
  ConnectAndDownload();
  struct Case {
    // Held as a function so that the search starts only after the row's silent packages have been
    // set.
    std::function<void()> start;
    QSet<int> silent;
    QStringList expected;
  };
  // The session starts are 1, 10, 20 and 30, so session 2 covers 10 to 19 and session 5 doesn't
  // exist. A silent package is left out of the result, even when it is the last one wanted. A
  // reversed range or one starting at 0 finishes with an empty list.
  const Case cases[] = {
      {[&] { reader.SearchNumber(5, 8); }, {}, {"SearchSessionFinished [5 6 7 8]"}},
      {[&] { reader.SearchSession(2); }, {}, {"SearchSessionFinished [10 11 12 13 14 15 16 17 18 19]"}},
      {[&] { reader.SearchNumber(5, 7); }, {6}, {"MtrDataTimeOut 6", "SearchSessionFinished [5 7]"}},
      {[&] { reader.SearchNumber(5, 7); }, {7}, {"MtrDataTimeOut 7", "SearchSessionFinished [5 6]"}},
      {[&] { reader.SearchNumber(8, 5); }, {}, {"SearchSessionFinished []"}},
      {[&] { reader.SearchNumber(0, 5); }, {}, {"SearchSessionFinished []"}},
      {[&] { reader.SearchSession(5); }, {}, {"SearchSessionFinished []"}},
  };
  for (const Case& c : cases) {
    mtr.silent = c.silent;
    events.clear();
    c.start();
    // Leaves room for the time-out of a silent package and the rest of the search, so a second
    // finish event would show up too.
    rig.Run(7000);
    EXPECT_EQ(events, c.expected);
  }
}

TEST_F(EmitMtrControlTest, TimeStampSearchesFindTheFirstPackageAndCollectToTheEnd) {
  ConnectAndDownload();
  const double minute = Platform::DateSerial::FromTime(0, 1, 0);
  struct Case {
    double start, end;
    QString expected;
  };
  // Both limits are inclusive. A start between two packages begins with the later one, a start
  // before package 1 begins with 1, and an end beyond package 40 stops at 40.
  const Case cases[] = {
      {mtr.Stamp(25) - minute / 2, mtr.Stamp(28), "SearchTimestampFinished [25 26 27 28]"},
      {mtr.Stamp(1) - minute, mtr.Stamp(3), "SearchTimestampFinished [1 2 3]"},
      {mtr.Stamp(38), mtr.Stamp(50), "SearchTimestampFinished [38 39 40]"},
      {mtr.Stamp(41), mtr.Stamp(50), "SearchTimestampFinished []"},
  };
  for (const Case& c : cases) {
    events.clear();
    reader.SearchTimestamp(c.start, c.end);
    rig.Run(2000);
    EXPECT_EQ(events, QStringList{c.expected});
  }
  // A search cancelled half-way reports what it found so far.
  events.clear();
  mtr.silent = {27};
  // Package 27 doesn't answer, so after 200 ms the search is still waiting for it, well before its
  // time-out. Cancelling then reports 25 and 26 at once.
  reader.SearchTimestamp(mtr.Stamp(25) - minute / 2, mtr.Stamp(30));
  rig.Run(200);
  reader.CancelSearch();
  EXPECT_EQ(events, QStringList{"SearchTimestampFinished [25 26]"});
}

TEST_F(EmitMtrControlTest, ARealTimeMessageIsACardAndAStoredOneIsNot) {
  ConnectAndDownload();
  rig.Send(mtr.ReadCard());
  rig.Run(10);
  EXPECT_EQ(events, (QStringList{"GettingCardData 200041", "GotCardData 200041"}));
  events.clear();
  // A package already known never counts as real-time, whatever its flag says.
  rig.Send(MtrDataMessage(12, mtr.Stamp(12), 0x5A));
  rig.Run(10);
  EXPECT_TRUE(events.isEmpty());
  // The next package after a real-time one is real-time without its flag.
  ++mtr.recent;
  // Number 42 follows directly on the real-time package 41, which is what makes it count as
  // real-time here.
  rig.Send(MtrDataMessage(42, mtr.Stamp(42)));
  rig.Run(10);
  EXPECT_EQ(events, (QStringList{"GettingCardData 200042", "GotCardData 200042"}));
}

// ECU --------------------------------------------------------------------------------------

class EmitEcuControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RecordReaderEvents(reader, events);
    reader.setHardwareType(oehtEcu);
  }
  void Send(const QString& line) {
    rig.Send(FakeEcu::Line(line));
    rig.Run(10);
  }

  Platform::ScriptedPrompt prompt;
  Platform::ScopedPrompt scopedPrompt{prompt};
  // Must exist before the rig and outlive it, because the rig's answer function calls it.
  FakeEcu ecu;
  MemoryDeviceRig rig{[this](const QByteArray& written) { return ecu.Answer(written); }};
  // Before the reader: its destructor still reports.
  QStringList events;
  ctlEmitCardReader reader;
};

TEST_F(EmitEcuControlTest, ConnectingSetsCodeFormatDateAndClockThenWaitsForTheRightAnswer) {
  // The control code also selects the format command: 240 leads to /PP7 and 5 to /PP0.
  for (const auto& [code, format] : {std::pair{240, QStringLiteral("/PP7")}, std::pair{5, QStringLiteral("/PP0")}}) {
    SCOPED_TRACE(code);
    ecu.heard.clear();
    events.clear();
    reader.SetEcuControlCode(code, 0);
    reader.Connect();
    EXPECT_EQ(rig.port->Settings(), QStringLiteral("115200,N,8,1"));
    // The whole exchange with the ECU takes place inside Connect, so both events are there without
    // running the rig.
    ASSERT_EQ(events, (QStringList{"Connecting", "Connected"}));
    ASSERT_EQ(ecu.heard.size(), 5);
    EXPECT_EQ(ecu.heard[0], QStringLiteral("/CD%1").arg(code));
    EXPECT_EQ(ecu.heard[1], format);
    EXPECT_EQ(ecu.heard[2], QStringLiteral("/SD01.01.2026"));
    // The last digit of the seconds is left open, which accepts 12:00:00 to 12:00:09, as the clock
    // may advance during the exchange.
    EXPECT_TRUE(ecu.heard[3].startsWith(QLatin1String("/SC12:00:0"))) << ecu.heard[3].toStdString();
    EXPECT_EQ(ecu.heard[4], QStringLiteral("/ST"));
    // Without this the second round would find the control connected, and its Connect would send
    // nothing.
    reader.Disconnect();
  }
}

TEST_F(EmitEcuControlTest, AnEcuThatIsSilentOrWhoseClockIsOffFailsTheConnect) {
  for (const bool silent : {true, false}) {
    ecu.answers = !silent;
    // Only one cause is active at a time: the silent ECU has a correct clock, and the answering
    // one is three seconds off.
    ecu.clockOffsetMs = silent ? 0 : 3000;
    events.clear();
    reader.Connect();
    EXPECT_EQ(events, (QStringList{"Connecting", "ConnectFailed"}));
    EXPECT_FALSE(rig.port->IsOpen());
  }
}

TEST_F(EmitEcuControlTest, CardLinesBecomeCardsAndARepeatedCardIsDropped) {
  reader.Connect();
  ASSERT_EQ(reader.ConnectionStatus(), ocrsConnect);
  events.clear();
  const QString card = QStringLiteral("\tM5\tX1\tS4242\tW10:20:31.500\tP1-31-0:05:10.250\tP2-250-0:20:30.000");
  Send(QStringLiteral("D") + card);
  EXPECT_EQ(events, (QStringList{"GettingCardData 4242", "GotCardData 4242"}));
  events.clear();
  // The same card content is dropped when the line starts with N, yet reported again when it
  // starts with D, as the next lines show.
  Send(QStringLiteral("N") + card);
  EXPECT_TRUE(events.isEmpty());
  Send(QStringLiteral("D") + card);
  EXPECT_EQ(events, (QStringList{"GettingCardData 4242", "GotCardData 4242"}));
  events.clear();
  // Information lines are reported once the link is up.
  Send(QStringLiteral("I\tIECU1\tW12:00:01.000\tC5\tX0\tM18"));
  EXPECT_EQ(events, QStringList{"GotEcuFrameMessage ECU1 5 0 18"});
}

}  // namespace
}  // namespace OrvikClient2
