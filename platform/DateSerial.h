#pragma once

#include <QDateTime>
#include <optional>

// Date values: a double counting days from 30 December 1899 (day 0); the
// fraction is the time of day, one second being 1/86400.
namespace Platform::DateSerial {

inline constexpr double kSecond = 1.0 / 86400.0;

struct DateParts {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
};

// Calendar arithmetic without range checks: month 13 is January of the next
// year, day 0 the last day of the month before. Empty when beyond year 1..9999.
std::optional<double> FromDate(int year, int month, int day);
// Hours, minutes and seconds carried over (75 minutes is 1:15); may be negative.
double FromTime(int hour, int minute, int second);
// Year..second of a value, taken to the nearest whole second; the time of day
// of a negative value is that of its absolute fraction, as the design's runtime does.
DateParts Split(double value);
// Whole day part, rounded towards negative infinity for the date.
double FromQDateTime(const QDateTime& dateTime);
QDateTime ToQDateTime(double value);

}  // namespace Platform::DateSerial
