#include "platform/DateText.h"

#include <algorithm>
#include <array>

#include "platform/DateSerial.h"

namespace Platform::DateText {

namespace {

DateOrder gOrder = DateOrder::YearMonthDay;

// Only ASCII blanks: a full-width space is the caller's to convert, like full-width digits.
QStringView TrimBlanks(QStringView text) {
  auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
  while (!text.isEmpty() && blank(text.front())) text = text.mid(1);
  while (!text.isEmpty() && blank(text.back())) text.chop(1);
  return text;
}

bool IsAsciiDigits(QStringView text) {
  if (text.isEmpty()) return false;
  for (QChar c : text)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// The first place of the character, or -1: found in place, without setting
// up a search for a text of a few characters.
qsizetype Find(QStringView text, QChar character) {
  const auto found = std::find(text.begin(), text.end(), character);
  return found == text.end() ? -1 : found - text.begin();
}

// A field of one or two ASCII digits within 0..max.
std::optional<int> SmallField(QStringView text, int max) {
  if (text.size() > 2 || !IsAsciiDigits(text)) return std::nullopt;
  int value = 0;
  for (const QChar digit : text) value = 10 * value + (digit.unicode() - u'0');
  if (value > max) return std::nullopt;
  return value;
}

// The parts of a text between its separators, when it has no more than
// kMaxParts: a journal replay reads two times from most of its records, and
// a list of parts would take memory for each.
constexpr qsizetype kMaxParts = 3;
struct Parts {
  std::array<QStringView, kMaxParts> part;
  qsizetype count = 0;
};
std::optional<Parts> SplitParts(QStringView text, QChar separator) {
  Parts parts;
  qsizetype start = 0;
  for (qsizetype at = 0; at <= text.size(); ++at) {
    if (at < text.size() && text[at] != separator) continue;
    if (parts.count == kMaxParts) return std::nullopt;
    parts.part[parts.count++] = text.sliced(start, at - start);
    start = at + 1;
  }
  return parts;
}

// The ASCII letter in either case; no other character folds to "a", "m" or "p".
bool IsLetter(QChar character, char16_t lower) {
  return (character.unicode() | 0x20) == lower;
}

std::optional<double> ParseTime(QStringView text) {
  int hourLimit = 23;
  int pmShift = -1;  // -1: no AM/PM; else hours to add after 12 becomes 0
  if (text.size() >= 2 && IsLetter(text.back(), u'm')) {
    const QChar first = text[text.size() - 2];
    if (IsLetter(first, u'a')) pmShift = 0;
    if (IsLetter(first, u'p')) pmShift = 12;
    if (pmShift >= 0) {
      text = TrimBlanks(text.chopped(2));
      hourLimit = 12;
    }
  }
  const std::optional<Parts> parts = SplitParts(text, u':');
  if (!parts || parts->count < 2) return std::nullopt;
  const auto hour = SmallField(parts->part[0], hourLimit);
  const auto minute = SmallField(parts->part[1], 59);
  const auto second = parts->count == 3 ? SmallField(parts->part[2], 59) : std::optional<int>(0);
  if (!hour || !minute || !second) return std::nullopt;
  int hours = *hour;
  if (pmShift >= 0) {
    if (hours == 0) return std::nullopt;
    hours = hours % 12 + pmShift;
  }
  return DateSerial::FromTime(hours, *minute, *second);
}

std::optional<int> Year(QStringView text) {
  if (!IsAsciiDigits(text)) return std::nullopt;
  const int value = text.toInt();
  if (text.size() == 2) return value < 30 ? 2000 + value : 1900 + value;
  if (text.size() == 4 && value >= 100) return value;
  return std::nullopt;
}

std::optional<double> ParseDate(QStringView text) {
  QChar separator;
  for (QChar candidate : {u'/', u'-', u'.'})
    if (Find(text, candidate) >= 0) separator = candidate;
  if (separator.isNull()) return std::nullopt;
  const std::optional<Parts> cut = SplitParts(text, separator);
  if (!cut || cut->count != 3) return std::nullopt;
  const std::array<QStringView, kMaxParts>& parts = cut->part;
  DateOrder order = gOrder;
  if (parts[0].size() == 4) order = DateOrder::YearMonthDay;
  int yearAt = 0, monthAt = 1, dayAt = 2;
  if (order == DateOrder::MonthDayYear) yearAt = 2, monthAt = 0, dayAt = 1;
  if (order == DateOrder::DayMonthYear) yearAt = 2, monthAt = 1, dayAt = 0;
  const auto year = Year(parts[yearAt]);
  const auto month = SmallField(parts[monthAt], 12);
  const auto day = SmallField(parts[dayAt], 31);
  if (!year || !month || !day || *month == 0 || *day == 0) return std::nullopt;
  const auto serial = DateSerial::FromDate(*year, *month, *day);
  // The calendar arithmetic carries day 31 of a 30-day month over; a read date
  // must exist as written.
  if (!serial || DateSerial::Split(*serial).day != *day) return std::nullopt;
  return serial;
}

}  // namespace

void SetShortDateOrder(DateOrder order) {
  gOrder = order;
}

DateOrder ShortDateOrder() {
  return gOrder;
}

std::optional<double> Parse(const QString& text) {
  const QStringView trimmed = TrimBlanks(text);
  if (Find(trimmed, u':') >= 0) {
    const qsizetype space = Find(trimmed, u' ');
    const QStringView first = space < 0 ? trimmed : trimmed.left(space);
    if (Find(first, u':') < 0) {
      const auto date = ParseDate(first);
      const auto time = ParseTime(TrimBlanks(trimmed.mid(space + 1)));
      if (!date || !time) return std::nullopt;
      return DateSerial::Combine(*date, *time);
    }
    return ParseTime(trimmed);
  }
  return ParseDate(trimmed);
}

}  // namespace Platform::DateText
