/*
 * Checks the text form of a card: header items separated by underscores, a token between slashes,
 * then the punch items. Cards are built from a binary frame, an ECU message or a text, written
 * with OrvikFormat and read back with setOrvikFormat, and the decoded values are compared. Further
 * tests read texts of earlier layouts, unusual punch spellings and damaged input. Unit times are
 * fractions of a day, so 1.0 stands for 24:00:00, and milliseconds are kept apart from them.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "EmitCardTestSupport.h"
#include "client/base/clsEmitCardData.h"
#include "platform/TestClock.h"

namespace OrvikClient2 {
namespace {

using Testing::DateTime;
using Testing::EmitFrameBuilder;
using Testing::Hms;

// The header holds the 17-digit read stamp, display text, card number padded to eight digits,
// production, version, device type and system text. In a punch item three digits of code come
// before hhmmss and milliseconds: 032001200000 is code 32 at 0:12:00.000. The first item stops at
// the seconds, so 031000510 is code 31 at 0:05:10.
const QString kWorkedExample = QStringLiteral(
    "20130512100000000_CLUB 12_00123456_200907_2.00_EPT_EMIT EPT SYS VER 2/ov2emd/"
    "031000510_032001200000_250002030000");

clsEmitCardData FromText(const QString& text) {
  clsEmitCardData card;
  card.setOrvikFormat(text);
  return card;
}

clsEmitCardData FromFrame(const QByteArray& frame, double readDate) {
  clsEmitCardData card;
  card.SetBinaryData(frame, readDate);
  return card;
}

// Every field the text form carries.
void ExpectSameCard(const clsEmitCardData& actual, const clsEmitCardData& expected) {
  EXPECT_EQ(actual.CardNumber(), expected.CardNumber());
  // The tolerance of 1e-9 day is about 0.09 ms, so a single millisecond added to or lost from a
  // time fails the check.
  EXPECT_NEAR(actual.ReadDate(), expected.ReadDate(), 1e-9);
  EXPECT_EQ(actual.ReadMilliSec(), expected.ReadMilliSec());
  EXPECT_EQ(actual.AllDisplay(), expected.AllDisplay());
  EXPECT_EQ(actual.ProductInfo(), expected.ProductInfo());
  EXPECT_EQ(actual.SystemText(), expected.SystemText());
  EXPECT_EQ(actual.Version(), expected.Version());
  EXPECT_EQ(actual.EmitDeviceType(), expected.EmitDeviceType());
  // A differing count leaves the helper here, before the loop asks one card for a punch it does
  // not have. Punch numbers start at 1.
  ASSERT_EQ(actual.PunchCount(), expected.PunchCount());
  for (int i = 1; i <= actual.PunchCount(); ++i) {
    EXPECT_EQ(actual.UnitCode(i), expected.UnitCode(i)) << "punch " << i;
    EXPECT_NEAR(actual.UnitTime(i), expected.UnitTime(i), 1e-9) << "punch " << i;
    EXPECT_EQ(actual.UnitMilliSec(i), expected.UnitMilliSec(i)) << "punch " << i;
  }
  EXPECT_NEAR(actual.ActivateTime(), expected.ActivateTime(), 1e-9);
  EXPECT_EQ(actual.ObjectId(), expected.ObjectId());
  EXPECT_EQ(actual.StockKey(), expected.StockKey());
}

TEST(EmitCardTextForm, WorkedExampleIsWrittenAndReadBack) {
  // Production(7, 9) is written as 200907, and the punch seconds 310, 720 and 1230 become 0:05:10,
  // 0:12:00 and 0:20:30.
  const clsEmitCardData decoded = FromFrame(EmitFrameBuilder()
                                                .CardNumber(123456)
                                                .Production(7, 9)
                                                .Punches({{31, 310}, {32, 720}, {250, 1230}})
                                                .SystemText(QStringLiteral("EMIT EPT SYS VER 2"))
                                                .Display(QStringLiteral("CLUB 12"))
                                                .Build(),
                                            DateTime(2013, 5, 12, 10, 0, 0));
  EXPECT_EQ(decoded.OrvikFormat(), kWorkedExample);

  const clsEmitCardData read = FromText(kWorkedExample);
  EXPECT_TRUE(read.IsValid());
  // A card read from text gives that text back as it stood, so this line alone does not show that
  // the items were decoded; the field comparison below does.
  EXPECT_EQ(read.OrvikFormat(), kWorkedExample);
  ExpectSameCard(read, decoded);
  EXPECT_NEAR(read.UnitTime(3), Hms(0, 20, 30), 1e-9);
  EXPECT_EQ(read.FillError(), QString());
}

TEST(EmitCardTextForm, CardsOfEveryDeviceRoundTrip) {
  Platform::TestClock clock(QDateTime(QDate(2019, 6, 1), QTime(12, 0)));
  // Declared after the clock it refers to, so it is destroyed first and the clock outlives its
  // use.
  Platform::ScopedClock useClock(clock);
  clsEmitCardData ecu;
  ecu.SetEcuMessageData(Testing::FixtureLines(QStringLiteral("ecu-format7.txt")).value(0), 0, 0, 0,
                        0, -1);
  ASSERT_TRUE(ecu.IsValid()) << ecu.FillError().toStdString();

  // The first card has 41400 s, or 11:30, followed by 1200 s, or 0:20, which decoding carries by
  // twelve hours to 12:20. Reading the text must leave that time alone.
  const std::vector<std::pair<const char*, clsEmitCardData>> cards = {
      {"reading unit, carried times", FromFrame(EmitFrameBuilder()
                                                    .CardNumber(7001)
                                                    .Production(52, 99)
                                                    .Punches({{0, 0}, {31, 41400}, {250, 1200}})
                                                    .Build(),
                                                DateTime(2020, 1, 2, 23, 59, 59))},
      // Decoding carries 0:20 to 12:20 and stops at 0:40; the carry on
      // reading would otherwise start again at 0:40.
      {"reading unit, carried punch followed by later ones",
       FromFrame(EmitFrameBuilder().Punches({{31, 41400}, {32, 1200}, {33, 2400}}).Build(),
                 DateTime(2020, 1, 2, 23, 59, 59))},
      {"ECU card with milliseconds", ecu},
  };
  for (const auto& [name, card] : cards) {
    SCOPED_TRACE(name);
    const QString text = card.OrvikFormat();
    const clsEmitCardData back = FromText(text);
    EXPECT_TRUE(back.IsValid()) << back.FillError().toStdString();
    EXPECT_EQ(back.OrvikFormat(), text);
    ExpectSameCard(back, card);
  }
}

// Only a card whose times the carry on reading would move again is marked,
// so every other text keeps the form older readers know; a text without the
// mark gets the carry on reading, as texts of older versions always did.
TEST(EmitCardTextForm, CarriedTimesAreMarkedAndOlderTextsAreCarriedOnReading) {
  const clsEmitCardData carried =
      FromFrame(EmitFrameBuilder().Punches({{31, 41400}, {32, 1200}, {33, 2400}}).Build(),
                DateTime(2020, 1, 2, 23, 59, 59));
  ASSERT_NEAR(carried.UnitTime(2), Hms(12, 20, 0), 1e-9);
  ASSERT_NEAR(carried.UnitTime(3), Hms(0, 40, 0), 1e-9);
  const QString text = carried.OrvikFormat();
  // The empty system text leaves two underscores after EPT, and the item C behind them is the
  // mark. The punch items hold the decoded times 11:30:00, 12:20:00 and 0:40:00.
  EXPECT_TRUE(text.contains(QStringLiteral("_EPT__C/ov2emd/031113000_032122000000_033004000000")))
      << text.toStdString();

  QString older = text;
  // Removes the mark but keeps the empty system text. Reading then finds 0:40 after 12:20 and adds
  // twelve hours, which gives 12:40.
  older.replace(QStringLiteral("_EPT__C/"), QStringLiteral("_EPT_/"));
  const clsEmitCardData read = FromText(older);
  EXPECT_TRUE(read.IsValid());
  EXPECT_NEAR(read.UnitTime(2), Hms(12, 20, 0), 1e-9);
  EXPECT_NEAR(read.UnitTime(3), Hms(12, 40, 0), 1e-9);
}

// The values Y, N and V are written behind the system text, but reading does not restore them: the
// card read back has zero for all three, while device type and card number survive.
TEST(EmitCardTextForm, EcuCardCarriesItsValuesOneWay) {
  clsEmitCardData ecu;
  ecu.SetEcuMessageData(QStringLiteral("X1\tS42\tY3\tN17\tV325-2019-05\tP1-31-0:01:00.000"), 0, 0,
                        0, 0, -1);
  const QString text = ecu.OrvikFormat();
  // V325 is written as 3.25, behind A, the 3 of Y3 and the 17 of N17. The two underscores before A
  // enclose an empty system text.
  EXPECT_TRUE(text.contains(QStringLiteral("_emiTag__A_3_17_3.25/ov2emd/"))) << text.toStdString();

  const clsEmitCardData back = FromText(text);
  EXPECT_EQ(back.EmitDeviceType(), QStringLiteral("emiTag"));
  EXPECT_EQ(back.EcuValueY(), 0);
  EXPECT_EQ(back.EcuValueN(), 0);
  EXPECT_EQ(back.EcuValueV(), 0.0f);
  EXPECT_EQ(back.CardNumber(), 42);
}

TEST(EmitCardTextForm, CardTimesOfADayOrMore) {
  clsEmitCardData ecu;
  ecu.SetEcuMessageData(QStringLiteral("X7\tS9\tP1-31-0-25:10:00.000-0\tP2-32-0-25:10:00.250-0"
                                       "\tP3-250-0-25:20:00.000-10:00:00.000-0"),
                        0, 0, 0, 0, -1);
  const QString text = ecu.OrvikFormat();
  // The first punch loses its whole day when written: 25:10:00 becomes 011000 and reads back as
  // 1:10. The later ones keep hours beyond 24, so 25:10:00.250 becomes 251000250.
  EXPECT_TRUE(text.endsWith(QStringLiteral("/ov2emd/031011000_032251000250_250252000000")))
      << text.toStdString();

  const clsEmitCardData back = FromText(text);
  EXPECT_NEAR(back.UnitTime(1), Hms(1, 10, 0), 1e-9);
  EXPECT_NEAR(back.UnitTime(2), Hms(25, 10, 0), 1e-9);
  EXPECT_EQ(back.UnitMilliSec(2), 250);
}

TEST(EmitCardTextForm, FreeTextsCannotSplitTheForm) {
  clsEmitCardData card;
  card.SetEcuMessageData(
      QStringLiteral("X1\tS77\tV314-2019_05,A-11\tLSYS,1_2/3\tRA,B_C/D\tP1-31-0:01:00.000\tE"), 0,
      0, 0, 0, -1);
  // The card itself keeps the separators; they are replaced when the text is written.
  ASSERT_EQ(card.AllDisplay(), QStringLiteral("A,B_C/D"));
  const QString text = card.OrvikFormat();
  // The card's own log line separates its fields by commas.
  EXPECT_FALSE(text.contains(QLatin1Char(','))) << text.toStdString();
  // Commas and slashes become blanks and underscores vanish: A,B_C/D gives A BC D, and
  // 2019_05,A-11 gives 201905 A-11. An underscore left in would add a header item and shift those
  // behind it.
  EXPECT_TRUE(text.contains(QStringLiteral("_A BC D_00000077_201905 A-11_"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("_SYS 12 3_A_"))) << text.toStdString();

  const clsEmitCardData back = FromText(text);
  EXPECT_TRUE(back.IsValid());
  EXPECT_EQ(back.CardNumber(), 77);
  EXPECT_EQ(back.EmitDeviceType(), QStringLiteral("emiTag"));
  EXPECT_EQ(back.PunchCount(), 1);
  EXPECT_EQ(back.UnitCode(1), 31);
}

// A text in one layout and the values it must give; lastMilliSec belongs to the last punch. Items
// that a layout lacks come out as version 0, device type EPT and an empty system text.
struct GenerationCase {
  const char* name;
  QString text;
  float version;
  QString deviceType;
  QString systemText;
  int readMilliSec;
  int lastMilliSec;
};

TEST(EmitCardTextForm, ReadsEveryGeneration) {
  const std::vector<GenerationCase> cases = {
      {"header up to production",
       "20130512100000123_D_00000042_200907/ov2emd/031000510_250002030999", 0.0f, "EPT", "", 123,
       999},
      {"with version", "20130512100000000_D_00000042_200907_1.00/ov2emd/031000510_250002030000",
       1.0f, "EPT", "", 0, 0},
      {"with device type", "20130512100000000_D_00000042_200907_2.00_EPT/ov2emd/031000510", 2.0f,
       "EPT", "", 0, 0},
      {"without the token", "20130512100000000_D_00000042_200907/031000510_250002030", 0.0f, "EPT",
       "", 0, 0},
      {"stamp of 15 characters", "201305121000001_D_00000042_200907_2.00_EPT_S/ov2emd/031000510",
       2.0f, "EPT", "S", 0, 0},
      {"stamp of 16 characters, trailing spaces",
       "2013051210000012_D_00000042_200907_2.00_EPT_S/ov2emd/031000510_250002030000  ", 2.0f, "EPT",
       "S", 0, 0},
  };
  for (const GenerationCase& c : cases) {
    SCOPED_TRACE(c.name);
    const clsEmitCardData card = FromText(c.text);
    EXPECT_TRUE(card.IsValid()) << card.FillError().toStdString();
    // The expected text is the input itself, short stamps and trailing spaces included, so the
    // card must not rewrite what it read.
    EXPECT_EQ(card.OrvikFormat(), c.text);
    EXPECT_EQ(card.CardNumber(), 42);
    // Milliseconds of the stamp stay out of ReadDate: the 123 ms of the first case are about
    // 1.4e-6 day and would exceed the tolerance.
    EXPECT_NEAR(card.ReadDate(), DateTime(2013, 5, 12, 10, 0, 0), 1e-9);
    EXPECT_EQ(card.Version(), c.version);
    EXPECT_EQ(card.EmitDeviceType(), c.deviceType);
    EXPECT_EQ(card.SystemText(), c.systemText);
    // A stamp needs all three digits to give milliseconds: those of 15 and 16 characters end in 1
    // and 12 and still give 0.
    EXPECT_EQ(card.ReadMilliSec(), c.readMilliSec);
    EXPECT_EQ(card.UnitMilliSec(card.PunchCount()), c.lastMilliSec);
    EXPECT_EQ(card.UnitCode(1), 31);
  }
}

// The code, time and milliseconds are expected even for an invalid card: minute 60 spoils the
// card, yet the punch is stored with code 31 and time 0.
struct PunchItemCase {
  const char* name;
  QString item;
  bool valid;
  int code;
  double time;
  int milliSec;
};

// Plain digits are the usual punch item; every other spelling is read as
// number and time text, with the leniency that reading has.
TEST(EmitCardTextForm, PunchItemsBeyondPlainDigits) {
  // Items are cut by position: three characters of code, two each for hours, minutes and seconds,
  // the rest milliseconds. So 03100051 has second 1, and the code 3A1 is read up to the letter,
  // giving 3.
  const std::vector<PunchItemCase> cases = {
      {"last second of the day", "031235959999", true, 31, Hms(23, 59, 59), 999},
      {"no milliseconds", "031000510", true, 31, Hms(0, 5, 10), 0},
      {"hours of a day", "031240000500", true, 31, 1.0, 500},
      {"blank in the hours", "031 00510000", true, 31, Hms(0, 5, 10), 0},
      {"short seconds", "03100051", true, 31, Hms(0, 5, 1), 0},
      {"letter in the code", "3A1000510000", true, 3, Hms(0, 5, 10), 0},
      {"full-width digit in the code", QStringLiteral("0\uFF131000510000"), true, 31, Hms(0, 5, 10),
       0},
      {"blank in the milliseconds", "031000510 12", true, 31, Hms(0, 5, 10), 12},
      {"minute 60", "031006000000", false, 31, 0.0, 0},
  };
  for (const PunchItemCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The leading punch takes the first place, which is normally written without milliseconds, so
    // the item under test is read as a later one.
    const clsEmitCardData card = FromText(
        QStringLiteral("20130512100000000_D_00000042_200907_2.00_EPT/ov2emd/000000000_") + c.item);
    EXPECT_EQ(card.IsValid(), c.valid) << card.FillError().toStdString();
    ASSERT_EQ(card.PunchCount(), 2);
    EXPECT_EQ(card.UnitCode(2), c.code);
    EXPECT_NEAR(card.UnitTime(2), c.time, 1e-9);
    EXPECT_EQ(card.UnitMilliSec(2), c.milliSec);
  }
}

TEST(EmitCardTextForm, DamagedTextsGiveAnInvalidCardAndKeepTheText) {
  // The header must reach the production, its fourth item. The card number 99999999999 lies beyond
  // 4294967295, the largest unsigned value of 32 bits.
  const std::vector<std::pair<const char*, QString>> cases = {
      {"no punches", "20130512100000000_D_00000042_200907_2.00_EPT_S/ov2emd/"},
      {"header of three items", "20130512100000000_D_00000042/ov2emd/031000510"},
      {"punch without a time", "20130512100000000_D_00000042_200907/ov2emd/031000510_032AB"},
      {"card number beyond 32 bits", "20130512100000000_D_99999999999_200907/ov2emd/031000510"},
  };
  for (const auto& [name, text] : cases) {
    SCOPED_TRACE(name);
    const clsEmitCardData card = FromText(text);
    EXPECT_FALSE(card.IsValid());
    EXPECT_FALSE(card.FillError().isEmpty());
    // The text survives a failed reading unchanged, so nothing of the input is lost with the
    // values.
    EXPECT_EQ(card.OrvikFormat(), text);
  }
  EXPECT_FALSE(FromText(QString()).IsValid());
}

}  // namespace
}  // namespace OrvikClient2
