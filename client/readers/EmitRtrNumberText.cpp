/*
 * Reads whole numbers leniently from record text, with the sign judged apart from the digits.
 */
#include "client/readers/EmitRtrNumberText.h"

#include <algorithm>
#include <limits>

namespace OrvikClient2::EmitRtrNumberText {

int32_t Value(const QString& text) {
  constexpr int64_t kLargest = std::numeric_limits<int32_t>::max();
  int64_t value = 0;
  for (const QChar character : text) {
    if (character == QLatin1Char(' ')) continue;
    if (character < QLatin1Char('0') || character > QLatin1Char('9')) break;
    // Clamped at each digit, so the 64-bit product cannot overflow; "99999999999" gives
    // 2147483647.
    value = std::min(kLargest, value * 10 + (character.unicode() - u'0'));
  }
  return static_cast<int32_t>(value);
}

bool IsNegative(const QString& text) {
  // "- 5" is negative; "-0" and "-x" are not.
  const QString packed = QString(text).remove(QLatin1Char(' '));
  return packed.startsWith(QLatin1Char('-')) && Value(packed.mid(1)) > 0;
}

}  // namespace OrvikClient2::EmitRtrNumberText
