#pragma once

#include <QString>
#include <optional>

// "Reads as a date or time", deterministic and independent of the machine's locale.
namespace Platform::DateText {

enum class DateOrder { YearMonthDay, MonthDayYear, DayMonthYear };

// The short-date order that dates are read in (a setting; year-month-day by default).
void SetShortDateOrder(DateOrder order);
DateOrder ShortDateOrder();

// A time of day h:nn or h:nn:ss (hours 0-23, minutes and seconds 0-59, one or
// two digits each, optional AM/PM), a date in the short-date order with "/",
// "-" or "." between its parts (a four-digit year may also stand first), or
// such a date followed by a time. The value is a date serial.
std::optional<double> Parse(const QString& text);
inline bool IsDate(const QString& text) { return Parse(text).has_value(); }

}  // namespace Platform::DateText
