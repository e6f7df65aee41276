#pragma once

#include <QString>

// Time routines that only the lap-analysis library has.
namespace Telvane2::CbasGeneral {

// A time to the whole millisecond, the finest a lap file carries: laps
// summed into splits, or splits taken apart into laps, lie a hair off the
// millisecond they stand for, so times are ranked and compared as these.
qint64 WholeMilliseconds(double time);
// The lap between two split times, to the whole millisecond: the same value
// as that lap read as it stands.
double LapBetween(double earlierSplit, double laterSplit);

// Whole minutes of a time of zero or more: whole days x 1440 plus the hour
// and minute of the day; seconds are dropped.
int TimeToMinutes(double time);
// The time with the date pattern. Without fraction digits a time of a day
// or more is written as total hours, ":" and "nn:ss". With 1 to 3 digits the
// time of day is written with the pattern, ".", and the fraction cut (not
// rounded) to the digits. Any other digit count gives the empty text.
QString FormatTimeWithFraction(double time, const QString& pattern, int fractionDigits = 0);

}  // namespace Telvane2::CbasGeneral
