/*
 * Checks the conversions between calendar dates, clock times and day serials, in which day 0 is 30
 * December 1899 and the fraction is the time of day. Tables of cases cover building a serial from
 * a date and splitting one into parts; the plain tests cover times, joining a date with a time,
 * and QDateTime. Below day 0 the fraction still counts forward from midnight, so -1.25 is 6:00 on
 * 29 December, a rule that splitting, combining and QDateTime conversion must share.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/DateSerial.h"

using namespace Platform::DateSerial;

namespace {

// An empty expected value means that the date, after carrying, falls outside the years 1 to 9999.
struct DateCase {
  int year, month, day;
  std::optional<double> expected;
};

class FromDateTest : public testing::TestWithParam<DateCase> {};

TEST_P(FromDateTest, CountsDaysAndCarriesOutOfRangeParts) {
  const DateCase& c = GetParam();
  EXPECT_EQ(FromDate(c.year, c.month, c.day), c.expected)
      << c.year << "-" << c.month << "-" << c.day;
}

// Month 0 is December of the year before, so month -11 of 2025 is January 2024, day 45292. Day 0
// is the last day of the previous month: 2025, 3, 0 gives 28 February, day 45716. The huge month
// must come back empty, not overflow.
INSTANTIATE_TEST_SUITE_P(
    Cases, FromDateTest,
    testing::Values(DateCase{1899, 12, 30, 0}, DateCase{1899, 12, 29, -1}, DateCase{1900, 1, 1, 2},
                    DateCase{1900, 2, 28, 60}, DateCase{1900, 3, 1, 61},  // 1900 has no 29 February
                    DateCase{2000, 1, 1, 36526}, DateCase{2024, 2, 29, 45351},
                    DateCase{2025, 1, 1, 45658},
                    // carries
                    DateCase{2024, 13, 1, 45658}, DateCase{2025, 0, 1, 45627},
                    DateCase{2025, -11, 1, 45292}, DateCase{2025, 3, 0, 45716},
                    DateCase{2024, 3, 0, 45351}, DateCase{2025, 1, -1, 45656},
                    DateCase{2025, 2, 29, 45717}, DateCase{2024, 12, 32, 45658},
                    // range
                    DateCase{9999, 12, 31, 2958465}, DateCase{9999, 12, 32, std::nullopt},
                    DateCase{10000, 1, 1, std::nullopt}, DateCase{1, 1, 1, -693593},
                    DateCase{1, 1, 0, std::nullopt}, DateCase{2025, 2147483647, 1, std::nullopt}));

struct SplitCase {
  double value;
  DateParts expected;
};

class SplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTest, GivesPartsAtTheNearestSecond) {
  const DateParts got = Split(GetParam().value);
  const DateParts& want = GetParam().expected;
  EXPECT_EQ(got, want) << GetParam().value << " gave " << got.year << "-" << got.month << "-"
                       << got.day << " " << got.hour << ":" << got.minute << ":" << got.second;
}

// 86399/86400 of a day; half a second more is the point where rounding reaches the next midnight.
const double kLastSecond = FromTime(23, 59, 59);

// In -1.25 the whole part -1 gives 29 December and 0.25 gives 6:00. Rounding up below day 0 moves
// to an earlier date: -1 and 23:59:59.5 becomes -2, midnight of 28 December. NaN and values far
// out of range give default parts.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTest,
    testing::Values(
        SplitCase{0.0, {1899, 12, 30, 0, 0, 0}}, SplitCase{2.5, {1900, 1, 1, 12, 0, 0}},
        SplitCase{45351.75, {2024, 2, 29, 18, 0, 0}},
        // before day 0: the date towards zero, the time from the absolute fraction
        SplitCase{-1.25, {1899, 12, 29, 6, 0, 0}}, SplitCase{-0.5, {1899, 12, 30, 12, 0, 0}},
        // the nearest second, carrying into the next day (away from day 0 when negative)
        SplitCase{45658 + kLastSecond + 0.5 * kSecond, {2025, 1, 2, 0, 0, 0}},
        SplitCase{45658 + kLastSecond + 0.4 * kSecond, {2025, 1, 1, 23, 59, 59}},
        SplitCase{FromTime(0, 0, 59) + 0.5 * kSecond, {1899, 12, 30, 0, 1, 0}},
        SplitCase{-1 - kLastSecond - 0.5 * kSecond, {1899, 12, 28, 0, 0, 0}},
        SplitCase{2958465 + FromTime(23, 59, 59), {9999, 12, 31, 23, 59, 59}},
        SplitCase{std::numeric_limits<double>::quiet_NaN(), {}}, SplitCase{1e300, {}}));

}  // namespace

TEST(DateSerial, FromTimeCarriesOverAndAllowsNegativeParts) {
  EXPECT_DOUBLE_EQ(FromTime(1, 75, 0), FromTime(2, 15, 0));
  EXPECT_DOUBLE_EQ(FromTime(2, 15, 0), 8100.0 / 86400.0);
  EXPECT_DOUBLE_EQ(FromTime(25, 0, 0), 25.0 / 24.0);
  EXPECT_DOUBLE_EQ(FromTime(0, 0, -60), -60.0 / 86400.0);
  EXPECT_DOUBLE_EQ(FromTime(0, 0, 1), kSecond);
}

TEST(DateSerial, CombineCountsTheTimeAwayFromDayZero) {
  EXPECT_DOUBLE_EQ(Combine(45658, 0.25), 45658.25);
  // Plain addition would give -0.75, which reads as 18:00 on day 0 instead of 6:00 on the day
  // before.
  EXPECT_DOUBLE_EQ(Combine(-1, 0.25), -1.25);
  EXPECT_DOUBLE_EQ(Combine(0, 0.25), 0.25);
}

TEST(DateSerial, ConvertsToAndFromQDateTime) {
  const QDateTime morning(QDate(2025, 1, 1), QTime(6, 0, 0));
  EXPECT_DOUBLE_EQ(FromQDateTime(morning), 45658.25);
  EXPECT_EQ(ToQDateTime(45658.25), morning);
  const QDateTime early(QDate(1899, 12, 29), QTime(6, 0, 0));
  EXPECT_DOUBLE_EQ(FromQDateTime(early), -1.25);
  EXPECT_EQ(ToQDateTime(-1.25), early);
  // An invalid QDateTime gives the same number as midnight of 30 December 1899, so the result
  // alone cannot tell the two apart.
  EXPECT_EQ(FromQDateTime(QDateTime()), 0.0);
  const QDateTime stamp(QDate(2024, 2, 29), QTime(23, 59, 58));
  // 23:59:58 has no exact binary fraction, so the way back must round to the whole second for the
  // stamp to return unchanged.
  EXPECT_EQ(ToQDateTime(FromQDateTime(stamp)), stamp);
}
