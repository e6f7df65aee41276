#pragma once

#include <QString>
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
  QString packed = text;
  packed.remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
  packed.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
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
