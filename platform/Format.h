#pragma once

#include <QString>
#include <optional>

// The design runtime's Format with a pattern, for dates, times and numbers.
//   date/time: yyyy, mm (month, or minutes after h/hh), dd, h, hh, nn, ss, "\x" literal,
//              any other character literal ("hh\:nn\:ss", "yyyy\/mm\/dd", "yyyymmdd-hhnnss").
//   number:    0 and # digits, "." decimal point, "," grouping, "%" percent (x100),
//              "\x" literal, quoted literals ("(000)", "\<0000\>", "\[00\]", "#,0\m", "0.00", "0\%").
// Output uses "." and "," whatever the locale.
namespace Platform::Format {

// A number formatted as a date when the pattern is a date/time pattern, else as a number.
QString Value(double value, const QString& pattern);
// A text: a number is taken as its value, a text that reads as a date or time as
// that value; empty when the text is neither (callers keep their text then).
std::optional<QString> Text(const QString& text, const QString& pattern);
// True when the pattern holds date/time placeholders (y, m, d, h, n, s).
bool IsDatePattern(const QString& pattern);

}  // namespace Platform::Format
