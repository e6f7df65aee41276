/*
 * Runs ctlSICardReader against a simulated station to check connecting, reading each card family,
 * radio records and the captions. The control works on timers, so after each call or sent frame
 * the test lets the rig's clock run and then compares three records: the events raised, the
 * commands the station heard and the openings of the port. Most tests first connect through the
 * fixture, which empties the event and command lists afterwards. Radio readout and the station's
 * protocol value have to match before connecting, or the control refuses the station.
 */
#include <gtest/gtest.h>

#include <functional>

#include "client/readers/ctlSICardReader.h"
#include "tests/client/readers/SIReaderRig.h"

namespace OrvikClient2 {
namespace {

using namespace SITest;

// Memory is handled in blocks of 128 bytes, so byte n of block b lies at 128 * b + n.
QByteArray BlockImage(int blocks) { return QByteArray(128 * blocks, '\0'); }

// SI-Card 6 memory: number at bytes 10 to 13, punch count at byte 18.
QByteArray Si6Memory(int32_t number, int punches) {
  QByteArray image = BlockImage(8);
  // Stores the number with its highest byte first: 821003 is 0x0C870B and becomes 00 0C 87 0B.
  for (int i = 0; i < 4; ++i) PutByte(image, 10 + i, number >> (24 - 8 * i));
  PutByte(image, 18, punches);
  return image;
}

// SI-Card 8 family memory: punch count at byte 22, series in byte 24, number at 25 to 27.
QByteArray Si8Memory(int series, int32_t number, int punches, int block3Byte66 = 0) {
  QByteArray image = BlockImage(8);
  PutByte(image, 22, punches);
  // The series takes only the low half of the byte; the high half is filled with ones, so series 1
  // is stored as F1 and 15 as FF.
  PutByte(image, 24, 0xF0 | series);
  PutByte(image, 25, number >> 16);
  PutByte(image, 26, number >> 8);
  PutByte(image, 27, number);
  // Byte 66 of block 3 is index 450 of the image. It decides whether blocks 1 and 2 are requested
  // too.
  PutByte(image, 3 * 128 + 66, block3Byte66);
  return image;
}

class SICardReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { RecordReaderEvents(reader, events); }
  // Connects at the first speed and forgets what that took.
  void ConnectNow() {
    // Connect only starts the attempt here; the handshake completes while the rig runs. The lists
    // are cleared so that the handshake's commands don't mix with those of the test.
    reader.Connect();
    rig.Run(300);
    ASSERT_EQ(reader.ConnectionStatus(), ocrsConnect);
    events.clear();
    rig.station.heard.clear();
  }

  MemoryStationRig rig;
  // Before the reader, which may still report its disconnect when it goes.
  QStringList events;
  ctlSICardReader reader;
};

TEST_F(SICardReaderTest, AStationAnsweringAtTheFirstSpeedConnectsAtOnce) {
  reader.setComPort(3);
  reader.Connect();
  // Until the station has answered, the button is disabled and the status stays at connecting.
  EXPECT_EQ(reader.ConnectionStatus(), ocrsConnecting);
  EXPECT_FALSE(reader.ButtonEnabled());
  rig.Run(300);
  EXPECT_EQ(events, (QStringList{"Connecting", "Connected"}));
  EXPECT_EQ(rig.station.heard, (QStringList{"F0", "83", "F9"}));
  EXPECT_EQ(rig.port->openings, QStringList{"open 3 38400,N,8,1"});
  EXPECT_EQ(reader.ButtonCaption(), QStringLiteral("Disconnect"));
  EXPECT_TRUE(reader.ButtonEnabled());
  EXPECT_FALSE(reader.PortListEnabled());
  // The handshake time-out is gone: nothing more happens later.
  rig.Run(10000);
  EXPECT_EQ(events, (QStringList{"Connecting", "Connected"}));
}

TEST_F(SICardReaderTest, AStationSilentAtTheFirstSpeedIsFoundAtTheSecond) {
  rig.station.silentWakeUps = 1;
  reader.Connect();
  // Opening waits 0.5 s, then the station has 3 s to answer.
  rig.Run(2900);
  EXPECT_EQ(events, QStringList{"Connecting"});
  // The first 100 ms complete the three seconds of the first speed. The rest covers closing the
  // port, opening it at 4800 and the handshake there.
  rig.Run(100 + 500 + 500 + 300);
  EXPECT_EQ(events, (QStringList{"Connecting", "Connected"}));
  EXPECT_EQ(rig.port->openings,
            (QStringList{"open 1 38400,N,8,1", "close", "open 1 4800,N,8,1"}));
  // The wake-up F0 is heard once per speed, while 83 and F9 follow only after it has been
  // answered.
  EXPECT_EQ(rig.station.heard, (QStringList{"F0", "F0", "83", "F9"}));
}

TEST_F(SICardReaderTest, AStationSilentAtBothSpeedsTimesOut) {
  rig.station.silentWakeUps = 2;
  reader.Connect();
  // Opening waits 0.5 s; the station then has 3 s at each speed.
  rig.Run(2900);
  EXPECT_EQ(rig.port->openings, QStringList{"open 1 38400,N,8,1"});
  rig.Run(3000);
  // Giving up on the first speed raises no event. The time-out and the failure are reported once,
  // after the second speed has failed as well.
  EXPECT_EQ(events, QStringList{"Connecting"});
  EXPECT_EQ(rig.port->openings,
            (QStringList{"open 1 38400,N,8,1", "close", "open 1 4800,N,8,1"}));
  rig.Run(1100);
  EXPECT_EQ(events, (QStringList{"Connecting", "CommTimeOut", "ConnectFailed"}));
  EXPECT_FALSE(rig.port->IsOpen());
  EXPECT_EQ(reader.ConnectionStatus(), ocrsDisconnect);
  EXPECT_TRUE(reader.ButtonEnabled());
  EXPECT_TRUE(reader.PortListEnabled());
}

TEST_F(SICardReaderTest, DisconnectWhileConnectingEndsTheAttempt) {
  rig.station.silentWakeUps = 2;
  reader.Connect();
  rig.Run(1000);
  reader.Disconnect();
  // Long enough for both speeds to have been tried, so an attempt still running would show up as
  // another opening or event.
  rig.Run(10000);
  EXPECT_EQ(events, (QStringList{"Connecting", "Disconnected"}));
  EXPECT_EQ(rig.port->openings, (QStringList{"open 1 38400,N,8,1", "close"}));
  // No timer of the abandoned attempt may remain, neither for polling nor for the time-out.
  EXPECT_EQ(rig.clock.ActiveTimerCount(), 0);
}

TEST_F(SICardReaderTest, AWrongProtocolSettingClosesThePort) {
  struct Case {
    const char* name;
    int protocol;
    bool radioReadout;
    bool accepted;
  };
  // The lowest bit marks the extended protocol and the next one auto send. The first must be set,
  // and the second must equal the radio readout setting: 0x03 is accepted with radio readout and
  // refused without it. 0x00 has the right auto send value and fails on the lowest bit alone.
  const Case cases[] = {{"extended, no auto send", 0x01, false, true},
                        {"auto send without radio readout", 0x03, false, false},
                        {"no auto send for radio readout", 0x01, true, false},
                        {"auto send for radio readout", 0x03, true, true},
                        {"not extended", 0x00, false, false}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    rig.station.protocol = row.protocol;
    reader.setRadioReadout(row.radioReadout);
    events.clear();
    reader.Connect();
    rig.Run(300);
    const QStringList expected = row.accepted
                                     ? QStringList{"Connecting", "Connected"}
                                     : QStringList{"Connecting", "WrongProtocol", "ConnectFailed"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(rig.port->IsOpen(), row.accepted);
    // Ends the link of an accepted row, so that the next row connects afresh with its own protocol
    // value.
    reader.Disconnect();
  }
}

TEST_F(SICardReaderTest, APortThatDoesNotOpenFailsAlone) {
  reader.Connect();  // makes the port
  reader.Disconnect();
  events.clear();
  // The flag can be set only once the port exists, hence the connect and disconnect above.
  rig.port->failOpen = true;
  reader.Connect();
  EXPECT_EQ(events, (QStringList{"Connecting", "ConnectFailed"}));
  EXPECT_EQ(reader.ConnectionStatus(), ocrsDisconnect);
  // Disconnect while disconnected raises nothing.
  events.clear();
  reader.Disconnect();
  EXPECT_TRUE(events.isEmpty());
}

TEST_F(SICardReaderTest, APortFailingWhilePolledEndsTheLink) {
  ConnectNow();
  rig.port->failRead = true;
  // The error is found by the regular poll, without any data having been sent. It raises
  // Disconnected rather than ConnectFailed because the link was already up.
  rig.Run(100);
  EXPECT_EQ(events, QStringList{"Disconnected"});
  EXPECT_EQ(reader.ConnectionStatus(), ocrsDisconnect);
  EXPECT_EQ(reader.ButtonCaption(), QStringLiteral("Connect"));
}

struct CardCase {
  const char* name;
  std::function<QByteArray(FakeSIStation&)> insert;
  QStringList heard;  // block requests and the acknowledge
  int32_t cardNumber;  // the inserted number reported; 0: no card data
  // A value above 0 must match the reported number exactly, while -1 only requires that some card
  // was reported.
  int32_t readNumber;
};

TEST_F(SICardReaderTest, EachCardFamilyIsReadInItsBlockOrder) {
  // Punch blocks hold 32 punches each. On SI-Card 6 they are read in the order 6, 7, 2, 3, 4, 5,
  // so 20 punches need one block, 40 need two and 170 need all six. The series 15 cards start
  // their punches at block 4, and 50 punches take blocks 4 and 5. SIAC and SI-Card 10 share series
  // 15 and differ here by number: only the 8001092 and 8001093 cards have block 3 read. An unknown
  // series is given up after block 0, without an acknowledge.
  const std::vector<CardCase> cases = {
      {"SI-Card 6, 40 punches",
       [](FakeSIStation& s) { return s.InsertBlockCard(0xE6, 821003, Si6Memory(821003, 40)); },
       {"E1 0", "E1 1", "E1 6", "E1 7", "ACK"}, 821003, 821003},
      {"SI-Card 6, 20 punches",
       [](FakeSIStation& s) { return s.InsertBlockCard(0xE6, 821004, Si6Memory(821004, 20)); },
       {"E1 0", "E1 1", "E1 6", "ACK"}, 821004, 821004},
      {"SI-Card 6, 170 punches",
       [](FakeSIStation& s) { return s.InsertBlockCard(0xE6, 821005, Si6Memory(821005, 170)); },
       {"E1 0", "E1 1", "E1 6", "E1 7", "E1 2", "E1 3", "E1 4", "E1 5", "ACK"}, 821005, 821005},
      {"SIAC, 50 punches",
       [](FakeSIStation& s) { return s.InsertBlockCard(0xE8, 8001092, Si8Memory(15, 8001092, 50)); },
       {"EF 0", "EF 3", "EF 4", "EF 5", "ACK"}, 8001092, 8001092},
      {"SIAC, 50 punches, byte 66 of block 3 from 4",
       [](FakeSIStation& s) { return s.InsertBlockCard(0xE8, 8001093, Si8Memory(15, 8001093, 50, 4)); },
       {"EF 0", "EF 3", "EF 1", "EF 2", "EF 4", "EF 5", "ACK"}, 8001093, 8001093},
      {"SI-Card 10, 10 punches",
       [](FakeSIStation& s) { return s.InsertBlockCard(0xE8, 7000123, Si8Memory(15, 7000123, 10)); },
       {"EF 0", "EF 4", "ACK"}, 7000123, 7000123},
      {"SI-Card 9",
       [](FakeSIStation& s) { return s.InsertBlockCard(0xE8, 1234567, Si8Memory(1, 1234567, 5)); },
       {"EF 0", "EF 1", "ACK"}, 1234567, 1234567},
      {"unknown series",
       [](FakeSIStation& s) { return s.InsertBlockCard(0xE8, 3000000, Si8Memory(9, 3000000, 5)); },
       {"EF 0"}, 3000000, 0},
      {"SI-Card 5 of series 1",
       [](FakeSIStation& s) {
         QByteArray image(128, '\0');
         // The two bytes form 0x3039, which is 12345. For series 2 the inserted number becomes 2 *
         // 100000 + 12345 = 212345, while series 1 adds nothing.
         PutByte(image, 4, 0x30);
         PutByte(image, 5, 0x39);
         PutByte(image, 6, 1);
         return s.InsertSi5(1, 0x30, 0x39, image);
       },
       {"B1", "ACK"}, 12345, -1},
      {"SI-Card 5 of series 2",
       [](FakeSIStation& s) { return s.InsertSi5(2, 0x30, 0x39, QByteArray(128, '\0')); },
       {"B1", "ACK"}, 212345, -1},
  };
  ConnectNow();
  for (const CardCase& row : cases) {
    SCOPED_TRACE(row.name);
    events.clear();
    rig.station.heard.clear();
    rig.Send(row.insert(rig.station));
    // Gives the longest row, with its eight block requests, time to finish before the lists are
    // compared.
    rig.Run(1500);
    EXPECT_EQ(rig.station.heard, row.heard);
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events.first(), QStringLiteral("GettingCardData %1").arg(row.cardNumber));
    const bool read = events.last().startsWith(QLatin1String("GotCardData"));
    EXPECT_EQ(read, row.readNumber != 0) << events.join(QLatin1Char(',')).toStdString();
    if (row.readNumber > 0) {
      EXPECT_EQ(events.last(), QStringLiteral("GotCardData %1").arg(row.readNumber));
    }
    // Every block request was announced first.
    QStringList announced;
    // Takes the block number after the first space, so that events and commands can be compared:
    // "GettingBlock 6" and "E1 6" both give 6. B1 and ACK contain no space and drop out, so an
    // SI-Card 5 must announce no block.
    for (const QString& event : events)
      if (event.startsWith(QLatin1String("GettingBlock"))) announced << event.section(QLatin1Char(' '), 1);
    QStringList requested;
    for (const QString& heard : rig.station.heard)
      if (heard.contains(QLatin1Char(' '))) requested << heard.section(QLatin1Char(' '), 1);
    EXPECT_EQ(announced, requested);
  }
}

TEST_F(SICardReaderTest, CardNumberOnlyIdentifiesAndBeeps) {
  reader.setCardNumberOnly(true);
  ConnectNow();
  rig.Send(rig.station.InsertBlockCard(0xE6, 821003, Si6Memory(821003, 40)));
  rig.Send(rig.station.InsertSi5(1, 0x30, 0x39, QByteArray(128, '\0')));
  rig.Run(1000);
  EXPECT_EQ(events, (QStringList{"GettingCardData 821003", "GettingCardData 12345"}));
  // One F9 per card and nothing else: no block is requested and no ACK is sent, for either card
  // type.
  EXPECT_EQ(rig.station.heard, (QStringList{"F9", "F9"}));
}

TEST_F(SICardReaderTest, AFrameOfAnotherCardsBlockWithoutItsFirstIsIgnored) {
  ConnectNow();
  // A block 6 frame with no block 0 before it: no read is running.
  rig.Send(Reply(0xE1, QByteArray() + char(0) + char(10) + char(6) + QByteArray(128, '\0')));
  // A truncated insert message is dropped on its own.
  rig.Send(Reply(0xE6, QByteArray(2, '\0')));
  rig.Run(500);
  // Neither frame may raise an event or cause a request. The card inserted afterwards shows that
  // they left no half-finished read behind.
  EXPECT_TRUE(events.isEmpty());
  EXPECT_TRUE(rig.station.heard.isEmpty());
  // The next card reads normally.
  rig.Send(rig.station.InsertBlockCard(0xE6, 821003, Si6Memory(821003, 10)));
  rig.Run(1000);
  EXPECT_EQ(events.last(), QStringLiteral("GotCardData 821003"));
}

TEST_F(SICardReaderTest, RadioRecordsMakeACardInAnyOrder) {
  reader.setRadioReadout(true);
  // Radio readout is accepted only with auto send, so the station has to report 0x03 before the
  // connection is made.
  rig.station.protocol = 0x03;
  ConnectNow();
  rig.Send(RadioRecordFrame(8001092, 0, 3));
  rig.Send(RadioRecordFrame(8001092, 2, 3));
  rig.Send(RadioRecordFrame(8001092, 2, 3));  // a repeat counts once
  rig.Run(100);
  // Three records have arrived, but only 0 and 2 are different, so the set of three isn't
  // complete. The repeat is still announced as a block.
  EXPECT_EQ(events, (QStringList{"GettingCardData 8001092", "GettingBlock 0", "GettingBlock 2",
                                 "GettingBlock 2"}));
  rig.Send(RadioRecordFrame(8001092, 1, 3));
  // Records without the radio marker are not radio records.
  rig.Send(RadioRecordFrame(8001555, 0, 1, 0x00));
  rig.Run(100);
  // Skips the four events checked above. The unmarked record claims to be a set of one, so it
  // would have produced a card at once if it had been accepted.
  EXPECT_EQ(events.mid(4), (QStringList{"GettingBlock 1", "GotCardData 8001092"}));
  EXPECT_TRUE(rig.station.heard.isEmpty()) << "no acknowledge for radio records";
}

// A card's handler may let the event loop run (printing does): a poll tick
// then must not read the port in the middle of the frame being handled.
TEST_F(SICardReaderTest, APollWhileACardIsHandledWaitsForTheHandlerToEnd) {
  reader.setRadioReadout(true);
  rig.station.protocol = 0x03;
  ConnectNow();
  bool nested = false;
  QObject::connect(&reader, &ctlSICardReader::GotCardData, [&](std::shared_ptr<clsSICardData> card) {
    // Limits the nested sending to the first card; the handler is called for the other two as
    // well.
    if (card->CardNumber() != 8001092 || nested) return;
    nested = true;
    for (int record = 0; record < 3; ++record) rig.Send(RadioRecordFrame(8001093, record, 3));
    // Lets poll ticks fire inside the handler. The records of 8001093 have to wait until it
    // returns, and the third set shows that polling goes on normally afterwards.
    rig.Run(100);
  });
  for (int record = 0; record < 3; ++record) rig.Send(RadioRecordFrame(8001092, record, 3));
  rig.Run(100);
  for (int record = 0; record < 3; ++record) rig.Send(RadioRecordFrame(8001094, record, 3));
  rig.Run(300);
  EXPECT_EQ(events.filter(QStringLiteral("GotCardData")),
            (QStringList{"GotCardData 8001092", "GotCardData 8001093", "GotCardData 8001094"}));
}

TEST_F(SICardReaderTest, ARadioSetThatStopsIsReportedOnceAndForgotten) {
  reader.setRadioReadout(true);
  rig.station.protocol = 0x03;
  ConnectNow();
  rig.Send(RadioRecordFrame(8001092, 0, 3));
  rig.Send(RadioRecordFrame(8001092, 1, 3));
  rig.Run(100);
  events.clear();
  // Together with the 100 ms above this makes 9.9 s without a new record, still within the waiting
  // time. The following 2.2 s go past it.
  rig.Run(9800);
  EXPECT_TRUE(events.isEmpty());
  rig.Run(2200);
  EXPECT_EQ(events, QStringList{"SIACRadioTimeout 8001092"});
  rig.Run(20000);
  EXPECT_EQ(events, QStringList{"SIACRadioTimeout 8001092"});
  // A later record starts a new set.
  rig.Send(RadioRecordFrame(8001092, 2, 3));
  rig.Run(100);
  // Record 2 would have completed the old set of 0 and 1. It starts a new set instead and gives no
  // card, which shows that the old records are gone.
  EXPECT_EQ(events.mid(1), (QStringList{"GettingCardData 8001092", "GettingBlock 2"}));
}

TEST_F(SICardReaderTest, CaptionsFollowTheStatus) {
  reader.setConnectString(QStringLiteral("Verbinden"));
  EXPECT_EQ(reader.ButtonCaption(), QStringLiteral("Verbinden"));
  ConnectNow();
  // Changing the text for the current status takes effect on the button immediately, without
  // waiting for the next change of status.
  reader.setDisconnectString(QStringLiteral("Trennen"));
  EXPECT_EQ(reader.ButtonCaption(), QStringLiteral("Trennen"));
  // A click while connected disconnects, and the caption returns to the connect text set at the
  // start.
  reader.ClickButton();
  EXPECT_EQ(reader.ButtonCaption(), QStringLiteral("Verbinden"));
  reader.setComPort(0);
  EXPECT_EQ(reader.ComPort(), 1);
}

}  // namespace
}  // namespace OrvikClient2
