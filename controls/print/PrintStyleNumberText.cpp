/*
 * Turns numbers into the editor's texts and typed texts into numbers. TypedSingle and TypedWhole
 * both read through TypedDouble and clamp the result before narrowing it.
 */
#include "controls/print/PrintStyleNumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikClientCtrl2::PrintStyleNumberText {

QString SingleText(float value) {
  // Handled apart so that negative zero does not become "-0".
  if (value == 0.0f) return QStringLiteral("0");
  char buffer[32];
  // Seven digits hide the float's binary remainder, so 0.3f gives "0.3"; 1e10f gives "1E+10" after
  // the replacement.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
  return QString::fromLatin1(buffer, result.ptr - buffer).replace(u'e', u'E');
}

QString DoubleText(double value) {
  return Platform::NumberText::ToText(value);
}

double TypedDouble(const QString& text) {
  QString packed = text;
  packed.remove(u' ').remove(u'\t').remove(u'\n').remove(u'\r');
  return Platform::NumberText::LeadingNumber(packed, true);
}

float TypedSingle(const QString& text) {
  constexpr double kLimit = std::numeric_limits<float>::max();
  // Clamped first, because converting a double beyond float's range is undefined.
  return static_cast<float>(std::clamp(TypedDouble(text), -kLimit, kLimit));
}

int32_t TypedWhole(const QString& text) {
  constexpr double kLowest = std::numeric_limits<int32_t>::min();
  constexpr double kHighest = std::numeric_limits<int32_t>::max();
  // "3e9" is held at 2147483647, and "2.5" becomes 2.
  return Platform::Rounding::ToLongHalfEven(std::clamp(TypedDouble(text), kLowest, kHighest))
      .value_or(0);
}

}  // namespace OrvikClientCtrl2::PrintStyleNumberText
