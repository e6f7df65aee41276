#pragma once

#include <QString>
#include <cstdint>

#include "platform/DateSerial.h"

// Time values and their text forms. A time value is a double counting days
// (day 0 is 30 December 1899, one second is 1/86400); a duration, a running
// time and a time of day are simply that number of days.
namespace Common::CbasGeneral {

// Day 10 stands for "no time" and "no limit"; it is compared by exact equality.
inline constexpr double kNoTime = 10.0;
// One second, the value that times are tested against.
inline constexpr double kOneSecond = Platform::DateSerial::kSecond;

// The two-digit hours pattern that typed times are usually normalised to.
inline const QString kTimePatternHH = QStringLiteral("hh\\:nn\\:ss");
// Hours without a leading zero, as running times are written.
inline const QString kTimePatternH = QStringLiteral("h\\:nn\\:ss");

// Normalises a typed time into the Pattern. SecondsBased reads bare digits from
// the seconds end (running times: 123 is 1:23); otherwise from the hours end
// (times of day: 930 is 09:30:00). Never refuses a text: one it cannot
// normalise comes back rewritten as far as the rules went, and the read that
// follows (TextToTime, TextToDate) refuses it.
QString FormatTimeText(const QString& text, bool secondsBased,
                       const QString& pattern = kTimePatternHH);

// Reads a text as a time value: a signed date or time, a plain number of days
// when NumbersAsDays, or, without a sign, hours of 24 and more ("36:15:00").
double TextToTime(const QString& text, bool numbersAsDays, bool alreadyHalfWidth,
                  double defaultValue);
// Reads a text as a date and time; Default when it does not read as one.
double TextToDate(const QString& text, double defaultValue);
// True when TextToTime can read the text as a time of day, hours beyond 23 allowed.
bool IsTimeText(const QString& text);
// A time typed with a fraction of a second ("12:34:56.7"): the head is read
// as a time of day (bare digits counted from the seconds), the fraction as
// tenths, hundredths or thousandths (further digits dropped). Without a
// fraction any time text is read, hours of 24 and more included.
// `defaultValue` for every text that does not read.
double TextToTimeWithFraction(const QString& text, double defaultValue);

// A signed duration: "h:nn:ss" below a day, total hours between one and four
// days, and a plain number of days otherwise (0, whole days, four days or more).
QString FormatTimeSpan(double value);
// Writes one to four days as total hours (36:15:00) under an hh or h pattern;
// any other value or pattern is formatted plainly.
QString FormatTimeOverDay(double value, const QString& pattern);

// Seconds of the time of day, whole days left out, negative for a negative value.
int32_t TimeToSeconds(double value);
// The largest whole number not above x + 0.5; saturates at the 32-bit range.
int32_t RoundHalfUp(double x);

}  // namespace Common::CbasGeneral
