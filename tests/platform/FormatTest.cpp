/*
 * Holds tables of values, patterns and expected texts against Value, Text and IsDatePattern. Dates
 * and times travel as doubles counted in days, so a case can add a FromTime fraction to a day
 * number. One parameterized body serves the tables of dates, times and numbers; the plain tests
 * after it cover reading a text before formatting it, telling date patterns from number patterns,
 * and independence of the default locale.
 */
#include <gtest/gtest.h>

#include "platform/DateSerial.h"
#include "platform/Format.h"

using namespace Platform::Format;
using Platform::DateSerial::FromDate;
using Platform::DateSerial::FromTime;
using Platform::DateSerial::kSecond;

namespace {

struct FormatCase {
  double value;
  const char16_t* pattern;
  const char16_t* expected;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of FormatCase.
// The stream keeps its default six digits: 1234567.89 shows as 1.23457e+06 in a failure message.
void PrintTo(const FormatCase& c, std::ostream* out) {
  *out << c.value << " with " << QString::fromUtf16(c.pattern).toStdString();
}

// Carries nothing but the parameter. gtest numbers the cases by their position in a table, so a
// case put in the middle renames those behind it.
class ValueTest : public testing::TestWithParam<FormatCase> {};

TEST_P(ValueTest, WritesThePattern) {
  EXPECT_EQ(Value(GetParam().value, QString::fromUtf16(GetParam().pattern)),
            QString::fromUtf16(GetParam().expected));
}

// 2025-03-04 05:06:07, every part distinct and below ten where it can be.
const double kStamp = *FromDate(2025, 3, 4) + FromTime(5, 6, 7);
// As a fraction of a day this is 86399/86400, so adding half a second or more must carry into the
// next day.
const double kLastSecondOfDay = FromTime(23, 59, 59);

// Day 0 is 1899/12/30. In a negative value the whole part counts days back while the fraction
// still counts forward from midnight: -1.75 is day -1 (12/29) and 0.75 of a day, 18:00. The last
// case rounds 23:59:59.5 up to midnight, and the date must move along from 2025/01/01 to 01/02.
INSTANTIATE_TEST_SUITE_P(
    Dates, ValueTest,
    testing::Values(FormatCase{kStamp, uR"(yyyy\/mm\/dd)", u"2025/03/04"},
                    FormatCase{kStamp, uR"(yyyy\/mm\/dd hh\:nn\:ss)", u"2025/03/04 05:06:07"},
                    FormatCase{kStamp, u"yyyymmdd", u"20250304"},
                    FormatCase{kStamp, u"yyyymmddhhnnss", u"20250304050607"},
                    FormatCase{kStamp, u"yyyymmdd-hhnnss", u"20250304-050607"},
                    FormatCase{kStamp, u"yyyy/m/d", u"2025/3/4"},
                    FormatCase{kStamp, u"yy.mm.dd", u"25.03.04"}, FormatCase{kStamp, u"mm", u"03"},
                    FormatCase{kStamp, u"YYYY-MM-DD HH:NN", u"2025-03-04 05:06"},
                    FormatCase{kStamp, uR"(\y\e\a\r yyyy)", u"year 2025"},
                    FormatCase{kStamp, u"\"day\" d", u"day 4"},
                    FormatCase{0.0, uR"(yyyy\/mm\/dd)", u"1899/12/30"},
                    FormatCase{-1.75, uR"(yyyy\/mm\/dd h\:nn)", u"1899/12/29 18:00"},
                    FormatCase{45658 + kLastSecondOfDay + 0.5 * kSecond,
                               uR"(yyyy\/mm\/dd hh\:nn\:ss)", u"2025/01/02 00:00:00"}));

// The time is rounded to a whole second before it is split into parts, so 59.6 seconds gives
// 0:01:00 and never a 60 in the seconds. The sign is dropped: -0.25 is 6:00:00.
INSTANTIATE_TEST_SUITE_P(
    Times, ValueTest,
    testing::Values(
        FormatCase{kStamp, u"hhnnss", u"050607"}, FormatCase{kStamp, uR"(hh\:nn\:ss)", u"05:06:07"},
        FormatCase{kStamp, uR"(h\:nn\:ss)", u"5:06:07"},
        FormatCase{kStamp, u"hh:nn:ss", u"05:06:07"}, FormatCase{kStamp, u"h:nn:ss", u"5:06:07"},
        FormatCase{kStamp, uR"(hh\:nn)", u"05:06"},
        FormatCase{kStamp, u"hh:mm", u"05:06"},  // minutes after an hour
        FormatCase{kStamp, uR"(nn\:ss)", u"06:07"}, FormatCase{kStamp, uR"(n\:ss)", u"6:07"},
        FormatCase{kStamp, uR"(nn\'ss)", u"06'07"}, FormatCase{kStamp, uR"(h\:nn\'ss)", u"5:06'07"},
        FormatCase{1.5, uR"(h\:nn\:ss)", u"12:00:00"},  // whole days drop out
        FormatCase{FromTime(1, 25, 45), uR"(nn\:ss)", u"25:45"},
        FormatCase{kLastSecondOfDay + 0.5 * kSecond, uR"(h\:nn\:ss)", u"0:00:00"},
        FormatCase{kLastSecondOfDay + 0.49 * kSecond, uR"(h\:nn\:ss)", u"23:59:59"},
        FormatCase{FromTime(0, 0, 59) + 0.6 * kSecond, uR"(h\:nn\:ss)", u"0:01:00"},
        FormatCase{-0.25, uR"(h\:nn\:ss)", u"6:00:00"},
        FormatCase{-FromTime(0, 1, 30), uR"(nn\:ss)", u"01:30"}));

// Halves round away from zero, judged by the decimal digits as written: 1.005 gives 1.01 although
// the nearest double lies just below it. A value that rounds to zero loses its minus. A bare %
// multiplies by 100, an escaped one is only a sign. Digits beyond the placeholders go to the first
// one, so 123456 under 00-00 is 1234-56.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ValueTest,
    testing::Values(
        FormatCase{5, u"(000)", u"(005)"}, FormatCase{1234, u"(000)", u"(1234)"},
        FormatCase{-5, u"(000)", u"-(005)"}, FormatCase{123, uR"(\<0000\>)", u"<0123>"},
        FormatCase{0, uR"(\<0000\>)", u"<0000>"}, FormatCase{7, uR"(\[00\])", u"[07]"},
        FormatCase{123, uR"(\[00\])", u"[123]"}, FormatCase{1500, uR"(#,0\m)", u"1,500m"},
        FormatCase{0, uR"(#,0\m)", u"0m"}, FormatCase{999, uR"(#,0\m)", u"999m"},
        FormatCase{1234567, uR"(#,0\m)", u"1,234,567m"}, FormatCase{2.675, u"0.00", u"2.68"},
        FormatCase{1.005, u"0.00", u"1.01"}, FormatCase{0.125, u"0.00", u"0.13"},
        FormatCase{-1.234, u"0.00", u"-1.23"}, FormatCase{-0.001, u"0.00", u"0.00"},
        FormatCase{120, uR"(0\%)", u"120%"}, FormatCase{0.5, u"0%", u"50%"},
        FormatCase{0.125, u"0%", u"13%"}, FormatCase{0.07, u"0%", u"7%"},
        FormatCase{0.5, u"0", u"1"}, FormatCase{1.5, u"0", u"2"}, FormatCase{2.5, u"0", u"3"},
        FormatCase{-2.5, u"0", u"-3"}, FormatCase{0.4, u"0", u"0"}, FormatCase{-0.4, u"0", u"0"},
        FormatCase{1234567.89, u"#,##0", u"1,234,568"}, FormatCase{999.5, u"#,##0", u"1,000"},
        FormatCase{0, u"#,##0", u"0"}, FormatCase{-1234, u"#,##0", u"-1,234"},
        FormatCase{123.456, u"00000.00", u"00123.46"},
        FormatCase{99999.999, u"00000.00", u"100000.00"}, FormatCase{0, u"#", u""},
        FormatCase{1, u"#.##", u"1."}, FormatCase{0.5, u"#.##", u".5"},
        FormatCase{12.345, u"##.##", u"12.35"}, FormatCase{3.14159, u"#0.0", u"3.1"},
        FormatCase{7, u"000", u"007"}, FormatCase{123, u"00", u"123"},
        FormatCase{1.5, u".00", u"1.50"}, FormatCase{1234, u"00-00", u"12-34"},
        FormatCase{123456, u"00-00", u"1234-56"}, FormatCase{12, u"\"No. \"0", u"No. 12"},
        FormatCase{1e15, u"0", u"1000000000000000"}, FormatCase{1.5, u"", u"1.5"}));

}  // namespace

// The kind of text and the kind of pattern are independent: the text becomes a number first, then
// the pattern is applied. 7:05 is 425 of 1440 minutes, which gives 0.295 under 0.000.
TEST(Format, TextFormatsNumbersAndDatesAndRefusesOtherTexts) {
  const struct {
    const char16_t* text;
    const char16_t* pattern;
    const char* expected;  // nullptr: no text
  } cases[] = {
      {u"12", u"(000)", "(012)"},
      {u" 0.5 ", uR"(h\:nn)", "12:00"},  // a number under a date pattern is a time value
      {u"1e3", u"#,##0", "1,000"},
      {u"2025/3/4", u"yyyymmdd", "20250304"},
      {u"7:05", uR"(hh\:nn\:ss)", "07:05:00"},
      {u"7:05", u"0.000", "0.295"},  // a time under a number pattern is its day fraction
      {u"abc", u"0", nullptr},
      {u"", u"0", nullptr},
      {u"2025/02/30", u"yyyymmdd", nullptr},
      {u"\uFF11\uFF12", u"0", nullptr},  // full-width digits: converted by the caller
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    // Turns a null pointer into nullopt, so that a refused text is compared as a missing result
    // and not as some string.
    const auto expected = c.expected ? std::optional<QString>(c.expected) : std::nullopt;
    EXPECT_EQ(Text(text, QString::fromUtf16(c.pattern)), expected) << text.toStdString();
  }
}

// One date letter outside quotes and escapes is enough, in either case and even beside a digit
// placeholder, as in "0 d".
TEST(Format, DatePatternsAreToldByUnescapedPlaceholders) {
  for (const char16_t* pattern : {uR"(hh\:nn)", u"yyyymmdd", u"S", u"0 d"})
    EXPECT_TRUE(IsDatePattern(QString::fromUtf16(pattern)))
        << QString::fromUtf16(pattern).toStdString();
  for (const char16_t* pattern : {uR"(0\m)", uR"(#,0\m)", u"\"dm\"0", u"0", u"", u"(000)"})
    EXPECT_FALSE(IsDatePattern(QString::fromUtf16(pattern)))
        << QString::fromUtf16(pattern).toStdString();
}

TEST(Format, IgnoresTheMachineLocale) {
  // Copies the default locale in force, so it must be taken before setDefault replaces it.
  const QLocale previous;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  // German swaps the two separators and would give 1.234,50 here. The checks are EXPECT, not
  // ASSERT, so a failure still reaches the restoring call below.
  EXPECT_EQ(Value(1234.5, QStringLiteral("#,##0.00")), "1,234.50");
  EXPECT_EQ(Value(kStamp, QStringLiteral("hh:nn yyyy/mm/dd")), "05:06 2025/03/04");
  QLocale::setDefault(previous);
}
