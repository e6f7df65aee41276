/*
 * Checks which texts are read as a date, a time or both, and what serial each gives. One
 * parameterised test runs all the tables: it sets the short-date order for the case, parses the
 * text, compares the serial and checks that IsDate agrees with Parse. Most refusals are near
 * misses of an accepted form, since the parser must reject a text rather than guess or carry. The
 * order is shared by the whole process, so it has to be back at year-month-day after each case.
 */
#include <gtest/gtest.h>

#include "platform/DateSerial.h"
#include "platform/DateText.h"

using namespace Platform::DateText;
using Platform::DateSerial::FromDate;
using Platform::DateSerial::FromTime;

namespace {

// The short-date order is a process-wide setting: each case sets its own and
// puts the default back.
class OrderScope {
 public:
  explicit OrderScope(DateOrder order) { SetShortDateOrder(order); }
  // Puts back year-month-day itself, not the order found on entry, so an inner scope would not
  // restore that of an outer one.
  ~OrderScope() { SetShortDateOrder(DateOrder::YearMonthDay); }
};

// An empty expected value means the text must be refused.
struct ParseCase {
  DateOrder order;
  const char16_t* text;
  std::optional<double> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParseCase; without it a failing case would not show its text readably.
void PrintTo(const ParseCase& c, std::ostream* out) {
  *out << QString::fromUtf16(c.text).toStdString() << " in order " << static_cast<int>(c.order);
}

class ParseTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, ReadsOnlyTheDocumentedForms) {
  const OrderScope scope(GetParam().order);
  const QString text = QString::fromUtf16(GetParam().text);
  const auto got = Parse(text);
  // An assertion, not an expectation: it leaves the test on a mismatch, so the comparison below
  // never dereferences an empty expected value. The -99999 is only printed, when nothing was
  // parsed.
  ASSERT_EQ(got.has_value(), GetParam().expected.has_value())
      << text.toStdString() << " gave " << got.value_or(-99999);
  if (got) {
    // The tolerance is under a tenth of a millisecond, enough for rounding in the sums of date and
    // time but far less than one second.
    EXPECT_NEAR(*got, *GetParam().expected, 1e-9) << text.toStdString();
  }
  EXPECT_EQ(IsDate(text), got.has_value());
}

constexpr auto YMD = DateOrder::YearMonthDay;
constexpr auto MDY = DateOrder::MonthDayYear;
constexpr auto DMY = DateOrder::DayMonthYear;

// Dereferences without a check, so it may only be given dates in range. FromDate carries, so a day
// such as 30 February would quietly become a date in March.
double Day(int year, int month, int day) {
  return *FromDate(year, month, day);
}

// With AM or PM the hour runs from 1 to 12: 12:30 AM is 0:30 and 12:30 pm stays 12:30, while 13:00
// PM and 0:30 AM are refused. Blanks and tabs around the text are allowed, but not inside the
// time.
INSTANTIATE_TEST_SUITE_P(
    Times, ParseTest,
    testing::Values(
        ParseCase{YMD, u"7:05", FromTime(7, 5, 0)}, ParseCase{YMD, u"07:05:09", FromTime(7, 5, 9)},
        ParseCase{YMD, u"0:00", 0.0}, ParseCase{YMD, u"23:59:59", FromTime(23, 59, 59)},
        ParseCase{YMD, u"  12:30\t", FromTime(12, 30, 0)},
        ParseCase{YMD, u"12:30 AM", FromTime(0, 30, 0)},
        ParseCase{YMD, u"12:30 pm", FromTime(12, 30, 0)},
        ParseCase{YMD, u"1:15PM", FromTime(13, 15, 0)},
        ParseCase{YMD, u"11:59:59  am", FromTime(11, 59, 59)}, ParseCase{YMD, u"24:00:00", {}},
        ParseCase{YMD, u"12:60", {}}, ParseCase{YMD, u"12:30:60", {}},
        ParseCase{YMD, u"1:2:3:4", {}}, ParseCase{YMD, u"123:00", {}},
        ParseCase{YMD, u"12:345", {}}, ParseCase{YMD, u"1:", {}}, ParseCase{YMD, u":30", {}},
        ParseCase{YMD, u"12:3a", {}}, ParseCase{YMD, u"12: 30", {}}, ParseCase{YMD, u"-1:30", {}},
        ParseCase{YMD, u"13:00 PM", {}}, ParseCase{YMD, u"0:30 AM", {}}, ParseCase{YMD, u"AM", {}},
        ParseCase{YMD, u"\uFF11\uFF12:\uFF13\uFF10", {}},  // full-width digits
        ParseCase{YMD, u"12\uFF1A30", {}},                 // full-width colon
        ParseCase{YMD, u"12:30\u3000", {}}));              // full-width space

// Nothing carries here, unlike in FromDate: 2025/02/30 is refused. A two-digit year gets its
// century, 25 becoming 2025 and 30 becoming 1930; three digits are refused, and so is 0099, though
// 0100 is read. Both separators must be the same. The order decides 1/2/2025, which is 1 February
// in day-month-year, and a part out of range is not retried in another order.
INSTANTIATE_TEST_SUITE_P(
    Dates, ParseTest,
    testing::Values(
        ParseCase{YMD, u"2025/3/31", Day(2025, 3, 31)},
        ParseCase{YMD, u"2025-03-31", Day(2025, 3, 31)},
        ParseCase{YMD, u"2025.03.31", Day(2025, 3, 31)},
        ParseCase{YMD, u"2024/2/29", Day(2024, 2, 29)},
        ParseCase{YMD, u"2000/02/29", Day(2000, 2, 29)}, ParseCase{YMD, u"1899/12/30", 0.0},
        ParseCase{YMD, u"1899/12/29", -1.0}, ParseCase{YMD, u"25/3/31", Day(2025, 3, 31)},
        ParseCase{YMD, u"30/1/2", Day(1930, 1, 2)}, ParseCase{YMD, u"99/12/31", Day(1999, 12, 31)},
        ParseCase{YMD, u"0100/1/1", Day(100, 1, 1)}, ParseCase{YMD, u"2025/02/30", {}},
        ParseCase{YMD, u"2023/2/29", {}}, ParseCase{YMD, u"1900/2/29", {}},
        ParseCase{YMD, u"2025/4/31", {}}, ParseCase{YMD, u"2025/13/1", {}},
        ParseCase{YMD, u"2025/0/1", {}}, ParseCase{YMD, u"2025/1/0", {}},
        ParseCase{YMD, u"2025/3/32", {}}, ParseCase{YMD, u"2025/3/031", {}},
        ParseCase{YMD, u"0099/1/1", {}}, ParseCase{YMD, u"225/1/1", {}},
        ParseCase{YMD, u"3/31", {}}, ParseCase{YMD, u"2025/3-31", {}},
        ParseCase{YMD, u"2025//31", {}}, ParseCase{YMD, u"2025/3/31/1", {}},
        ParseCase{YMD, u"2025 3 31", {}}, ParseCase{YMD, u"March 31, 2025", {}},
        ParseCase{YMD, u"\uFF12\uFF10\uFF12\uFF15/3/31", {}},  // full-width year
        ParseCase{YMD, u"12/31/2025", {}}, ParseCase{YMD, u"31.12.2025", {}},
        // month-day-year, a four-digit year first still read year-month-day
        ParseCase{MDY, u"12/31/2025", Day(2025, 12, 31)},
        ParseCase{MDY, u"12-31-99", Day(1999, 12, 31)},
        ParseCase{MDY, u"2025/12/31", Day(2025, 12, 31)}, ParseCase{MDY, u"31/12/2025", {}},
        ParseCase{MDY, u"2/29/2025", {}},
        // day-month-year
        ParseCase{DMY, u"31.12.2025", Day(2025, 12, 31)},
        ParseCase{DMY, u"1/2/2025", Day(2025, 2, 1)},
        ParseCase{DMY, u"2025-12-31", Day(2025, 12, 31)}, ParseCase{DMY, u"12/31/2025", {}},
        ParseCase{DMY, u"29.02.2024", Day(2024, 2, 29)}));

// The date comes first and blanks separate it from the time. Before day 0 the two are not simply
// added: 29 December 1899 is -1 and 06:00 takes it to -1.25, away from zero.
INSTANTIATE_TEST_SUITE_P(
    DatesWithTimes, ParseTest,
    testing::Values(ParseCase{YMD, u"2025/03/31 9:05:00", Day(2025, 3, 31) + FromTime(9, 5, 0)},
                    ParseCase{YMD, u"2025/3/31   23:59", Day(2025, 3, 31) + FromTime(23, 59, 0)},
                    ParseCase{YMD, u"2025/3/31 1:15 PM", Day(2025, 3, 31) + FromTime(13, 15, 0)},
                    ParseCase{YMD, u"1899/12/29 06:00", -1.25},
                    ParseCase{DMY, u"31.03.2025 9:05", Day(2025, 3, 31) + FromTime(9, 5, 0)},
                    ParseCase{YMD, u"2025/3/31 24:00", {}}, ParseCase{YMD, u"9:05 2025/3/31", {}},
                    ParseCase{YMD, u"2025/03/31T09:05", {}}, ParseCase{YMD, u"2025/02/30 9:05", {}},
                    ParseCase{YMD, u"2025/3/31 9", {}}));

// Bare numbers such as 12, 0.5 and -5 are refused even though they could serve as serials, and
// 20250331 is refused for want of separators.
INSTANTIATE_TEST_SUITE_P(NeitherDateNorTime, ParseTest,
                         testing::Values(ParseCase{YMD, u"", {}}, ParseCase{YMD, u"   ", {}},
                                         ParseCase{YMD, u"abc", {}}, ParseCase{YMD, u"12", {}},
                                         ParseCase{YMD, u"0.5", {}}, ParseCase{YMD, u"-5", {}},
                                         ParseCase{YMD, u"1.5.3", {}}, ParseCase{DMY, u"1.5", {}},
                                         ParseCase{YMD, u"20250331", {}}));

}  // namespace

TEST(DateText, ShortDateOrderIsASetting) {
  // Holds after the parameterised cases in the same process only because each of them put the
  // default back.
  EXPECT_EQ(ShortDateOrder(), DateOrder::YearMonthDay);
  {
    const OrderScope scope(DateOrder::DayMonthYear);
    EXPECT_EQ(ShortDateOrder(), DateOrder::DayMonthYear);
  }
  EXPECT_EQ(ShortDateOrder(), DateOrder::YearMonthDay);
}
