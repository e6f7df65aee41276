/*
 * Checks the time arithmetic of the network time window by calling its static functions with fixed
 * texts and times, so no clock is read. One sign convention runs through the tests: an offset is
 * positive when the base clock is ahead of this one, both where it is worked out from an answer
 * and where it is used for the label and the next second. Tables of cases carry a `what` text that
 * names the failing row.
 */
#include <gtest/gtest.h>

#include "timesync/frmNetworkTimeAdmin.h"

namespace OrvikTimeSync2 {
namespace {

constexpr qint32 kNoValue = frmNetworkTimeAdmin::kNoValue;

// 10, 0, 0 gives 36000000, the number written out in some of the answers below.
int MsOfDay(int hours, int minutes, int seconds, int milliseconds = 0) {
  return QTime(hours, minutes, seconds, milliseconds).msecsSinceStartOfDay();
}

// The base clock read half way through the round trip, folded across
// midnight; only a time of day in milliseconds counts as an answer.
TEST(TimeSyncArithmeticTest, OffsetOfAnAnswer) {
  // The offset is the answer plus half the round trip minus the local time: 36001000 + 20 -
  // 36000000 = 1020. Across midnight, 400 - 86399900 = -86399500, and adding a day of 86400000
  // gives 500; the other way, 86399800 - 300 = 86399500 less a day gives -500.
  const int ten = MsOfDay(10, 0, 0);
  const struct {
    const char* what;
    QString answer;
    qint64 roundTripMs;
    int localMs;
    qint32 offset;
  } cases[] = {
      {"40 ms there and back, base 1000 ms ahead", QString::number(ten + 1000), 40, ten, 1020},
      {"base behind", QString::number(ten - 250), 0, ten, -250},
      {"midnight between: 23:59:59.900 here, 00:00:00.400 there", QStringLiteral("400"), 0,
       MsOfDay(23, 59, 59, 900), 500},
      {"midnight the other way", QString::number(MsOfDay(23, 59, 59, 800)), 0, 300, -500},
      {"last millisecond of the day", QStringLiteral("86399999"), 0, 86399999, 0},
      {"blanks around the number", QStringLiteral(" 36000000 "), 0, ten, 0},
      {"garbled", QStringLiteral("12:00:00"), 0, ten, kNoValue},
      {"not a whole number", QStringLiteral("36000000.5"), 0, ten, kNoValue},
      {"negative", QStringLiteral("-1"), 0, ten, kNoValue},
      {"a day or more", QStringLiteral("86400000"), 0, ten, kNoValue},
      {"empty", QString(), 0, ten, kNoValue},
  };
  for (const auto& c : cases)
    EXPECT_EQ(frmNetworkTimeAdmin::OffsetOfAnswer(c.answer, c.roundTripMs, c.localMs), c.offset)
        << c.what;
}

// The local label shows this clock minus the base clock.
TEST(TimeSyncArithmeticTest, ClockAndDifferenceTexts) {
  EXPECT_EQ(frmNetworkTimeAdmin::ClockText(9 * 3600 + 5 * 60 + 7), QStringLiteral("09:05:07"));
  EXPECT_EQ(frmNetworkTimeAdmin::ClockText(86400 + 3), QStringLiteral("00:00:03"))
      << "wraps at 24 hours";
  // A plain remainder of -1 would stay negative in C++, so this row holds the wrap backwards to
  // the last second of the day.
  EXPECT_EQ(frmNetworkTimeAdmin::ClockText(-1), QStringLiteral("23:59:59"));
  // The 400 ms must be dropped and the time left unshifted by the offset; only the number in
  // brackets depends on it, with its sign turned round.
  const int noon5 = MsOfDay(12, 0, 5, 400);
  EXPECT_EQ(frmNetworkTimeAdmin::LocalText(noon5, -250), QStringLiteral("12:00:05 (+250ms)"));
  EXPECT_EQ(frmNetworkTimeAdmin::LocalText(noon5, 250), QStringLiteral("12:00:05 (-250ms)"));
  EXPECT_EQ(frmNetworkTimeAdmin::LocalText(noon5, 0), QStringLiteral("12:00:05 (0ms)"));
}

// Sync sets the base computer's next whole second, as a full date and time.
TEST(TimeSyncArithmeticTest, TheNextWholeSecondOfTheBaseClock) {
  // The base clock is the local time plus the offset: 10:00:00.500 + 300 ms is 10:00:00.800, so
  // 200 ms remain until 10:00:01. At 10:00:00.700 + 300 ms it stands on 10:00:01 exactly, and the
  // expected wait is 1000 ms, not 0. Near midnight, 23:59:59.900 + 500 ms is 00:00:00.400 of the
  // next day, 600 ms before 00:00:01.
  const QDate day(2026, 5, 17);
  const struct {
    const char* what;
    QDateTime localNow;
    qint32 offsetMs;
    qint64 waitMs;
    QDateTime target;
  } cases[] = {
      {"10:00:00.500 here, 300 ms ahead there", QDateTime(day, QTime(10, 0, 0, 500)), 300, 200,
       QDateTime(day, QTime(10, 0, 1))},
      {"the base on a whole second waits a full second", QDateTime(day, QTime(10, 0, 0, 700)),
       300, 1000, QDateTime(day, QTime(10, 0, 2))},
      {"behind", QDateTime(day, QTime(10, 0, 0, 100)), -200, 100, QDateTime(day, QTime(10, 0, 0))},
      {"across midnight the date moves", QDateTime(day, QTime(23, 59, 59, 900)), 500, 600,
       QDateTime(day.addDays(1), QTime(0, 0, 1))},
  };
  for (const auto& c : cases) {
    // No row expects a wait of 0, so a call that leaves the value unset fails the second check.
    qint64 waitMs = 0;
    EXPECT_EQ(frmNetworkTimeAdmin::NextBaseSecond(c.localNow, c.offsetMs, &waitMs), c.target)
        << c.what;
    EXPECT_EQ(waitMs, c.waitMs) << c.what;
  }
}

}  // namespace
}  // namespace OrvikTimeSync2
