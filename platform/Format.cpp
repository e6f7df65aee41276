/*
 * Turns a number, or a text that reads as a number or a date, into text laid out by a pattern.
 * Value fetches the pattern in compiled form from a cache kept per thread; on a miss,
 * IsDatePattern decides whether it is parsed into date steps or number tokens. FormatDate fills
 * the steps from the parts of the date serial, while FormatNumber first rounds to decimal digits
 * and then lays them into the placeholders. All scans of a pattern share ReadEscape, so they agree
 * on what is a literal.
 */
#include "platform/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DateSerial.h"
#include "platform/DateText.h"
#include "platform/NumberText.h"

namespace Platform::Format {

namespace {

// Reads a literal at `pos` ("\x" or a quoted run), moving `pos` past it;
// false when the pattern has no literal there.
bool ReadEscape(const QString& pattern, qsizetype& pos, QString& literal) {
  if (pattern[pos] == u'\\') {
    // A backslash at the very end adds nothing. `pos` then lands one past the size, so callers
    // must test it with "<", not for equality.
    if (pos + 1 < pattern.size()) literal += pattern[pos + 1];
    pos += 2;
    return true;
  }
  if (pattern[pos] == u'"') {
    const qsizetype close = pattern.indexOf(u'"', pos + 1);
    // A quote that is never closed takes the rest of the pattern as its literal.
    const qsizetype end = close < 0 ? pattern.size() : close;
    literal += pattern.mid(pos + 1, end - pos - 1);
    pos = end + 1;
    return true;
  }
  return false;
}

// ---- dates and times ----

qsizetype RunLength(const QString& pattern, qsizetype pos) {
  // Case does not end a run: "Yyyy" counts four.
  const QChar letter = pattern[pos].toLower();
  qsizetype end = pos;
  while (end < pattern.size() && pattern[end].toLower() == letter) ++end;
  return end - pos;
}

int DayOfYear(const DateSerial::DateParts& parts) {
  const double first = DateSerial::FromDate(parts.year, 1, 1).value_or(0.0);
  const double day = DateSerial::FromDate(parts.year, parts.month, parts.day).value_or(0.0);
  // 1 February lies 31 days after 1 January, which makes it day 32.
  return static_cast<int>(day - first) + 1;
}

// Appends the number's digits, zeros before them up to `width`. Written into
// the output directly: result lists format a time for every runner.
void AppendPadded(QString& out, int number, int width) {
  // Sixteen characters hold any 32-bit int with its sign, so the conversion cannot run out of
  // room.
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  const auto length = static_cast<int>(end - digits);
  // Only pads, never cuts: 5 in width 2 gives "05", and day 123 of the year in width 1 stays
  // "123".
  if (length < width) out.resize(out.size() + width - length, u'0');
  out.append(QLatin1String(digits, length));
}

// One step of a date pattern: a literal, or a field with its width.
struct DateStep {
  enum class Field { Literal, Year, DayOfYear, Month, Day, Hour, Minute, Second };
  Field field = Field::Literal;
  int width = 0;
  QString literal;
};

std::vector<DateStep> ParseDatePattern(const QString& pattern) {
  using Field = DateStep::Field;
  std::vector<DateStep> steps;
  // Neighbouring literals are joined into one step, so FormatDate has fewer to walk.
  const auto addLiteral = [&steps](const QString& text) {
    if (steps.empty() || steps.back().field != Field::Literal) steps.push_back({});
    steps.back().literal += text;
  };
  bool afterHour = false;  // "m" right after an hour means minutes
  for (qsizetype pos = 0; pos < pattern.size();) {
    QString literal;
    if (ReadEscape(pattern, pos, literal)) {
      addLiteral(literal);
      continue;
    }
    const QChar letter = pattern[pos].toLower();
    const bool two = RunLength(pattern, pos) >= 2;
    // A longer run is read in pieces: "ddd" is a two-digit day followed by a one-digit one, and
    // "yyy" a two-digit year followed by the day of the year.
    qsizetype used = two ? 2 : 1;
    DateStep step{Field::Literal, two ? 2 : 1, {}};
    switch (letter.unicode()) {
      case u'y':
        if (RunLength(pattern, pos) >= 4) {
          used = 4;
          step.field = Field::Year, step.width = 4;
        } else {
          step.field = two ? Field::Year : Field::DayOfYear;
        }
        break;
      case u'm': step.field = afterHour ? Field::Minute : Field::Month; break;
      case u'd': step.field = Field::Day; break;
      case u'h': step.field = Field::Hour; break;
      case u'n': step.field = Field::Minute; break;
      case u's': step.field = Field::Second; break;
      default:
        addLiteral(QString(pattern[pos++]));
        continue;
    }
    // Literals never reach this line, so in "hh:mm" the colon leaves the hour in force. Any field
    // other than an hour ends it: in "hh:mm mm" the second "mm" is the month.
    afterHour = step.field == Field::Hour;
    steps.push_back(step);
    pos += used;
  }
  return steps;
}

QString FormatDate(double value, const std::vector<DateStep>& steps, qsizetype sizeHint) {
  using Field = DateStep::Field;
  const DateSerial::DateParts parts = DateSerial::Split(value);
  QString out;
  out.reserve(sizeHint + 8);
  for (const DateStep& step : steps) {
    int number = 0;
    switch (step.field) {
      case Field::Literal: out += step.literal; continue;
      // 2005 becomes 5 here and gets its zero back from the padding, giving "05".
      case Field::Year: number = step.width == 4 ? parts.year : parts.year % 100; break;
      case Field::DayOfYear: number = DayOfYear(parts); break;
      case Field::Month: number = parts.month; break;
      case Field::Day: number = parts.day; break;
      case Field::Hour: number = parts.hour; break;
      case Field::Minute: number = parts.minute; break;
      case Field::Second: number = parts.second; break;
    }
    AppendPadded(out, number, step.width);
  }
  return out;
}

// ---- numbers ----

struct NumberToken {
  bool digit = false;
  bool zero = false;  // "0" placeholder (else "#")
  QString literal;
};

// The tokens before and after the point, with the counts that FormatNumber needs. "#,##0.0#" has
// grouping, four integer digits of which at least one is shown, and two places of which one is
// kept even when zero.
struct NumberPattern {
  std::vector<NumberToken> integer, fraction;
  bool point = false, grouping = false;
  int percent = 0;
  // Derived once from the tokens.
  int places = 0;            // fraction placeholders
  int integerDigits = 0;     // integer placeholders
  int minimumDigits = 0;     // integer placeholders from the first "0" on
  int neededFraction = 0;    // fraction digits kept down to the last "0"

  static NumberPattern Parse(const QString& pattern) {
    NumberPattern result;
    for (qsizetype pos = 0; pos < pattern.size();) {
      auto& part = result.point ? result.fraction : result.integer;
      QString literal;
      if (ReadEscape(pattern, pos, literal)) {
        part.push_back({false, false, literal});
        continue;
      }
      const QChar c = pattern[pos++];
      if (c == u'0' || c == u'#') {
        part.push_back({true, c == u'0', {}});
      } else if (c == u'.' && !result.point) {
        result.point = true;
      } else if (c == u',' && !result.point) {
        result.grouping = true;
      } else {
        // Each percent sign multiplies the value by 100 and is also shown. A second point, or a
        // comma after the point, ends up here as a plain literal.
        if (c == u'%') ++result.percent;
        part.push_back({false, false, QString(c)});
      }
    }
    bool zeroSeen = false;
    for (const NumberToken& token : result.integer) {
      zeroSeen = zeroSeen || token.zero;
      if (!token.digit) continue;
      ++result.integerDigits;
      // A "#" after the first "0" counts as well: "0##" shows 5 as "005".
      if (zeroSeen) ++result.minimumDigits;
    }
    for (const NumberToken& token : result.fraction) {
      if (!token.digit) continue;
      ++result.places;
      if (token.zero) result.neededFraction = result.places;
    }
    return result;
  }
};

// The digits of a non-negative value rounded half away from zero to `places`
// decimals, working on its 15 significant digits as the runtime does.
struct RoundedDigits {
  std::string integer;   // no leading zeros; empty for zero
  std::string fraction;  // exactly `places` digits
};

// Works on decimal text, because the binary value may lie just below a half: 1.005 is stored as
// slightly less, but its 15 digits read 1.00500000000000, so two places give 1.01.
RoundedDigits RoundDecimal(double value, int places) {
  char buffer[64];
  // One digit before the point and 14 after it make the 15 significant ones.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  const auto exponentAt = text.find('e');
  std::string digits;
  digits.reserve(32);
  for (const char c : text.substr(0, exponentAt))
    if (c != '.') digits += c;
  int exponent = 0;
  const std::string_view exponentText = text.substr(exponentAt + 1);
  // from_chars accepts no plus sign, so it is stepped over.
  std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                  exponentText.data() + exponentText.size(), exponent);
  // The number of digits before the point: 123.4 has exponent 2, so the point stands after three
  // digits.
  qsizetype pointAt = exponent + 1;
  // 0.05 has exponent -2 and a point at -1: one zero goes in front of its digits and the point
  // moves to 0.
  if (pointAt < 0) {
    digits.insert(0, static_cast<size_t>(-pointAt), '0');
    pointAt = 0;
  }
  const auto size = [&digits] { return static_cast<qsizetype>(digits.size()); };
  // A value of 1e20 needs 21 digits before the point, so zeros follow the 15 known ones.
  if (pointAt > size()) digits.append(static_cast<size_t>(pointAt - size()), '0');
  const qsizetype keep = pointAt + places;
  if (keep < size()) {
    const bool up = digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    qsizetype i = keep - 1;
    for (; up && i >= 0; --i) {
      char& digit = digits[static_cast<size_t>(i)];
      if (digit != '9') {
        ++digit;
        break;
      }
      digit = '0';
    }
    // The carry ran past the front, because the kept digits were all 9 or none was kept. 9.99 to
    // one place goes from "99" over "00" to "100" with the point after two digits, 10.0; 0.5 to no
    // places becomes 1.
    if (up && i < 0) {
      digits.insert(digits.begin(), '1');
      ++pointAt;
    }
  } else {
    digits.append(static_cast<size_t>(keep - size()), '0');
  }
  // Leading zeros go only as far as the point, since those after it belong to the fraction. The
  // minimum also covers digits that are all zero, where the search finds nothing.
  const auto firstNonZero = std::min(digits.find_first_not_of('0'), static_cast<size_t>(pointAt));
  return {digits.substr(firstNonZero, static_cast<size_t>(pointAt) - firstNonZero),
          digits.substr(static_cast<size_t>(pointAt))};
}

QString FormatNumber(double value, const NumberPattern& layout) {
  // Infinity and NaN have no digits for RoundDecimal to take apart.
  if (!std::isfinite(value)) return NumberText::ToText(value);
  const RoundedDigits rounded =
      RoundDecimal(std::fabs(value) * std::pow(100.0, layout.percent), layout.places);
  // The sign is decided after rounding, so -0.001 in "0.00" gives "0.00" without a minus.
  const bool negative = value < 0 && (!rounded.integer.empty() ||
                                      rounded.fraction.find_first_not_of('0') != std::string::npos);

  QString out;
  out.reserve(static_cast<qsizetype>(rounded.integer.size() + rounded.fraction.size()) + 16);
  if (negative) out += u'-';

  // Integer digits: padded to the "0" placeholders from the first one on, then
  // laid into the placeholders from the right; the leftmost takes any excess.
  std::string integer = rounded.integer;
  if (static_cast<int>(integer.size()) < layout.minimumDigits)
    integer.insert(0, static_cast<size_t>(layout.minimumDigits) - integer.size(), '0');
  const auto unitCount = static_cast<int>(integer.size());
  const auto appendUnits = [&](int from, int to) {
    for (int i = from; i < to; ++i) {
      out += QLatin1Char(integer[static_cast<size_t>(i)]);
      const int fromRight = unitCount - 1 - i;
      // Commas are placed by the digits still to come, whatever the placeholders: 1234567 gets
      // them with six and three left.
      if (layout.grouping && fromRight > 0 && fromRight % 3 == 0) out += u',';
    }
  };
  int digitIndex = 0;
  for (const NumberToken& token : layout.integer) {
    if (!token.digit) {
      out += token.literal;
      continue;
    }
    // The rightmost placeholders take one unit each, from the right.
    const int fromRight = layout.integerDigits - digitIndex;  // 1 for the rightmost
    // 12345 in "0-00" puts "123" into the first placeholder, then "4" and "5" into the others:
    // "123-45". With fewer digits than placeholders the left ones write nothing, though the
    // literals between them stay.
    if (digitIndex == 0)
      appendUnits(0, std::max(0, unitCount - (layout.integerDigits - 1)));
    else if (unitCount - fromRight >= 0)
      appendUnits(unitCount - fromRight, unitCount - fromRight + 1);
    ++digitIndex;
  }
  // A pattern such as ".00" has no integer placeholder to take the units, so they go right before
  // the point: 12.5 gives "12.50", and 0.5 gives ".50".
  if (layout.integerDigits == 0 && layout.point) appendUnits(0, unitCount);
  // The point is written even when no fraction digit follows: 5 in "#.##" gives "5.".
  if (layout.point) out += u'.';

  // Fraction digits: left to right, trailing zeros dropped down to the last "0".
  std::string_view fraction = rounded.fraction;
  // 1.5 in "0.0#" has the digits "50" and loses the zero; 1 keeps one zero and gives "1.0".
  while (static_cast<int>(fraction.size()) > layout.neededFraction && fraction.back() == '0')
    fraction.remove_suffix(1);
  size_t next = 0;
  for (const NumberToken& token : layout.fraction) {
    if (!token.digit)
      out += token.literal;
    else if (next < fraction.size())
      out += QLatin1Char(fraction[next++]);
  }
  return out;
}

// A pattern read once: result lists and analyses format thousands of cells
// with the same few patterns.
struct CompiledPattern {
  QString pattern;
  // Tells which of the two members below is filled; the other stays empty.
  bool date = false;
  std::vector<DateStep> dateSteps;
  NumberPattern number;
};

const CompiledPattern& Compiled(const QString& pattern) {
  constexpr size_t kMaxPatterns = 64;
  // One cache per thread needs no lock. The entries are held by pointer, so a reference to one
  // survives the vector's growth, but not its own removal by a later call.
  thread_local std::vector<std::unique_ptr<CompiledPattern>> cache;
  for (const auto& entry : cache)
    if (entry->pattern == pattern) return *entry;
  // The entry added first goes, however often it was used since.
  if (cache.size() >= kMaxPatterns) cache.erase(cache.begin());
  auto entry = std::make_unique<CompiledPattern>();
  entry->pattern = pattern;
  entry->date = IsDatePattern(pattern);
  if (entry->date)
    entry->dateSteps = ParseDatePattern(pattern);
  else
    entry->number = NumberPattern::Parse(pattern);
  cache.push_back(std::move(entry));
  return *cache.back();
}

}  // namespace

bool IsDatePattern(const QString& pattern) {
  for (qsizetype pos = 0; pos < pattern.size();) {
    QString ignored;
    if (ReadEscape(pattern, pos, ignored)) continue;
    // A single such letter outside a literal is enough: "0 s" is a date pattern, while "0 \s"
    // formats a number.
    if (QStringLiteral("ymdhns").contains(pattern[pos++].toLower())) return true;
  }
  return false;
}

QString Value(double value, const QString& pattern) {
  if (pattern.isEmpty()) return NumberText::ToText(value);
  const CompiledPattern& compiled = Compiled(pattern);
  return compiled.date ? FormatDate(value, compiled.dateSteps, pattern.size())
                       : FormatNumber(value, compiled.number);
}

std::optional<QString> Text(const QString& text, const QString& pattern) {
  // The number reading goes first, so a text is tried as a date only when it is no number.
  if (const auto number = NumberText::ToNumber(text)) return Value(*number, pattern);
  if (const auto date = DateText::Parse(text)) return Value(*date, pattern);
  return std::nullopt;
}

}  // namespace Platform::Format
