/*
 * Turns a card number into display text, with number 0 giving an empty string.
 */
#include "client/base/clsCardItem.h"

#include "platform/Format.h"

namespace OrvikClient2 {

QString clsCardItem::CardNumberToString(const QString& formatExpression) const {
  if (cardNumber_ == 0) return QString();
  return Platform::Format::Value(cardNumber_, formatExpression);
}

}  // namespace OrvikClient2
