#pragma once

#include <QString>
#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

// How the multi-day document and the multi-day change records read numbers.
namespace OrvikClient2::MultiDayNumbers {

// The decimal number a text begins with, blanks anywhere in it left out; 0
// when it begins with none.
inline double NumberOf(const QString& text) {
  const auto isBlank = [](QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r');
  };
  // A series document holds many numbers, nearly all of them without blanks.
  if (std::none_of(text.cbegin(), text.cend(), isBlank))
    return Platform::NumberText::LeadingNumber(text, true);
  QString packed;
  packed.reserve(text.size());
  for (const QChar c : text)
    if (!isBlank(c)) packed += c;
  return Platform::NumberText::LeadingNumber(packed, true);
}

// That number as a 32-bit whole number, halves to the even one; one beyond
// the range raises Overflow.
inline int32_t WholeNumberOf(const QString& text) {
  const std::optional<int32_t> value = Platform::Rounding::ToLongHalfEven(NumberOf(text));
  if (!value)
    throw Platform::RuntimeError(Platform::ErrorCode::Overflow,
                                 QStringLiteral("Number out of range: ") + text.left(40));
  return *value;
}

}  // namespace OrvikClient2::MultiDayNumbers
