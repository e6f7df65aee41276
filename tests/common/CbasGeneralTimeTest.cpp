/*
 * Checks how typed times are normalised, read into fractions of a day and written back as text.
 * FormatTimeText turns loose input into a regular pattern or copies what it cannot use, and
 * TextToTime or TextToDate then decides whether the result is a time. A failed read returns the
 * caller's default, so the tests pass either -1 or kNoTime and compare for equality. The tests
 * share no fixture, but one of them changes the process-wide default locale and sets it to US
 * English afterwards.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <cmath>
#include <limits>

#include "common/CbasGeneralTime.h"
#include "platform/DateSerial.h"

namespace {

using namespace Common::CbasGeneral;
using Platform::DateSerial::FromTime;

// No successful read in these tables gives -1, so this value in a result always means that the
// text was refused.
constexpr double kDefault = -1.0;

// One typed text with its two results. "930" counted from the seconds end is 9 minutes 30 seconds,
// and counted from the hours end it is half past nine. With five or six digits all three parts are
// present and both readings agree.
struct TypedTimeCase {
  const char16_t* typed;
  const char16_t* secondsBased;  // read from the seconds end (running times)
  const char16_t* clock;         // read from the hours end (times of day)
};

// Each typed text under both readings with the usual "hh\:nn\:ss" pattern.
const TypedTimeCase kTypedTimes[] = {
    {u"5", u"00:00:05", u"05:00:00"},
    {u"9", u"00:00:09", u"09:00:00"},
    {u"12", u"00:00:12", u"12:00:00"},
    {u"45", u"00:00:45", u"45:00:00"},
    {u"123", u"00:01:23", u"01:23:00"},
    {u"930", u"00:09:30", u"09:30:00"},
    {u"1230", u"00:12:30", u"12:30:00"},
    {u"1234", u"00:12:34", u"12:34:00"},
    {u"12345", u"01:23:45", u"01:23:45"},
    {u"93015", u"09:30:15", u"09:30:15"},
    {u"123456", u"12:34:56", u"12:34:56"},
    {u"12.34", u"00:12:34", u"12:34:00"},
    {u"125.30", u"02:05:30", u"12:5.:30"},
    {u"12:34", u"00:12:34", u"12:34:00"},
    {u"1:23", u"00:01:23", u"01:23:00"},
    {u"12:34:56", u"12:34:56", u"12:34:56"},
    {u"1:23'45\"", u"01:23:45", u"1:23'45\""},
    {u"12:34'56\"", u"12:34:56", u"12:34'56\""},
    {u"1:23.45.6", u"01:23:45", u"1:23.45.6"},
    {u"26:10:00", u"26:10:00", u"26:10:00"},
    {u"075:30", u"01:15:30", u"075:30"},
    {u"540:02", u"09:00:02", u"540:02"},
    {u"75:30", u"00:75:30", u"75:30"},
    {u"99:99:99", u"99:99:99", u"99:99:99"},
    {u"abc", u"abc", u"abc"},
    // Typed through an input method: full-width digits, colon, marks, space.
    {u"\uFF11\uFF12\uFF13", u"00:01:23", u"01:23:00"},
    {u"\uFF11\uFF12\uFF1A\uFF13\uFF14", u"00:12:34", u"12:34:00"},
    {u"\uFF11\uFF1A\uFF12\uFF13\uFF07\uFF14\uFF15\uFF02", u"01:23:45", u"1:23'45\""},
    // Surrounding spaces and a remark in brackets are not part of the time.
    {u"  930  ", u"00:09:30", u"09:30:00"},
    {u"12:34:56 (3)", u"12:34:56", u"12:34:56"},
    {u"12:34:56\uFF08\uFF13\uFF09", u"12:34:56", u"12:34:56"},
};

TEST(FormatTimeTextTest, NormalisesTypedTimesUnderBothReadings) {
  // Characters are placed by position and not checked: under the clock reading "125.30" is split
  // into pairs and gives "12:5.:30". From the seconds end, three-digit minutes are carried, so
  // "075:30" becomes "01:15:30", but two-digit ones are copied, so "75:30" becomes "00:75:30".
  for (const TypedTimeCase& c : kTypedTimes) {
    const QString typed = QString::fromUtf16(c.typed);
    EXPECT_EQ(FormatTimeText(typed, true, kTimePatternHH), QString::fromUtf16(c.secondsBased))
        << "seconds-based: " << typed.toStdString();
    EXPECT_EQ(FormatTimeText(typed, false, kTimePatternHH), QString::fromUtf16(c.clock))
        << "clock: " << typed.toStdString();
  }
}

TEST(FormatTimeTextTest, DottedTimeOfDay) {
  EXPECT_EQ(FormatTimeText(QStringLiteral("12.34.56"), false, kTimePatternHH),
            QStringLiteral("12:34:56"));
  // Not a time once the points are colons: left for the following read to refuse.
  EXPECT_EQ(FormatTimeText(QStringLiteral("99.99.99"), false, kTimePatternHH),
            QStringLiteral("99.99.99"));
}

TEST(FormatTimeTextTest, OtherPatterns) {
  // The h patterns drop the leading zero of the hours.
  EXPECT_EQ(FormatTimeText(QStringLiteral("930"), false, kTimePatternH), QStringLiteral("9:30:00"));
  // The pattern is also recognised without the backslashes before its colons.
  EXPECT_EQ(FormatTimeText(QStringLiteral("12345"), true, QStringLiteral("h:nn:ss")),
            QStringLiteral("1:23:45"));
  // Dropping the leading zero must not wrap the hours: 26 stays 26 and does not become 2.
  EXPECT_EQ(FormatTimeText(QStringLiteral("26:10:00"), true, kTimePatternH),
            QStringLiteral("26:10:00"));
  // Any other pattern gets the time itself, carried over.
  EXPECT_EQ(FormatTimeText(QStringLiteral("1230"), false, QStringLiteral("hh\\:nn")),
            QStringLiteral("12:30"));
  // 75 minutes and 30 seconds are carried to 1:15:30 before the pattern is applied.
  EXPECT_EQ(FormatTimeText(QStringLiteral("075:30"), true, QStringLiteral("hh\\:nn\\'ss")),
            QStringLiteral("01:15'30"));
}

TEST(FormatTimeTextTest, NumbersBeyondTheDigitRulesAreNoTime) {
  // Negative and over-long numbers are not digit groups, and not a count of days either.
  for (const char* typed : {"-45", "-1234", "1234567", "1234.56", "-123456"}) {
    // Both readings must return the text untouched, since a partly formatted number could look
    // like a time to the read that follows.
    for (const bool secondsBased : {true, false}) {
      const QString formatted = FormatTimeText(QString::fromLatin1(typed), secondsBased);
      EXPECT_EQ(formatted, QString::fromLatin1(typed)) << typed;
      // The second argument is false, so a plain number is not taken as a count of days and the
      // caller gets kNoTime.
      EXPECT_EQ(TextToTime(formatted, false, false, kNoTime), kNoTime) << typed;
    }
  }
}

// A number of eight characters goes through the eight-character rule like
// any other text of eight characters, under both readings.
TEST(FormatTimeTextTest, NumbersOfEightCharactersTakeTheEightCharacterRule) {
  // The rule keeps characters 1-2, 4-5 and 7-8 and drops the 3rd and 6th, where separators would
  // stand. "12345678" gives 12, 45 and 78, and "-1234567" gives -1, 34 and 67. The hh and h
  // patterns copy these parts as they are. The pattern without seconds works on the time itself,
  // so 78 seconds carry one minute and 12:45 becomes "12:46".
  const struct {
    const char* typed;
    QString pattern;
    const char* formatted;
  } cases[] = {
      {"12345678", kTimePatternHH, "12:45:78"},
      {"-1234567", kTimePatternHH, "-1:34:67"},
      {"1234.567", kTimePatternHH, "12:4.:67"},
      {"12345678", kTimePatternH, "12:45:78"},
      {"01234567", kTimePatternH, "1:34:67"},
      {"-1234567", kTimePatternH, "-1:34:67"},
      {"12345678", QStringLiteral("hh\\:nn"), "12:46"},
      {"01203040", QStringLiteral("hh\\:nn\\:ss"), "01:03:40"},
  };
  for (const auto& c : cases) {
    for (const bool secondsBased : {true, false}) {
      SCOPED_TRACE(std::string(c.typed) + (secondsBased ? " seconds-based" : " clock"));
      EXPECT_EQ(FormatTimeText(QString::fromLatin1(c.typed), secondsBased, c.pattern),
                QString::fromLatin1(c.formatted));
    }
  }
  // Impossible digits are copied, so the read that follows refuses them.
  EXPECT_EQ(TextToTime(FormatTimeText(QStringLiteral("12345678"), true), false, false, kNoTime),
            kNoTime);
}

TEST(FormatTimeTextTest, ResultReadsBackAsTheTypedTime) {
  const QString formatted = FormatTimeText(QStringLiteral("12345"), true, kTimePatternHH);
  EXPECT_DOUBLE_EQ(TextToDate(formatted, kDefault), FromTime(1, 23, 45));
  // 26:10 is one day plus 2:10. It has to be read by TextToTime, because TextToDate accepts no
  // hours beyond 23.
  const QString overDay = FormatTimeText(QStringLiteral("26:10:00"), true, kTimePatternHH);
  EXPECT_DOUBLE_EQ(TextToTime(overDay, false, false, kDefault), 1.0 + FromTime(2, 10, 0));
  // Becomes "00:75:30", and the 75 minutes make the read fail, so the mistyped time is not
  // silently carried into 1:15:30.
  const QString refused = FormatTimeText(QStringLiteral("75:30"), true, kTimePatternHH);
  EXPECT_EQ(TextToTime(refused, false, false, kNoTime), kNoTime);
}

struct TextToTimeCase {
  const char16_t* text;
  // When true, a plain decimal is a number of days, so "0.5" means twelve hours. When false, the
  // same text is refused.
  bool numbersAsDays;
  double expected;
};

TEST(TextToTimeTest, ReadsSignedTimesAndHoursBeyondTheDay) {
  // Hours beyond 23 turn into whole days: "36:15:00" is 1 day plus 12:15. Minutes must stay below
  // 60 at any hour count, and a sign is accepted only while the hours fit into one day.
  const TextToTimeCase cases[] = {
      {u"12:34", false, FromTime(12, 34, 0)},
      {u"12:34:56", false, FromTime(12, 34, 56)},
      {u"36:15:00", false, 1.0 + FromTime(12, 15, 0)},
      {u"96:00:00", false, 4.0},
      {u"-36:15:00", false, kDefault},  // hours beyond 23 only without a sign
      {u"+36:15:00", false, kDefault},
      {u"-0:30:00", false, -FromTime(0, 30, 0)},
      {u"+0:30:00", false, FromTime(0, 30, 0)},
      {u"0.5", true, 0.5},
      {u"-0.5", true, -0.5},
      {u"+0.25", true, 0.25},
      {u"0.5", false, kDefault},
      {u"36:60:00", false, kDefault},
      {u"x:00:00", false, kDefault},
      {u"1:2:3:4", false, kDefault},
      {u"", false, kDefault},
      {u"abc", false, kDefault},
      // Beyond the date range or the 32-bit hours: not a time rather than an overflow.
      {u"1e9", true, kDefault},
      {u"99999999999:00:00", false, kDefault},
      {u"\uFF11\uFF12\uFF1A\uFF13\uFF14", false, FromTime(12, 34, 0)},
  };
  for (const TextToTimeCase& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    // Adding a whole day to a fraction can change the last bits of a double, so the comparison
    // allows for that small rounding.
    EXPECT_DOUBLE_EQ(TextToTime(text, c.numbersAsDays, false, kDefault), c.expected)
        << text.toStdString();
  }
}

// Passing true as the third argument promises that the text is already half-width. This text reads
// as 12:34 with the conversion, and is refused without it, so a caller must convert first or pass
// false.
TEST(TextToTimeTest, AlreadyHalfWidthSkipsTheConversion) {
  const QString fullWidth = QString::fromUtf16(u"\uFF11\uFF12\uFF1A\uFF13\uFF14");
  EXPECT_EQ(TextToTime(fullWidth, false, true, kDefault), kDefault);
}

TEST(TextToDateTest, ReadsDatesAndTimesOnly) {
  EXPECT_DOUBLE_EQ(TextToDate(QStringLiteral("12:34:56"), kDefault), FromTime(12, 34, 56));
  // Six o'clock is a quarter of a day, added to the serial number of the date.
  EXPECT_DOUBLE_EQ(TextToDate(QStringLiteral("2024/05/06 06:00:00"), kDefault),
                   *Platform::DateSerial::FromDate(2024, 5, 6) + 0.25);
  EXPECT_DOUBLE_EQ(TextToDate(QString::fromUtf16(u"\uFF10\uFF1A\uFF13\uFF10"), kDefault),
                   FromTime(0, 30, 0));
  // TextToTime, with the right flags, accepts all three of these texts. Here hours beyond the day,
  // a sign and a plain number are each refused.
  EXPECT_EQ(TextToDate(QStringLiteral("36:15:00"), kDefault), kDefault);
  EXPECT_EQ(TextToDate(QStringLiteral("-0:30:00"), kDefault), kDefault);
  EXPECT_EQ(TextToDate(QStringLiteral("0.5"), kDefault), kDefault);
}

TEST(IsTimeTextTest, AcceptsTimesWithHoursBeyondTheDay) {
  // A date alone is accepted too, so a true result does not mean that the text has a time part.
  for (const char* text : {"12:34", "23:59:59", "24:00:00", "36:15:00", "2024/05/06"})
    EXPECT_TRUE(IsTimeText(QString::fromLatin1(text))) << text;
  // A bare "12" is refused, so typed digits have to go through FormatTimeText first.
  for (const char* text :
       {"", "abc", "36:60:00", "1:2:3:4", "x:00:00", "-25:00:00", "12", "99999999999:00:00"})
    EXPECT_FALSE(IsTimeText(QString::fromLatin1(text))) << text;
}

TEST(FormatTimeSpanTest, WritesSignedDurations) {
  // Below four days a value with a fraction is written as total hours: 3 days and 23:59:59 give 72
  // + 23 = 95 hours. Whole days, zero included, and everything from four days up are written as a
  // plain number. The sign is left out when the value rounds to zero seconds, as -0.000001 days
  // does at about 0.09 seconds.
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {-0.5, "-12:00:00"}, {-0.000001, "0:00:00"},  // below one second: no sign
      {0.0, "0"},          {FromTime(0, 5, 3), "0:05:03"},
      {0.25, "6:00:00"},   {1.5, "36:00:00"},
      {-1.5, "-36:00:00"}, {3.0 + FromTime(23, 59, 59), "95:59:59"},
      {1.0, "1"},          {2.0, "2"},
      {4.0, "4"},          {4.5, "4.5"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatTimeSpan(c.value), QString::fromLatin1(c.expected)) << c.value;
}

TEST(FormatTimeSpanTest, PlainDaysUseTheLocaleDecimalSign) {
  // The text is taken while the German locale is active, and the default is changed back before
  // the check, so even a failure leaves later tests with the decimal point.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const QString text = FormatTimeSpan(4.5);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(text, QStringLiteral("4,5"));
}

TEST(FormatTimeOverDayTest, TotalHoursForOneToFourDays) {
  // Both ends of the range belong to it: exactly one day gives 24 hours and exactly four days give
  // 96.
  EXPECT_EQ(FormatTimeOverDay(1.0, kTimePatternHH), QStringLiteral("24:00:00"));
  EXPECT_EQ(FormatTimeOverDay(4.0, kTimePatternH), QStringLiteral("96:00:00"));
  EXPECT_EQ(FormatTimeOverDay(1.0 + FromTime(12, 15, 0), QStringLiteral("hh:nn:ss")),
            QStringLiteral("36:15:00"));
  EXPECT_EQ(FormatTimeOverDay(0.5, kTimePatternHH), QStringLiteral("12:00:00"));
  EXPECT_EQ(FormatTimeOverDay(0.5, kTimePatternH), QStringLiteral("12:00:00"));
  EXPECT_EQ(FormatTimeOverDay(FromTime(9, 5, 0), kTimePatternH), QStringLiteral("9:05:00"));
  // Beyond four days, or under another pattern, the whole days drop out.
  EXPECT_EQ(FormatTimeOverDay(4.5, kTimePatternHH), QStringLiteral("12:00:00"));
  EXPECT_EQ(FormatTimeOverDay(1.5, QStringLiteral("hh\\:nn")), QStringLiteral("12:00"));
}

TEST(TimeToSecondsTest, SecondsOfTheTimeOfDay) {
  // The sign is kept but whole days are dropped: 1.25 gives the same 21600 seconds as 0.25.
  EXPECT_EQ(TimeToSeconds(-0.25), -21600);
  EXPECT_EQ(TimeToSeconds(1.25), 21600);
  EXPECT_EQ(TimeToSeconds(0.0), 0);
  EXPECT_EQ(TimeToSeconds(FromTime(12, 34, 56)), 45296);
  EXPECT_EQ(TimeToSeconds(FromTime(23, 59, 59)), 86399);
  // Many products with kOneSecond fall slightly below the exact second, so cutting off instead of
  // rounding would lose a second for some of them. Steps of 7 sample the whole day, and ASSERT_EQ
  // ends the test at the first miss.
  for (int second = 0; second < 86400; second += 7)
    ASSERT_EQ(TimeToSeconds(second * kOneSecond), second);
}

TEST(RoundHalfUpTest, HalvesGoUp) {
  EXPECT_EQ(RoundHalfUp(2.5), 3);
  // Halves go towards positive infinity, not away from zero: -2.5 gives -2, as floor(-2.5 + 0.5)
  // does. Values outside the 32-bit range stop at its limits, and NaN gives 0.
  EXPECT_EQ(RoundHalfUp(-2.5), -2);
  EXPECT_EQ(RoundHalfUp(2.49), 2);
  EXPECT_EQ(RoundHalfUp(-2.51), -3);
  EXPECT_EQ(RoundHalfUp(0.0), 0);
  EXPECT_EQ(RoundHalfUp(1e12), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(RoundHalfUp(-1e12), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(RoundHalfUp(std::nan("")), 0);
}

TEST(NoTimeTest, TheNoTimeValueIsDayTenAndOneSecondIsOneDayOver86400) {
  EXPECT_EQ(kNoTime, 10.0);
  EXPECT_EQ(kOneSecond, 1.0 / 86400.0);
  // Parse failures hand back the caller's default unchanged, so equality tests hold.
  EXPECT_EQ(TextToTime(QStringLiteral("abc"), false, false, kNoTime), kNoTime);
  EXPECT_EQ(TextToDate(QStringLiteral("abc"), kNoTime), kNoTime);
  // Written as a value it is a plain number of days, or no time of day at all.
  EXPECT_EQ(FormatTimeSpan(kNoTime), QStringLiteral("10"));
  // The output looks like midnight, so callers must compare with kNoTime before they format a
  // value.
  EXPECT_EQ(FormatTimeOverDay(kNoTime, kTimePatternHH), QStringLiteral("00:00:00"));
  EXPECT_EQ(TimeToSeconds(kNoTime), 0);
}

// Hours are not limited to the day: 25 gives one day and one hour, as the cases below need.
double ClockSeconds(int h, int m, int s) {
  return (h * 3600 + m * 60 + s) * kOneSecond;
}

TEST(TextToTimeWithFractionTest, ReadsHeadAndFraction) {
  // The fraction is read to three digits and the rest is cut off, so ".7891" counts as .789. The
  // head may also be bare digits, as in "123456.5". A fraction that is not a number makes the
  // whole text fail, not just its last part.
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"12:34:56.7", ClockSeconds(12, 34, 56) + 0.7 * kOneSecond},
      {"12:34:56.78", ClockSeconds(12, 34, 56) + 0.78 * kOneSecond},
      {"12:34:56.789", ClockSeconds(12, 34, 56) + 0.789 * kOneSecond},
      {"12:34:56.7891", ClockSeconds(12, 34, 56) + 0.789 * kOneSecond},
      {"123456.5", ClockSeconds(12, 34, 56) + 0.5 * kOneSecond},
      {"12:34:56", ClockSeconds(12, 34, 56)},
      {"12:34:56.x", kDefault},
      // A head that is no time of day fails whenever a fraction follows,
      // though the same head alone reads.
      {"25:00:00.5", kDefault},
      {"25:00:00", ClockSeconds(25, 0, 0)},
      {"abc", kDefault},
  };
  for (const auto& c : cases) {
    const double value = TextToTimeWithFraction(QString::fromLatin1(c.text), kDefault);
    // The tolerance is about 0.00009 seconds, just below the 0.0001 seconds of a fourth digit, so
    // a result that kept this digit would fail.
    EXPECT_NEAR(value, c.expected, 1e-9) << c.text;
  }
}

}  // namespace
