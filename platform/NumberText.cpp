#include "platform/NumberText.h"

#include <charconv>
#include <string>

namespace Platform::NumberText {

namespace {

bool IsBlank(QChar c) {
  return c == u' ' || c == u'\t';
}
bool IsDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// Reads sign, digits and point (and the exponent when allowed) from `pos`;
// `pos` ends after the last character used. The ASCII form goes to `number`
// without a leading "+", ready for std::from_chars.
bool ScanNumber(const QString& text, qsizetype& pos, bool allowExponent, std::string& number) {
  const qsizetype size = text.size();
  qsizetype i = pos;
  number.clear();
  if (i < size && (text[i] == u'+' || text[i] == u'-')) {
    if (text[i] == u'-') number += '-';
    ++i;
  }
  bool digits = false, point = false;
  for (; i < size; ++i) {
    const QChar c = text[i];
    if (IsDigit(c)) {
      digits = true;
    } else if (c == u'.' && !point) {
      point = true;
    } else {
      break;
    }
    number += static_cast<char>(c.unicode());
  }
  if (!digits) return false;
  if (allowExponent && i < size && (text[i] == u'e' || text[i] == u'E')) {
    qsizetype j = i + 1;
    std::string exponent = "e";
    if (j < size && (text[j] == u'+' || text[j] == u'-'))
      exponent += static_cast<char>(text[j++].unicode());
    const qsizetype firstDigit = j;
    while (j < size && IsDigit(text[j])) exponent += static_cast<char>(text[j++].unicode());
    if (j > firstDigit) {
      number += exponent;
      i = j;
    }
  }
  pos = i;
  return true;
}

std::optional<double> Convert(const std::string& number) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return value == 0.0 ? 0.0 : value;
}

// The number at `pos` as ScanNumber reads it and Convert gives it, `pos`
// after it; nullopt when there is none or it does not convert. A plain whole
// number of up to 15 digits, which every double holds exactly, is read
// without the general scan: most number fields of a journal are one.
std::optional<double> ReadNumber(const QString& text, qsizetype& pos, bool allowExponent) {
  constexpr qsizetype kPlainDigits = 15;
  qsizetype i = pos;
  const bool negative = i < text.size() && text[i] == u'-';
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) ++i;
  const qsizetype first = i;
  qint64 whole = 0;
  for (; i < text.size() && i - first < kPlainDigits && IsDigit(text[i]); ++i)
    whole = 10 * whole + (text[i].unicode() - u'0');
  const bool goesOn = i < text.size() && (IsDigit(text[i]) || text[i] == u'.' ||
                                          (allowExponent && (text[i] == u'e' || text[i] == u'E')));
  if (i > first && !goesOn) {
    pos = i;
    return whole == 0 ? 0.0 : static_cast<double>(negative ? -whole : whole);
  }
  std::string number;
  if (!ScanNumber(text, pos, allowExponent, number)) return std::nullopt;
  return Convert(number);
}

}  // namespace

std::optional<double> ToNumber(const QString& text) {
  qsizetype pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  const std::optional<double> number = ReadNumber(text, pos, true);
  if (!number) return std::nullopt;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  if (pos != text.size()) return std::nullopt;
  return number;
}

bool IsNumeric(const QString& text) {
  return ToNumber(text).has_value();
}

double LeadingNumber(const QString& text, bool withExponent) {
  qsizetype pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  return ReadNumber(text, pos, withExponent).value_or(0.0);
}

QString ToText(double value) {
  if (value == 0.0) return QStringLiteral("0");
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  QString text = QString::fromLatin1(buffer, result.ptr - buffer);
  return text.replace(u'e', u'E');
}

}  // namespace Platform::NumberText
