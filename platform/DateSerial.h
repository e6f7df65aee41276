#pragma once

#include <QDateTime>
#include <optional>

// Date values: a double counting days from 30 December 1899 (day 0; 1 January
// 1900 is day 2, earlier days are negative); the fraction is the time of day,
// one second being 1/86400. A day before day 0 carries its time of day as a
// negative fraction: -1.25 is 29 December 1899, 06:00.
namespace Platform::DateSerial {

inline constexpr double kSecond = 1.0 / 86400.0;

struct DateParts {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
  bool operator==(const DateParts&) const = default;
};

// Calendar arithmetic without range checks: month 13 is January of the next
// year, day 0 the last day of the month before. Empty when the resulting date
// lies beyond years 1..9999.
std::optional<double> FromDate(int year, int month, int day);
// Hours, minutes and seconds carried over (75 minutes is 1:15); may be negative.
double FromTime(int hour, int minute, int second);
// A whole-day serial and a time of day (0 <= time < 1) as one value, the time
// counted away from day 0 for days before it.
double Combine(double day, double timeOfDay);
// Year..second of a value, taken to the nearest whole second (a value is first
// taken to the nearest millisecond, so 23:59:59.5 is the next day's 0:00:00).
// The date is the whole part towards zero; the time of day of a negative value
// is that of its absolute fraction, as the design's runtime does. A value that
// is not finite, or beyond a billion days, gives the parts of day 0.
DateParts Split(double value);
// The date and wall-clock time the QDateTime shows (in its own time zone setting); an
// invalid QDateTime is 0.
double FromQDateTime(const QDateTime& dateTime);
// The local date and time of a value (split as above); invalid when its year is
// outside what QDate holds.
QDateTime ToQDateTime(double value);

}  // namespace Platform::DateSerial
