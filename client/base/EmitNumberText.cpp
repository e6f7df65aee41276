/*
 * Reads the number at the start of a text as a single-precision or 32-bit whole value, and writes
 * a single-precision value back as text. Whole numbers try a quick digits-only path first and fall
 * back to the shared general reading, which also serves the single-precision ones. Nothing here
 * keeps state between calls.
 */
#include "client/base/EmitNumberText.h"

#include <QVariant>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "common/CbasGeneralText.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2::EmitNumberText {

namespace {

double LeadingValue(const QString& text) {
  return Common::CbasGeneral::VariantToNumber(QVariant(text));
}

// Up to nine plain ASCII digits, the usual form of card codes and numbers,
// read directly: the general reading gives the same value, only slower.
std::optional<int32_t> PlainDigitsValue(QStringView text) {
  // Nine digits reach at most 999999999, below the int32_t limit of 2147483647, so the loop cannot
  // overflow; ten digits could.
  if (text.isEmpty() || text.size() > 9) return std::nullopt;
  int32_t value = 0;
  for (const QChar c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c.unicode() - u'0');
  }
  return value;
}

}  // namespace

float NumberOf(const QString& text) {
  return static_cast<float>(LeadingValue(text));
}

int32_t WholeNumberOf(QStringView text) {
  if (const std::optional<int32_t> plain = PlainDigitsValue(text)) return *plain;
  const double whole = std::trunc(LeadingValue(text.toString()));
  // The range is tested on the double, because converting one that does not fit to an integer is
  // undefined. Truncation comes first, so 2147483647.5 still passes.
  if (whole < std::numeric_limits<int32_t>::min() || whole > std::numeric_limits<int32_t>::max())
    throw Platform::RuntimeError(Platform::ErrorCode::Overflow,
                                 QStringLiteral("Number %1 does not fit 32 bits").arg(text));
  return static_cast<int32_t>(whole);
}

QString ShortestText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so the length comes from the end pointer.
  return QString::fromLatin1(buffer, static_cast<qsizetype>(result.ptr - buffer));
}

}  // namespace OrvikClient2::EmitNumberText
