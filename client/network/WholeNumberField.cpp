/*
 * Truncates before the range test, so 2147483647.9 still reads as 2147483647, while 2147483648 is
 * past the maximum and gives nothing.
 */
#include "client/network/WholeNumberField.h"

#include <cmath>
#include <limits>

#include "platform/NumberText.h"

namespace OrvikClient2 {

std::optional<qint32> ReadLongField(const QString& text) {
  const double value = std::trunc(Platform::NumberText::LeadingNumber(text));
  if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
    return std::nullopt;
  return static_cast<qint32>(value);
}

}  // namespace OrvikClient2
