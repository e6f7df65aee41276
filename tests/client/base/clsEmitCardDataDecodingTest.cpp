/*
 * Checks how a card object is filled from its two raw sources: the binary frame of a reading unit,
 * through SetBinaryData, and the tab-separated text message of an ECU, through SetEcuMessageData.
 * Frames come from a hex fixture or are put together by EmitFrameBuilder, then decoded with a
 * fixed reading moment. ECU tests run under a fixed clock, because a race without its own end
 * takes its reading moment from there. The two ways fail differently: a truncated frame throws,
 * while a garbled message leaves an invalid card with an error text.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "EmitCardTestSupport.h"
#include "client/base/clsEmitCardData.h"
#include "platform/RuntimeError.h"
#include "platform/TestClock.h"

namespace OrvikClient2 {
namespace {

using Testing::DateTime;
using Testing::EmitFrameBuilder;
using Testing::Hms;

const double kReadMoment = DateTime(2013, 5, 12, 10, 0, 0);

// Goes through the same SetBinaryData as the fixture test; the frame's contents are whatever the
// builder was told to hold.
clsEmitCardData Decode(const EmitFrameBuilder& frame, double readDate = kReadMoment) {
  clsEmitCardData card;
  card.SetBinaryData(frame.Build(), readDate);
  return card;
}

using Testing::Codes;

TEST(EmitCardMemory, FixtureFrameDecodesToTheCard) {
  const QByteArray frame = Testing::HexFixture(QStringLiteral("reading-unit-123456.hex"));
  ASSERT_EQ(frame.size(), clsEmitCardData::kFrameSize);
  clsEmitCardData card;
  card.SetBinaryData(frame, kReadMoment);

  EXPECT_TRUE(card.IsValid());
  EXPECT_EQ(card.CardNumber(), 123456);
  EXPECT_EQ(card.ProductInfo(), QStringLiteral("200907"));
  EXPECT_EQ(card.SystemText(), QStringLiteral("EMIT EPT SYS VER 2"));
  EXPECT_EQ(card.AllDisplay(), QStringLiteral("CLUB 12"));
  EXPECT_EQ(card.EmitDeviceType(), QStringLiteral("EPT"));
  EXPECT_EQ(card.VersionToString(), QStringLiteral("2.00"));
  EXPECT_EQ(Codes(card), (std::vector<int>{31, 32, 250}));
  EXPECT_NEAR(card.UnitTime(1), Hms(0, 5, 10), 1e-9);
  EXPECT_NEAR(card.UnitTime(3), Hms(0, 20, 30), 1e-9);
  // Activation is the reading moment less the last punch: 10:00:00 - 0:20:30 = 9:39:30. The same
  // punch closes the identity below as 1230 seconds.
  EXPECT_NEAR(card.ActivateTime(), Hms(9, 39, 30), 1e-9);
  EXPECT_EQ(card.ReadDate(), kReadMoment);
  EXPECT_EQ(card.BatteryShortCodeList(), nullptr);
  EXPECT_EQ(card.ObjectId(), QStringLiteral("CARD_E123456_40168CA0_1230"));
}

TEST(EmitCardMemory, ProductionYearAndWeek) {
  // The text is the four-digit year followed by the two-digit week. The century turns between 80
  // and 81: 80 is read as 2080, 81 as 1981.
  const std::vector<std::tuple<int, int, QString>> cases = {
      {7, 9, "200907"}, {7, 81, "198107"}, {53, 80, "208053"}, {0, 0, "200000"}};
  for (const auto& [week, year, expected] : cases) {
    const clsEmitCardData card =
        Decode(EmitFrameBuilder().Production(week, year).Punches({{250, 60}}));
    EXPECT_EQ(card.ProductInfo(), expected) << year;
  }
}

// Memory holds pairs of code and seconds on the card clock. Codes and times must have the same
// length, since the loop over the punches indexes times without a check of its own.
struct SlotCase {
  const char* name;
  std::vector<std::pair<int, int>> memory;
  std::vector<int> codes;
  std::vector<double> times;
};

TEST(EmitCardMemory, PunchSlots) {
  // An empty memory still gives one punch, code 0 at time 0. In the noon case 41400 s is 11:30, so
  // the following 1200 s, 0:20 on a twelve-hour clock, becomes 12:20; 2400 s is then earlier than
  // 12:20, which ends the carry and leaves 0:40. The largest time is the top 16-bit value, 65535 s
  // = 18:12:15. A race end without time is dropped only when it repeats one already there.
  const std::vector<SlotCase> cases = {
      {"empty memory", {}, {0}, {0}},
      {"repeated race end without time dropped",
       {{31, 600}, {250, 1800}, {250, 0}},
       {31, 250},
       {Hms(0, 10, 0), Hms(0, 30, 0)}},
      {"single race end without time kept", {{31, 600}, {250, 0}}, {31, 250}, {Hms(0, 10, 0), 0}},
      {"codes above 250 are no punches",
       {{31, 600}, {250, 900}, {251, 1000}, {255, 1100}},
       {31, 250},
       {Hms(0, 10, 0), Hms(0, 15, 0)}},
      {"card clock past noon",
       {{0, 0}, {31, 41400}, {32, 1200}, {250, 2400}},
       {0, 31, 32, 250},
       {0, Hms(11, 30, 0), Hms(12, 20, 0), Hms(0, 40, 0)}},
      {"largest card time", {{31, 65535}}, {31}, {Hms(18, 12, 15)}},
  };
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(c.name);
    const clsEmitCardData card = Decode(EmitFrameBuilder().Punches(c.memory));
    EXPECT_TRUE(card.IsValid());
    EXPECT_EQ(Codes(card), c.codes);
    // Punches count from 1, the expected times from 0.
    for (int i = 1; i <= card.PunchCount(); ++i)
      EXPECT_NEAR(card.UnitTime(i), c.times[i - 1], 1e-9) << "punch " << i;
  }
}

TEST(EmitCardMemory, CardNumberAndVersion) {
  // The number is stored low byte first: 0x40 + 0xE2 * 256 + 0x01 * 65536 = 64 + 57856 + 65536 =
  // 123456. The slot with code 254 is no punch, so the count stays at 2.
  const clsEmitCardData card = Decode(EmitFrameBuilder()
                                          .Byte(3, 0x40)
                                          .Byte(4, 0xE2)
                                          .Byte(5, 0x01)
                                          .Punches({{31, 600}, {250, 900}, {254, 125}})
                                          .SystemText(QStringLiteral("EMIT EPT SYS VER 2")));
  EXPECT_EQ(card.CardNumber(), 123456);
  EXPECT_EQ(card.VersionToString(), QStringLiteral("2.05"));
  EXPECT_EQ(card.PunchCount(), 2);
}

TEST(EmitCardMemory, TextsAreCleanedAndNameTheVersion) {
  const QString unprintable = QStringLiteral("\x01REGNLY TRACK RECORDING SYSTEM");
  EmitFrameBuilder frame;
  frame.Punches({{250, 60}}).SystemText(unprintable).Display(QStringLiteral("  OK 1  "));
  // Set after the texts, so these bytes replace what the builder placed there. None of 0x01, 0xC8
  // and 0x7F may show up in the decoded texts, and the display text also loses its outer blanks. A
  // system text that names no version number gives version 1.
  frame.Byte(161 + 31, 0xC8).Byte(216, 0x7F);
  const clsEmitCardData card = Decode(frame);
  EXPECT_EQ(card.SystemText(), QStringLiteral("REGNLY TRACK RECORDING SYSTEM"));
  EXPECT_EQ(card.Version(), 1.0f);
  EXPECT_EQ(card.AllDisplay(), QStringLiteral("OK 1"));
}

TEST(EmitCardMemory, BatteryShortPunchesStayInTheTextForm) {
  // The 99 at 603 s follows the punch of unit 31 by 3 seconds, so it is taken as that unit's
  // battery mark: it leaves the punch list, and 31 goes into the battery list.
  const clsEmitCardData card = Decode(EmitFrameBuilder().CardNumber(5).Punches(
      {{0, 0}, {31, 600}, {99, 603}, {32, 1200}, {250, 1500}}));
  EXPECT_EQ(Codes(card), (std::vector<int>{0, 31, 32, 250}));
  ASSERT_NE(card.BatteryShortCodeList(), nullptr);
  EXPECT_EQ(card.BatteryShortCodeList()->Item(1), 31);

  const QString text = card.OrvikFormat();
  // The text form still carries the mark, as code 99 at 00:10:03.000. That lets a card read back
  // from the text work out the same battery list again.
  EXPECT_TRUE(text.endsWith(QStringLiteral("_099001003000_032002000000_250002500000")))
      << text.toStdString();
  clsEmitCardData back;
  back.setOrvikFormat(text);
  EXPECT_EQ(Codes(back), Codes(card));
  EXPECT_EQ(back.BatteryShortCodeList()->Item(1), 31);
  EXPECT_EQ(back.ObjectId(), card.ObjectId());
}

TEST(EmitCardMemory, TruncatedFrameIsAnError) {
  clsEmitCardData card;
  const QByteArray frame = EmitFrameBuilder().CardNumber(77).Punches({{250, 60}}).Build();
  try {
    // Position 216 is still read by the decoder, so 215 bytes are one too few. The checks after
    // the catch show that the failed call leaves the card empty rather than half filled.
    card.SetBinaryData(frame.left(215), kReadMoment);
    FAIL() << "a truncated frame was decoded";
  } catch (const Platform::RuntimeError& error) {
    EXPECT_EQ(error.code(), Platform::ErrorCode::SubscriptOutOfRange);
    EXPECT_TRUE(error.description().contains(QStringLiteral("truncated")));
  }
  EXPECT_FALSE(card.IsValid());
  EXPECT_EQ(card.CardNumber(), 0);
  EXPECT_EQ(card.PunchCount(), 0);

  // The last position is a checksum the decoder never reads.
  card.SetBinaryData(frame.left(216), kReadMoment);
  EXPECT_EQ(card.CardNumber(), 77);
}

// Pins the time to 2019-06-01 11:00:00. The clock must be declared before the ScopedClock that
// uses it, since members are built in this order and destroyed in reverse.
class EmitCardEcuMessage : public ::testing::Test {
 protected:
  Platform::TestClock clock_{QDateTime(QDate(2019, 6, 1), QTime(11, 0, 0))};
  Platform::ScopedClock useClock_{clock_};
  const double today_ = DateTime(2019, 6, 1, 0, 0, 0);

  // The defaults stand for an event on the clock's own day and no target race; a startPos of 0 or
  // more, as used below, picks the race that begins at that memory position.
  static clsEmitCardData Read(const QString& message, int32_t eventDateDiff = 0,
                              int32_t dataIndex = 0, int32_t startPos = -1,
                              double eventDate = DateTime(2019, 6, 1, 0, 0, 0)) {
    clsEmitCardData card;
    card.SetEcuMessageData(message, 0, eventDate, eventDateDiff, dataIndex, startPos);
    return card;
  }
};

TEST_F(EmitCardEcuMessage, FormatSevenFixture) {
  const clsEmitCardData card =
      Read(Testing::FixtureLines(QStringLiteral("ecu-format7.txt")).value(0));
  EXPECT_TRUE(card.IsValid()) << card.FillError().toStdString();
  EXPECT_EQ(card.EmitDeviceType(), QStringLiteral("emiTag"));
  EXPECT_EQ(card.CardNumber(), 123456);
  EXPECT_EQ(card.EcuValueV(), 2.5f);
  EXPECT_EQ(card.ProductInfo(), QStringLiteral("2019-05"));
  EXPECT_EQ(card.SystemText(), QStringLiteral("emiTag EPT"));
  EXPECT_EQ(card.AllDisplay(), QStringLiteral("CLUB 12"));
  // The last unit (245) is the race end; its time of day is the reading moment.
  EXPECT_EQ(Codes(card), (std::vector<int>{0, 31, 32, 250}));
  EXPECT_NEAR(card.UnitTime(2), Hms(0, 5, 10), 1e-9);
  EXPECT_EQ(card.UnitMilliSec(2), 250);
  EXPECT_NEAR(card.ReadDate(), today_ + Hms(10, 20, 30), 1e-9);
  EXPECT_NEAR(card.ActivateTime(), Hms(10, 0, 0), 1e-9);
  EXPECT_EQ(card.BatteryShortCodeList(), nullptr);
}

TEST_F(EmitCardEcuMessage, FormatOneTakesTheReadingTimeField) {
  // Field W is the reading time. Activation is 10:20:31.500 less the last punch at 0:20:30.000, so
  // 10:00:01.500, with the milliseconds held in a separate value.
  const clsEmitCardData card =
      Read(QStringLiteral("X1\tS5\tW10:20:31.500\tP1-31-0:05:10.250\tP2-250-0:20:30.000"));
  EXPECT_TRUE(card.IsValid()) << card.FillError().toStdString();
  EXPECT_EQ(Codes(card), (std::vector<int>{31, 250}));
  EXPECT_EQ(card.UnitMilliSec(1), 250);
  EXPECT_NEAR(card.ReadDate(), today_ + Hms(10, 20, 31), 1e-9);
  EXPECT_EQ(card.ReadMilliSec(), 500);
  EXPECT_NEAR(card.ActivateTime(), Hms(10, 0, 1), 1e-9);
  EXPECT_EQ(card.ActivateMilliSec(), 500);
}

TEST_F(EmitCardEcuMessage, TargetRaceGetsARaceEndAtTheReadingMoment) {
  // Two races in one message; the second starts at memory position 3.
  const QString message = QStringLiteral(
      "X7\tS8\tP1-0-0-0:00:00.000-08:00:00.000-0\tP2-250-0-0:30:00.000-08:30:00.000-0"
      "\tP3-0-0-0:00:00.000-10:00:00.000-0\tP4-31-0-0:05:00.000-10:05:00.000-0"
      "\tP5-32-0-0:06:00.000-10:06:00.000-1\tP6-33-0-0:07:00.000-10:07:00.000-0");
  const clsEmitCardData card = Read(message, 0, 1, 3);
  EXPECT_TRUE(card.IsValid()) << card.FillError().toStdString();
  // Collected: positions 3 and 4 (position 5 is of another day), then the race end.
  EXPECT_EQ(Codes(card), (std::vector<int>{0, 31, 250}));
  // With no race end in the message, the reading moment is one second after the clock, 11:00:01.
  // The added race end is therefore 1:00:01 after the start at 10:00:00.
  EXPECT_NEAR(card.ReadDate(), today_ + Hms(11, 0, 1), 1e-9);
  EXPECT_NEAR(card.UnitTime(3), Hms(1, 0, 1), 1e-9);
  EXPECT_NEAR(card.ActivateTime(), Hms(10, 0, 0), 1e-9);

  // A race of the day after the event day: the card clock ran past a day.
  const clsEmitCardData nextDay = Read(QStringLiteral("X7\tS8\tP3-0-0-0:00:00.000-10:00:00.000-1"
                                                      "\tP4-31-0-0:05:00.000-10:05:00.000-1"),
                                       1, 1, 3, today_ - 1);
  EXPECT_TRUE(nextDay.IsValid()) << nextDay.FillError().toStdString();
  EXPECT_NEAR(nextDay.ReadDate(), today_ + Hms(11, 0, 1), 1e-9);
  // The same 1:00:01 as above plus a full day: 24:00:00 + 1:00:01 = 25:00:01.
  EXPECT_NEAR(nextDay.UnitTime(3), Hms(25, 0, 1), 1e-9);
}

TEST_F(EmitCardEcuMessage, ProductionField) {
  // The number in front of the first dash is in hundredths, so 250 gives 2.5, and the rest is the
  // product text. Without a product part the number is not taken either, and the value stays 0.
  const std::vector<std::tuple<QString, float, QString>> cases = {
      {"V250-2019-05", 2.5f, "2019-05"},
      {"V1-2-b2019 -3", 0.0f, "b2019"},
      {"V250", 0.0f, ""},
  };
  for (const auto& [field, value, product] : cases) {
    const clsEmitCardData card = Read(QStringLiteral("X1\tS5\t") + field + "\tP1-31-0:01:00.000");
    EXPECT_EQ(card.EcuValueV(), value) << field.toStdString();
    EXPECT_EQ(card.ProductInfo(), product) << field.toStdString();
  }
}

TEST_F(EmitCardEcuMessage, GarbledMessagesGiveAnInvalidCard) {
  // 99999999999 is above 4294967295, the largest 32-bit number. The last message is well formed,
  // but it holds position 1 only while the target race should start at 5.
  const std::vector<std::tuple<const char*, QString, int32_t>> cases = {
      {"no fields", "", -1},
      {"noise", "hello world", -1},
      {"punch record without its time", "X7\tS12\tP1-31", -1},
      {"card number beyond 32 bits", "X1\tS99999999999\tP1-31-0:01:00.000", -1},
      {"target race not in the message", "X7\tS12\tP1-31-0-0:01:00.000-10:01:00.000-0", 5},
  };
  for (const auto& [name, message, startPos] : cases) {
    SCOPED_TRACE(name);
    const clsEmitCardData card = Read(message, 0, 0, startPos);
    EXPECT_FALSE(card.IsValid());
    EXPECT_FALSE(card.FillError().isEmpty());
  }
}

}  // namespace
}  // namespace OrvikClient2
