#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>

// Small text conversions shared by every subsystem: missing-punch results,
// lap times, times with fractions, whole milliseconds, base-62 keys, decimal
// and Boolean texts, the comma escape, file names, URL schemes and the version.
namespace Common::basCommonFunction {

// "P" and the number of missing punches: the result text of a card with gaps.
QString MakeMissPunchResult(int32_t count);
// Only the first character counts, and only an upper-case "P".
bool IsMissPunchResult(const QString& text);
// The number after the "P"; 0 for a text that is no missing-punch result.
int32_t GetMissPunchCount(const QString& text);

// A duration in at least seven columns, right-aligned: h:nn:ss from an hour,
// nn:ss from ten minutes, n:ss below. With marks the seconds follow an
// apostrophe and end with a double quote (12'34"). One day or more is blank.
QString FormatLapTime(double duration, bool marks);

// Reads a signed running time with an optional fraction of one to three
// digits ("-1:23.4"). The whole seconds go to time and the fraction to
// milliseconds, which always lie in 0..999: a negative time is lowered by one
// second so that time plus milliseconds is the value. Both outputs are only
// written on success.
bool ParseTimeWithFraction(const QString& text, double& time, int32_t& milliseconds);
// "hh:nn:ss", "yyyy/mm/dd" and "yyyy/mm/dd hh:nn:ss" read at fixed places,
// any other text by the general date reader; Default when it does not read.
double ParseDateTimeText(const QString& text, double defaultValue);

// Whole milliseconds of a time value, rounded to the nearest millisecond;
// saturates at the 32-bit range (about 24.8 days).
int32_t DateToMilliseconds(double value);
// Whole seconds of the milliseconds as a time value; the millisecond part is
// dropped towards zero, so that it and MillisecondPart add up to the input.
double MillisecondsToDate(int32_t milliseconds);
// Milliseconds since midnight of the time of day of value, plus milliseconds.
int32_t TimeOfDayToMilliseconds(double value, int32_t milliseconds);
// Total milliseconds of a duration, whole days included, plus milliseconds.
int32_t DurationToMilliseconds(double value, int32_t milliseconds);
// "hh:nn:ss.fff": milliseconds since midnight. A text without the three-digit
// fraction is read whole with no milliseconds.
int32_t TimeOfDayTextToMilliseconds(const QString& text);
// "[-]h:nn:ss.fff", hours beyond 24 allowed: signed total milliseconds.
int32_t DurationTextToMilliseconds(const QString& text);
// The remainder after division by 1000, with the sign of the number.
int32_t MillisecondPart(int32_t milliseconds);
// Later minus earlier time of day; an interval that crosses midnight counts on.
double TimeDifference(double later, double earlier);

// Digits 0-9, A-Z, a-z, most significant first; 0 and negative numbers give
// only the padding, which is at most 15 zeros.
QString ToBase62(int32_t value, int minimumLength);
// The shortest text of a number with "." as the decimal point whatever the locale.
QString FormatDecimal(double value);

// A comma inside a field of a comma-separated record and back.
QString EscapeComma(const QString& text);
QString UnescapeComma(const QString& text);

// "true" or "false", ASCII letters in any case.
bool IsBooleanText(const QString& text);
// A number is true when non-zero, a text when it is such a number or the word
// true; anything else is false.
bool TextToBoolean(const QVariant& value);

// The default file name of a class or course: half-width, lower case, spaces
// and "/" as "_", characters a file name may not hold removed, and characters
// beyond 255 written as u and four hexadecimal digits. Always one path
// component: a name holding separators or only dots cannot leave its folder.
QString NameToFileName(const QString& name);

// The scheme of an organiser page address on the host: always "https", since
// the page carries the event's sign-in, whoever serves it.
QString GetUrlScheme(const QString& hostName);

// The product version as shown, logged and sent in node information.
QString GetVersionText();

}  // namespace Common::basCommonFunction
