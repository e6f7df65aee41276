/*
 * Turns a setting's text into a name form number, falling back to 1 when the text is not numeric
 * or cannot be rounded to an integer.
 */
#include "client/entities/PersonalDataLink.h"

#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikClient2 {

int PersonalDataLink::NameFormDefault(const QString& itemName) const {
  const QString value = ItemValue(itemName, QStringLiteral("1"));
  const std::optional<double> number = Platform::NumberText::ToNumber(value);
  return number ? Platform::Rounding::ToLongHalfEven(*number).value_or(1) : 1;
}

}  // namespace OrvikClient2
