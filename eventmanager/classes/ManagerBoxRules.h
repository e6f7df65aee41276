#pragma once

#include <QString>
#include <optional>

// The rules by which the event manager's edit boxes accept a typed time or
// count when they are left, and read it when they are written. An empty
// text is always accepted as it is. Each rule gives the text to show, or
// nothing when the box is refused.
namespace OrvikEventManager2::ManagerBoxRules {

// A time text through the common normaliser (digits read from the hours
// end: 1230 is 12:30:00), shown "h:nn:ss"; refused unless it is a time of
// day.
std::optional<QString> TimeText(const QString& text);
// A duration: a number below 1000 is minutes (5 is 0:05:00), else a time text.
std::optional<QString> DurationText(const QString& text);
// A time limit: a number up to 9 is hours, 10 to `mostMinutes` minutes,
// else a time text.
std::optional<QString> LimitTimeText(const QString& text, int mostMinutes = 999);
// An accepted time text only when it lies below 24 hours (2400 and 25:00 are not).
std::optional<QString> WithinOneDay(const std::optional<QString>& accepted);
// Any number whose whole value fits 32 bits, kept as typed.
std::optional<QString> NumberText(const QString& text);
// A first start slot: a number below 10 is whole hours (8 is 8:00:00), 10 to
// 699 minutes after midnight (90 is 1:30:00), else a time text; a negative
// number is refused.
std::optional<QString> StartSlotBeginText(const QString& text);
// A number of 0 or more, written back as its shortest text (2.50 is 2.5).
std::optional<QString> NonNegativeNumberText(const QString& text);
// A whole number not below `minimum` (halves to even).
std::optional<QString> WholeNumberText(const QString& text, int minimum);

// The system beep with which a box or OK refuses.
void RefusalBeep();

// The time of an accepted text; 0 when it is empty or reads as no time.
double TimeOf(const QString& text);
// The time of a text; `defaultValue` when it is empty or reads as no time.
double TimeOr(const QString& text, double defaultValue);
// The time of an accepted limit text: an empty box, 0 and 0:00:00 all mean
// no limit (10.0).
double LimitOf(const QString& text);
// The whole number of a text (half-width first); 0 when it is no number.
int WholeNumberOf(const QString& text);

}  // namespace OrvikEventManager2::ManagerBoxRules
