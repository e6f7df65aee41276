#pragma once

#include <QString>
#include <optional>

// "Reads as a date or time", deterministic and independent of the machine's locale.
//
// Accepted forms (spaces and tabs around the text are ignored; digits are ASCII only, so
// full-width text is refused until the caller makes it half-width):
//   time        h:nn or h:nn:ss, one or two digits each; hours 0-23, minutes and
//               seconds 0-59 ("7:05", "07:05:09", "23:59:59"). An optional "AM" or
//               "PM" (any case, spaces before it allowed) makes the hours 1-12:
//               "12:30 AM" is 0:30, "1:15 PM" is 13:15.
//   date        three numbers joined by one separator used twice ("/", "-" or "."),
//               read in the short-date order: "2025/3/31", "31.03.2025",
//               "03-31-2025". Month 1-12 and day 1-2 digits; the day must exist in
//               that month (2025/02/30 is refused). The year has four digits
//               (100-9999) or two (00-29 are 2000-2029, 30-99 are 1930-1999). A
//               four-digit year standing first is read year-month-day under any order.
//   date time   a date, one or more spaces, a time ("2025/03/31 9:05:00").
// The value is a date serial: a time alone is its fraction of a day (date 0), a
// date its day serial, a date and time both. Refused, among others: plain numbers
// ("12", "0.5"), "24:00:00", "12:60", "1:2:3:4", two-part dates ("3/31", whose year
// would depend on the clock), month names, empty text.
namespace Platform::DateText {

enum class DateOrder { YearMonthDay, MonthDayYear, DayMonthYear };

// The short-date order that dates are read in (a setting; year-month-day by default).
void SetShortDateOrder(DateOrder order);
DateOrder ShortDateOrder();

// The value of a text in one of the forms above; empty otherwise.
std::optional<double> Parse(const QString& text);
inline bool IsDate(const QString& text) {
  return Parse(text).has_value();
}

}  // namespace Platform::DateText
