/*
 * Converts between calendar dates and day serials by integer arithmetic on day counts. Two inverse
 * helpers, DaysFromCivil and CivilFromDays, count from 1970, and kEpoch shifts their counts to day
 * 0 of the serials. FromDate and Split build on them, while FromQDateTime uses Qt's Julian days
 * and ToQDateTime goes through Split, so milliseconds do not survive a round trip.
 */
#include "platform/DateSerial.h"

#include <cmath>
#include <cstdint>

namespace Platform::DateSerial {

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr double kMaxDays = 1e9;

// Rounds down where "/" rounds towards zero: FloorDiv(-1, 12) is -1, not 0, which keeps the
// remainders taken from it at 0 or more.
constexpr int64_t FloorDiv(int64_t a, int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12, any day).
constexpr int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day) {
  // Years counted from March put the leap day last, so January and February belong to the year
  // before.
  year -= month <= 2;
  const int64_t era = FloorDiv(year, 400);
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

struct Civil {
  int64_t year, month, day;
};

Civil CivilFromDays(int64_t days) {
  days += 719468;
  const int64_t era = FloorDiv(days, 146097);
  const int64_t dayOfEra = days - era * 146097;
  // Takes the leap days out before dividing by 365: the era's last day gives (146096 - 100 + 4 -
  // 1) / 365 = 399, still inside the era.
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t shifted = (5 * dayOfYear + 2) / 153;
  const int64_t day = dayOfYear - (153 * shifted + 2) / 5 + 1;
  const int64_t month = shifted < 10 ? shifted + 3 : shifted - 9;
  return {yearOfEra + era * 400 + (month <= 2), month, day};
}

constexpr int64_t kEpoch = DaysFromCivil(1899, 12, 30);

}  // namespace

std::optional<double> FromDate(int year, int month, int day) {
  const int64_t monthIndex = int64_t{year} * 12 + (int64_t{month} - 1);
  // Month 13 of 2023 is index 24288, hence year 2024, month 1. The day is added afterwards, so it
  // may run past the month's end.
  const int64_t firstOfMonth =
      DaysFromCivil(FloorDiv(monthIndex, 12), monthIndex - FloorDiv(monthIndex, 12) * 12 + 1, 1);
  const int64_t days = firstOfMonth + (int64_t{day} - 1);
  // Tests the result, not the arguments: month 0 of year 10000 is December 9999 and passes.
  const int64_t resultYear = CivilFromDays(days).year;
  if (resultYear < 1 || resultYear > 9999) return std::nullopt;
  return static_cast<double>(days - kEpoch);
}

double FromTime(int hour, int minute, int second) {
  const int64_t seconds = int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
  return static_cast<double>(seconds) / kSecondsPerDay;
}

double Combine(double day, double timeOfDay) {
  return day < 0 ? day - timeOfDay : day + timeOfDay;
}

DateParts Split(double value) {
  // Must come before the cast below, which is undefined for NaN and for values beyond int64_t.
  if (!std::isfinite(value) || std::fabs(value) >= kMaxDays) return {};
  const double whole = std::trunc(value);
  int64_t days = static_cast<int64_t>(whole);
  // Milliseconds first, so that a value meant as x.5 s but stored a hair below
  // still rounds up; then whole seconds, halves up.
  const int64_t millis = std::llround(std::fabs(value - whole) * kSecondsPerDay * 1000.0);
  int64_t seconds = (millis + 500) / 1000;
  // 0.999999 rounds to 86400 seconds, which would otherwise show as hour 24.
  if (seconds >= kSecondsPerDay) {
    seconds -= kSecondsPerDay;
    days += value < 0 ? -1 : 1;
  }
  const Civil date = CivilFromDays(days + kEpoch);
  return {static_cast<int>(date.year),         static_cast<int>(date.month),
          static_cast<int>(date.day),          static_cast<int>(seconds / 3600),
          static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60)};
}

double FromQDateTime(const QDateTime& dateTime) {
  if (!dateTime.isValid()) return 0.0;
  static const qint64 kEpochJulianDay = QDate(1899, 12, 30).toJulianDay();
  const double day = static_cast<double>(dateTime.date().toJulianDay() - kEpochJulianDay);
  return Combine(day, dateTime.time().msecsSinceStartOfDay() / (kSecondsPerDay * 1000.0));
}

QDateTime ToQDateTime(double value) {
  const DateParts parts = Split(value);
  return QDateTime(QDate(parts.year, parts.month, parts.day),
                   QTime(parts.hour, parts.minute, parts.second));
}

}  // namespace Platform::DateSerial
