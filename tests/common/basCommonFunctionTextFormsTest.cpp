/*
 * Checks the text forms of results, times, numbers, flags and file names by feeding literal values
 * to free functions and comparing exact results. Times travel as doubles counted in days, so 1.0
 * is a whole day, with milliseconds beside them in a separate integer. Several tests turn a value
 * into one form and back to show that the two directions agree. The tests share no fixture, but
 * the locale test changes the process-wide default locale.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <limits>

#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/DateSerial.h"

namespace {

using namespace Common::basCommonFunction;
using Common::CbasGeneral::kNoTime;
using Common::CbasGeneral::kOneSecond;
using Platform::DateSerial::FromDate;
using Platform::DateSerial::FromTime;

// Passed as the fallback of ParseDateTimeText; the readable cases all expect zero or more, so a
// negative result can only mean unreadable text.
constexpr double kNotATime = -1.0;

// The capital P alone marks the result, and the count is read from the digits after it up to the
// first other character: "P12x" gives 12. A count of 0 is ambiguous, since "P0", "P" and an
// unmarked text all give it.
TEST(MissPunchResultTest, PAndTheCount) {
  EXPECT_EQ(MakeMissPunchResult(3), QStringLiteral("P3"));
  EXPECT_EQ(MakeMissPunchResult(0), QStringLiteral("P0"));
  EXPECT_TRUE(IsMissPunchResult(QStringLiteral("P")));
  EXPECT_TRUE(IsMissPunchResult(QStringLiteral("P12")));
  EXPECT_FALSE(IsMissPunchResult(QStringLiteral("p3")));
  EXPECT_FALSE(IsMissPunchResult(QStringLiteral("OK")));
  EXPECT_FALSE(IsMissPunchResult(QString()));
  EXPECT_EQ(GetMissPunchCount(QStringLiteral("P3")), 3);
  EXPECT_EQ(GetMissPunchCount(MakeMissPunchResult(12)), 12);
  EXPECT_EQ(GetMissPunchCount(QStringLiteral("P12x")), 12);
  EXPECT_EQ(GetMissPunchCount(QStringLiteral("p3")), 0);
  EXPECT_EQ(GetMissPunchCount(QStringLiteral("P")), 0);
  EXPECT_EQ(GetMissPunchCount(QString()), 0);
}

// Short texts are padded on the left to seven columns: "1:05" gets three blanks. From one day
// upwards, kNoTime included, the result is seven blanks, with or without marks.
TEST(FormatLapTimeTest, SevenColumnsRightAligned) {
  const struct {
    double duration;
    bool marks;
    const char* expected;
  } cases[] = {
      {FromTime(0, 1, 5), false, "   1:05"},
      {FromTime(0, 1, 5), true, "   1'05\""},
      {FromTime(0, 9, 59), false, "   9:59"},
      {FromTime(0, 10, 0), false, "  10:00"},
      {FromTime(0, 10, 0), true, "  10'00\""},
      {FromTime(1, 0, 0), false, "1:00:00"},
      {FromTime(2, 3, 4), false, "2:03:04"},
      {FromTime(2, 3, 4), true, "2:03'04\""},
      {FromTime(23, 59, 59), false, "23:59:59"},
      {-FromTime(0, 0, 30), false, "  -0:30"},
      {-FromTime(0, 0, 30), true, "  -0'30\""},
      {-FromTime(2, 0, 0), false, "-2:00:00"},  // longer than seven columns: not cut
      {0.0, false, "   0:00"},
      {1.0, false, "       "},
      {1.0, true, "       "},
      {1.5, true, "       "},
      {kNoTime, true, "       "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatLapTime(c.duration, c.marks), QString::fromLatin1(c.expected))
        << c.duration << (c.marks ? " with marks" : "");
  }
}

TEST(FormatLapTimeTest, FormIsChosenOnTheSecondsShown) {
  // Just under an hour rounds up to the hour and is written as one.
  EXPECT_EQ(FormatLapTime(FromTime(0, 59, 59) + 0.7 * kOneSecond, false),
            QStringLiteral("1:00:00"));
}

// The expected value is seconds plus milliseconds, where the milliseconds are never negative even
// if the time is.
struct FractionCase {
  const char16_t* text;
  bool ok;
  int seconds;
  int milliseconds;
};

// A negative time with a fraction goes down to the next whole second and the milliseconds count up
// from there: -5.3 seconds is -6 seconds plus 700 ms. A single point after colons starts a
// fraction, while two points separate hours, minutes and seconds, so "1.23.45" is 5025 seconds.
TEST(ParseTimeWithFractionTest, SignTimeAndFraction) {
  const FractionCase cases[] = {
      {u"-0:00:05.3", true, -6, 700},
      {u"-5.3", true, -6, 700},
      {u"-1:30.3", true, -91, 700},
      {u"-0:00:00.5", true, -1, 500},
      {u"-1:23", true, -83, 0},
      {u"1:23.4", true, 83, 400},
      {u"+1:23", true, 83, 0},
      {u"12:34:56.789", true, 45296, 789},
      {u"12:34:56.05", true, 45296, 50},
      {u"12:34:56.005", true, 45296, 5},
      {u"12:34:56 . 7", true, 45296, 700},
      {u"25:00:00.5", true, 90000, 500},
      {u"1.23.45", true, 5025, 0},
      {u"-0.00.05", true, -5, 0},
      {u"\uFF11\uFF1A\uFF12\uFF13\uFF0E\uFF14", true, 83, 400},
      {u"12:34:56.1234", false, 0, 0},
      {u"12:34:56.x", false, 0, 0},
      {u"12:34:56.-5", false, 0, 0},
      {u".5", false, 0, 0},
      {u"-", false, 0, 0},
      {u"", false, 0, 0},
      {u"abc", false, 0, 0},
      {u"75:30", false, 0, 0},
  };
  for (const FractionCase& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    // Both outputs start with values that a failed parse has to leave as they are.
    double time = kNoTime;
    int32_t milliseconds = -1;
    ASSERT_EQ(ParseTimeWithFraction(text, time, milliseconds), c.ok) << text.toStdString();
    if (c.ok) {
      EXPECT_DOUBLE_EQ(time, c.seconds * kOneSecond) << text.toStdString();
      EXPECT_EQ(milliseconds, c.milliseconds) << text.toStdString();
    } else {
      EXPECT_EQ(time, kNoTime) << text.toStdString();
      EXPECT_EQ(milliseconds, -1) << text.toStdString();
    }
  }
}

// The whole seconds must equal the negated FromTime value to the last bit, hence no tolerance.
// Adding the parts gives -6000 + 700 = -5300.
TEST(ParseTimeWithFractionTest, NegativeWholeSecondsMatchTheReadTime) {
  double time = 0;
  int32_t milliseconds = 0;
  ASSERT_TRUE(ParseTimeWithFraction(QStringLiteral("-0:00:05.3"), time, milliseconds));
  EXPECT_EQ(time, -FromTime(0, 0, 6));
  EXPECT_EQ(DurationToMilliseconds(time, milliseconds), -5300);
}

// The length of the text picks the reader: eight characters are taken as a time, ten as a date and
// nineteen as both, with digits expected at fixed places. That is why "2024/5/6" fails while the
// nine characters of "2024/5/16" are read.
TEST(ParseDateTimeTextTest, FixedPlacesAndTheGeneralReader) {
  const double date = *FromDate(2024, 5, 6);
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"12:34:56", FromTime(12, 34, 56)},
      {"12.34.56", FromTime(12, 34, 56)},  // separators are not checked
      {"2024/05/06", date},
      {"2024-05-06", date},
      {"2024/05/06 12:34:56", date + FromTime(12, 34, 56)},
      {"2024/13/01", *FromDate(2025, 1, 1)},  // calendar arithmetic, no range checks
      {"2024/0x/06", kNotATime},
      {"12:3x:56", kNotATime},
      {"2024/05/06 12:xx:56", kNotATime},
      {"2024/5/16", *FromDate(2024, 5, 16)},  // any other length: the general reader
      {"2024/5/6", kNotATime},                // eight characters: read as hh:nn:ss
      {"nonsense", kNotATime},
      {"", kNotATime},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(ParseDateTimeText(QString::fromLatin1(c.text), kNotATime), c.expected)
        << c.text;
}

// The same second is built by division, by multiplication and from its parts, which can differ in
// the last bits of a double. The conversion must bring them all to the same millisecond. ASSERT
// stops at the first bad second instead of reporting thousands.
TEST(MillisecondsTest, WholeSecondsConvertExactlyAcrossTheDay) {
  for (int second = 0; second < 86400; ++second) {
    const int32_t expected = second * 1000;
    const int hour = second / 3600;
    const int minute = second / 60 % 60;
    ASSERT_EQ(DateToMilliseconds(second / 86400.0), expected) << second;
    ASSERT_EQ(DateToMilliseconds(second * kOneSecond), expected) << second;
    ASSERT_EQ(DateToMilliseconds(FromTime(hour, minute, second % 60)), expected) << second;
    // MillisecondsToDate keeps whole seconds only: 5999 becomes five seconds, which convert back
    // to 5000.
    ASSERT_EQ(DateToMilliseconds(MillisecondsToDate(expected + 999)), expected) << second;
    ASSERT_EQ(TimeOfDayToMilliseconds(1.0 + second / 86400.0, 0), expected) << second;
    ASSERT_EQ(DurationToMilliseconds(second / 86400.0, 0), expected) << second;
  }
}

// A duration keeps its whole days, a time of day drops them: one day and two hours is 26 hours for
// the first and 2 hours for the second.
TEST(MillisecondsTest, DurationsAndTimesOfDay) {
  EXPECT_EQ(DurationToMilliseconds(FromTime(13, 0, 0), 0), 13 * 3600000);
  EXPECT_EQ(DurationToMilliseconds(1.0 + FromTime(2, 0, 0), 0), 26 * 3600000);
  EXPECT_EQ(DurationToMilliseconds(FromTime(0, 30, 0), 250), 30 * 60000 + 250);
  EXPECT_EQ(DurationToMilliseconds(-FromTime(0, 0, 6), 700), -5300);
  EXPECT_EQ(TimeOfDayToMilliseconds(1.0 + FromTime(2, 0, 0), 5), 2 * 3600000 + 5);
  EXPECT_EQ(DateToMilliseconds(1.5), 129600000);
  EXPECT_EQ(DateToMilliseconds(-FromTime(0, 0, 6)), -6000);
  EXPECT_EQ(DateToMilliseconds(0.5 * kOneSecond), 500);
}

// Thirty days are 2,592,000,000 ms, more than an int32_t holds, so the result stops at the limit
// instead of wrapping. kNoTime gets no special treatment and converts like any other number.
TEST(MillisecondsTest, BeyondThe32BitRangeSaturates) {
  EXPECT_EQ(DateToMilliseconds(kNoTime), 864000000);
  EXPECT_EQ(DateToMilliseconds(30.0), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(DateToMilliseconds(-30.0), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(DurationToMilliseconds(30.0, 0), std::numeric_limits<int32_t>::max());
}

// Here both parts carry the sign: -1234 splits into -1 second and -234 ms. ParseTimeWithFraction
// splits differently, with milliseconds counted upwards, yet DurationToMilliseconds takes either
// pair because it just adds them.
TEST(MillisecondsTest, WholeSecondsAndMillisecondPartAddUp) {
  for (const int32_t milliseconds : {0, 999, 1000, 1234, -1234, -999, 86400999, -86400999}) {
    const double seconds = MillisecondsToDate(milliseconds);
    EXPECT_EQ(DurationToMilliseconds(seconds, MillisecondPart(milliseconds)), milliseconds)
        << milliseconds;
  }
  EXPECT_EQ(MillisecondPart(1234), 234);
  EXPECT_EQ(MillisecondPart(-1234), -234);
  EXPECT_DOUBLE_EQ(MillisecondsToDate(1234), kOneSecond);
  EXPECT_DOUBLE_EQ(MillisecondsToDate(93600250), 1.0 + FromTime(2, 0, 0));
}

// The fraction is read apart from the time before it, so "junk.123" still yields 123. A minus sign
// applies to the fraction as well, and a date in front does not count towards the time of day.
TEST(MillisecondsTest, TextsWithThreeDigitFractions) {
  EXPECT_EQ(TimeOfDayTextToMilliseconds(QStringLiteral("12:34:56.789")), 45296789);
  EXPECT_EQ(TimeOfDayTextToMilliseconds(QStringLiteral("2024/05/06 00:00:01.002")), 1002);
  EXPECT_EQ(TimeOfDayTextToMilliseconds(QStringLiteral("12:34:56")), 45296000);
  EXPECT_EQ(TimeOfDayTextToMilliseconds(QStringLiteral("junk.123")), 123);
  EXPECT_EQ(DurationTextToMilliseconds(QStringLiteral("26:00:00.250")), 26 * 3600000 + 250);
  EXPECT_EQ(DurationTextToMilliseconds(QStringLiteral("0:00:05.300")), 5300);
  EXPECT_EQ(DurationTextToMilliseconds(QStringLiteral("-0:00:05.300")), -5300);
  EXPECT_EQ(DurationTextToMilliseconds(QStringLiteral("0:00:05")), 5000);
}

TEST(TimeDifferenceTest, CountsOnAcrossMidnight) {
  // Compared in milliseconds: the day added on leaves a rounding error far below one.
  EXPECT_EQ(DateToMilliseconds(TimeDifference(FromTime(0, 10, 0), FromTime(23, 50, 0))),
            20 * 60000);
  EXPECT_EQ(DateToMilliseconds(TimeDifference(FromTime(12, 0, 0), FromTime(11, 0, 0))), 3600000);
  // Equal times give zero, not a full day.
  EXPECT_DOUBLE_EQ(TimeDifference(0.5, 0.5), 0.0);
}

// Digits run 0-9, A-Z, a-z, so 10 is "A", 36 is "a" and 61 is "z". The width is a minimum that
// never cuts: 3843 = 61 * 62 + 61 stays "zz" at width 1. At most 15 zeros are put in front, and
// zero or a negative value adds no digit of its own.
TEST(ToBase62Test, DigitsAndPadding) {
  EXPECT_EQ(ToBase62(61, 3), QStringLiteral("00z"));
  EXPECT_EQ(ToBase62(62, 2), QStringLiteral("10"));
  EXPECT_EQ(ToBase62(0, 2), QStringLiteral("00"));
  EXPECT_EQ(ToBase62(1, 20), QString(15, QLatin1Char('0')) + QLatin1Char('1'));
  EXPECT_EQ(ToBase62(0, 20), QString(15, QLatin1Char('0')));
  EXPECT_EQ(ToBase62(10, 0), QStringLiteral("A"));
  EXPECT_EQ(ToBase62(35, 0), QStringLiteral("Z"));
  EXPECT_EQ(ToBase62(36, 0), QStringLiteral("a"));
  EXPECT_EQ(ToBase62(3843, 1), QStringLiteral("zz"));
  EXPECT_EQ(ToBase62(std::numeric_limits<int32_t>::max(), 4), QStringLiteral("2LKcb1"));
  EXPECT_EQ(ToBase62(-5, 0), QString());
  EXPECT_EQ(ToBase62(-5, 2), QStringLiteral("00"));
}

TEST(FormatDecimalTest, PointWhateverTheLocale) {
  // Both texts are formed while German, with its decimal comma, is the default; the default is
  // changed again before the checks, so later tests do not run under it.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const QString german = FormatDecimal(1.5);
  const QString large = FormatDecimal(1234567.25);
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(german, QStringLiteral("1.5"));
  EXPECT_EQ(large, QStringLiteral("1234567.25"));
  EXPECT_EQ(FormatDecimal(-0.125), QStringLiteral("-0.125"));
  EXPECT_EQ(FormatDecimal(3.0), QStringLiteral("3"));
}

// Each comma is replaced on its own, so two in a row give two marks and the round trip restores
// both.
TEST(CommaEscapeTest, RoundTrip) {
  const QString field = QStringLiteral("Smith, John,,x");
  EXPECT_EQ(EscapeComma(field), QStringLiteral("Smith/ov2ec/ John/ov2ec//ov2ec/x"));
  EXPECT_FALSE(EscapeComma(field).contains(QLatin1Char(',')));
  EXPECT_EQ(UnescapeComma(EscapeComma(field)), field);
  EXPECT_EQ(UnescapeComma(QStringLiteral("plain")), QStringLiteral("plain"));
}

// IsBooleanText takes the two words in any case, but neither numbers nor surrounding blanks nor
// full-width letters. TextToBoolean is wider: a number other than zero is true, and what it cannot
// read, an empty QVariant included, is false rather than an error.
TEST(BooleanTextTest, WordsAndNumbers) {
  for (const char* text : {"true", "false", "TRUE", "False"})
    EXPECT_TRUE(IsBooleanText(QString::fromLatin1(text))) << text;
  for (const char* text : {"", "yes", " true", "1", "truex"})
    EXPECT_FALSE(IsBooleanText(QString::fromLatin1(text))) << text;
  EXPECT_FALSE(IsBooleanText(QString::fromUtf16(u"\uFF54\uFF52\uFF55\uFF45")));

  EXPECT_TRUE(TextToBoolean(true));
  EXPECT_FALSE(TextToBoolean(false));
  EXPECT_TRUE(TextToBoolean(-1));
  EXPECT_TRUE(TextToBoolean(2.5));
  EXPECT_FALSE(TextToBoolean(0));
  EXPECT_TRUE(TextToBoolean(QStringLiteral("TRUE")));
  EXPECT_FALSE(TextToBoolean(QStringLiteral("false")));
  EXPECT_TRUE(TextToBoolean(QStringLiteral("1")));
  EXPECT_FALSE(TextToBoolean(QStringLiteral("0")));
  EXPECT_FALSE(TextToBoolean(QStringLiteral("yes")));
  EXPECT_FALSE(TextToBoolean(QString()));
  EXPECT_FALSE(TextToBoolean(QVariant()));
}

// Full-width letters become plain ones, blanks and slashes become underscores, and quotes and
// angle brackets are dropped. Other characters are written as "u" and their hexadecimal code, so
// U+5973 becomes "u5973".
TEST(NameToFileNameTest, HalfWidthLowerCaseSafeNames) {
  EXPECT_EQ(NameToFileName(QString::fromUtf16(u"\uFF2D\uFF25\uFF2E\u3000\uFF21")),
            QStringLiteral("men_a"));
  EXPECT_EQ(NameToFileName(QStringLiteral("M21 Elite")), QStringLiteral("m21_elite"));
  EXPECT_EQ(NameToFileName(QStringLiteral("M21/W21")), QStringLiteral("m21_w21"));
  EXPECT_EQ(NameToFileName(QStringLiteral("A<B>|C'\"")), QStringLiteral("abc"));
  EXPECT_EQ(NameToFileName(QString::fromUtf16(u"\u5973\u5B50 A")), QStringLiteral("u5973u5b50_a"));
  // A name from outside never leaves the folder it is written to.
  for (const char* name : {"..\\..\\etc", "a\\b", "c:x", ".."}) {
    const QString fileName = NameToFileName(QString::fromLatin1(name));
    EXPECT_FALSE(fileName.contains(QLatin1Char('/'))) << name;
    EXPECT_FALSE(fileName.contains(QLatin1Char('\\'))) << name;
    EXPECT_NE(fileName, QStringLiteral("..")) << name;
  }
}

// The organiser page carries the event's sign-in, so no host gets plain http.
TEST(UrlSchemeTest, EveryHostIsReachedOverHttps) {
  for (const char* host :
       {"cloud.orvik.example", "example.com", "CLOUD.ORVIK.EXAMPLE", "10.0.0.5", ""})
    EXPECT_EQ(GetUrlScheme(QString::fromLatin1(host)), QStringLiteral("https")) << host;
}

// The version is a literal here and has to change together with the one the program reports.
TEST(VersionTextTest, ProductVersion) {
  EXPECT_EQ(GetVersionText(), QStringLiteral("Ver.2.29"));
}

}  // namespace
