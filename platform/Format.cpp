#include "platform/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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
    if (pos + 1 < pattern.size()) literal += pattern[pos + 1];
    pos += 2;
    return true;
  }
  if (pattern[pos] == u'"') {
    const qsizetype close = pattern.indexOf(u'"', pos + 1);
    const qsizetype end = close < 0 ? pattern.size() : close;
    literal += pattern.mid(pos + 1, end - pos - 1);
    pos = end + 1;
    return true;
  }
  return false;
}

// ---- dates and times ----

qsizetype RunLength(const QString& pattern, qsizetype pos) {
  const QChar letter = pattern[pos].toLower();
  qsizetype end = pos;
  while (end < pattern.size() && pattern[end].toLower() == letter) ++end;
  return end - pos;
}

int DayOfYear(const DateSerial::DateParts& parts) {
  const double first = DateSerial::FromDate(parts.year, 1, 1).value_or(0.0);
  const double day = DateSerial::FromDate(parts.year, parts.month, parts.day).value_or(0.0);
  return static_cast<int>(day - first) + 1;
}

// Appends the number's digits, zeros before them up to `width`. Written into
// the output directly: result lists format a time for every runner.
void AppendPadded(QString& out, int number, int width) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  const auto length = static_cast<int>(end - digits);
  if (length < width) out.resize(out.size() + width - length, u'0');
  out.append(QLatin1String(digits, length));
}

QString FormatDate(double value, const QString& pattern) {
  const DateSerial::DateParts parts = DateSerial::Split(value);
  QString out;
  out.reserve(pattern.size() + 8);
  bool afterHour = false;  // "m" right after an hour means minutes
  for (qsizetype pos = 0; pos < pattern.size();) {
    if (ReadEscape(pattern, pos, out)) continue;
    const QChar letter = pattern[pos].toLower();
    const bool two = RunLength(pattern, pos) >= 2;
    qsizetype used = two ? 2 : 1;
    int width = two ? 2 : 1;
    int number = 0;
    bool isHour = false;
    switch (letter.unicode()) {
      case u'y':
        if (RunLength(pattern, pos) >= 4) {
          used = 4;
          number = parts.year, width = 4;
        } else {
          number = two ? parts.year % 100 : DayOfYear(parts);
        }
        break;
      case u'm':
        number = afterHour ? parts.minute : parts.month;
        break;
      case u'd':
        number = parts.day;
        break;
      case u'h':
        number = parts.hour, isHour = true;
        break;
      case u'n':
        number = parts.minute;
        break;
      case u's':
        number = parts.second;
        break;
      default:
        out += pattern[pos++];
        continue;
    }
    AppendPadded(out, number, width);
    afterHour = isHour;
    pos += used;
  }
  return out;
}

// ---- numbers ----

struct NumberToken {
  bool digit = false;
  bool zero = false;  // "0" placeholder (else "#")
  QString literal;
};

struct NumberPattern {
  std::vector<NumberToken> integer, fraction;
  bool point = false, grouping = false;
  int percent = 0;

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
        if (c == u'%') ++result.percent;
        part.push_back({false, false, QString(c)});
      }
    }
    return result;
  }
};

// The digits of a non-negative value rounded half away from zero to `places`
// decimals, working on its 15 significant digits as the runtime does.
struct RoundedDigits {
  QString integer;   // no leading zeros; empty for zero
  QString fraction;  // exactly `places` digits
};

RoundedDigits RoundDecimal(double value, int places) {
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
  const std::string text(buffer, result.ptr);
  const auto exponentAt = text.find('e');
  QString digits = QString::fromLatin1(text.substr(0, exponentAt)).remove(u'.');
  qsizetype pointAt = std::stoi(text.substr(exponentAt + 1)) + 1;
  if (pointAt < 0) {
    digits.prepend(QString(-pointAt, u'0'));
    pointAt = 0;
  }
  if (pointAt > digits.size()) digits += QString(pointAt - digits.size(), u'0');
  const qsizetype keep = pointAt + places;
  if (keep < digits.size()) {
    const bool up = digits[keep] >= u'5';
    digits.truncate(keep);
    qsizetype i = keep - 1;
    for (; up && i >= 0; --i) {
      if (digits[i] != u'9') {
        digits[i] = QChar(digits[i].unicode() + 1);
        break;
      }
      digits[i] = u'0';
    }
    if (up && i < 0) {
      digits.prepend(u'1');
      ++pointAt;
    }
  } else {
    digits += QString(keep - digits.size(), u'0');
  }
  QString integer = digits.left(pointAt);
  while (integer.startsWith(u'0')) integer.remove(0, 1);
  return {integer, digits.mid(pointAt)};
}

QString FormatNumber(double value, const QString& pattern) {
  if (!std::isfinite(value)) return NumberText::ToText(value);
  const NumberPattern layout = NumberPattern::Parse(pattern);
  const auto isDigit = [](const NumberToken& t) { return t.digit; };
  const int places =
      static_cast<int>(std::count_if(layout.fraction.begin(), layout.fraction.end(), isDigit));
  const RoundedDigits rounded =
      RoundDecimal(std::fabs(value) * std::pow(100.0, layout.percent), places);
  const bool negative = value < 0 && (!rounded.integer.isEmpty() ||
                                      rounded.fraction.count(u'0') != rounded.fraction.size());

  // Integer digits: padded to the "0" placeholders from the first one on, then
  // laid into the placeholders from the right; the leftmost takes any excess.
  const auto firstDigit = std::find_if(layout.integer.begin(), layout.integer.end(), isDigit);
  const auto firstZero = std::find_if(layout.integer.begin(), layout.integer.end(),
                                      [](const NumberToken& t) { return t.zero; });
  const auto minimum = std::count_if(firstZero, layout.integer.end(), isDigit);
  const QString integer = rounded.integer.rightJustified(minimum, u'0');
  std::vector<QString> units;
  for (qsizetype i = 0; i < integer.size(); ++i) {
    const qsizetype fromRight = integer.size() - 1 - i;
    const bool comma = layout.grouping && fromRight > 0 && fromRight % 3 == 0;
    units.push_back(comma ? integer.mid(i, 1) + u',' : integer.mid(i, 1));
  }
  QString integerText;
  auto unitsLeft = static_cast<qsizetype>(units.size());
  const auto takeAll = [&] {
    QString all;
    for (qsizetype i = 0; i < unitsLeft; ++i) all += units[i];
    unitsLeft = 0;
    return all;
  };
  for (auto token = layout.integer.rbegin(); token != layout.integer.rend(); ++token) {
    if (!token->digit) {
      integerText.prepend(token->literal);
    } else if (token.base() - 1 == firstDigit) {
      integerText.prepend(takeAll());
    } else if (unitsLeft > 0) {
      integerText.prepend(units[--unitsLeft]);
    }
  }
  if (firstDigit == layout.integer.end() && layout.point) integerText += takeAll();

  // Fraction digits: left to right, trailing zeros dropped down to the last "0".
  qsizetype needed = 0;
  qsizetype placeholder = 0;
  for (const NumberToken& token : layout.fraction) {
    if (!token.digit) continue;
    ++placeholder;
    if (token.zero) needed = placeholder;
  }
  QString fraction = rounded.fraction;
  while (fraction.size() > needed && fraction.endsWith(u'0')) fraction.chop(1);
  QString fractionText;
  qsizetype next = 0;
  for (const NumberToken& token : layout.fraction) {
    if (!token.digit)
      fractionText += token.literal;
    else if (next < fraction.size())
      fractionText += fraction[next++];
  }
  return (negative ? QStringLiteral("-") : QString()) + integerText +
         (layout.point ? QStringLiteral(".") : QString()) + fractionText;
}

}  // namespace

bool IsDatePattern(const QString& pattern) {
  for (qsizetype pos = 0; pos < pattern.size();) {
    QString ignored;
    if (ReadEscape(pattern, pos, ignored)) continue;
    if (QStringLiteral("ymdhns").contains(pattern[pos++].toLower())) return true;
  }
  return false;
}

QString Value(double value, const QString& pattern) {
  if (pattern.isEmpty()) return NumberText::ToText(value);
  return IsDatePattern(pattern) ? FormatDate(value, pattern) : FormatNumber(value, pattern);
}

std::optional<QString> Text(const QString& text, const QString& pattern) {
  if (const auto number = NumberText::ToNumber(text)) return Value(*number, pattern);
  if (const auto date = DateText::Parse(text)) return Value(*date, pattern);
  return std::nullopt;
}

}  // namespace Platform::Format
