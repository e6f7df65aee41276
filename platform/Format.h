#pragma once

#include <QString>
#include <optional>

// The design runtime's Format with a pattern, for dates, times and numbers.
//   date/time: yyyy (four-digit year), yy, mm/m (month; minutes when it follows
//              h or hh, literals between allowed: "hh:mm"), dd/d, hh/h, nn/n, ss/s
//              (doubled letters with a leading zero; letters in any case).
//              The value is first taken to the nearest whole second; whole days
//              drop out of time-only patterns, and a negative value shows the time
//              of day of its absolute fraction ("h\:nn\:ss" of -0.25 is "6:00:00").
//   number:    0 (digit, zero when absent) and # (digit, nothing when absent)
//              placeholders, "." decimal point (always written when in the
//              pattern), "," between integer placeholders for thousands grouping,
//              "%" multiplies by 100 and is written ("\%" only writes it); digits beyond the
//              integer placeholders go before the first. Rounding is half away from zero on the
//              value's 15 significant decimal digits (2.675 gives "2.68" at two places); a negative
//              value that does not round to zero gets a leading "-" before the whole text ("(000)"
//              of -5 is "-(005)").
//   both:      "\x" writes x, "..." writes what is quoted, any other character
//              stands for itself; ":" and "/" are always written as they stand.
// Output uses "." and "," whatever the locale. An empty pattern writes the number
// as NumberText::ToText does.
namespace Platform::Format {

// A number formatted as a date when the pattern is a date/time pattern, else as a number.
QString Value(double value, const QString& pattern);
// A text: a number (NumberText::IsNumeric) is taken as its value, also under a
// date pattern, where it is a time value; a text that reads as a date or time
// (DateText::Parse) as that value. Empty when the text is neither (callers keep
// their text then).
std::optional<QString> Text(const QString& text, const QString& pattern);
// True when the pattern holds date/time placeholders (y, m, d, h, n, s) outside
// escapes and quotes.
bool IsDatePattern(const QString& pattern);

}  // namespace Platform::Format
