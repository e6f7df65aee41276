/*
 * Writes the stored date through the platform formatter, after catching 0 as empty text.
 */
#include "lapanalysis/analysis/clsDateValue.h"

#include "platform/Format.h"

namespace Telvane2 {

QString clsDateValue::ToString(const QString& formatExpression) const {
  if (value_ == 0.0) return QString();
  return Platform::Format::Value(value_, formatExpression);
}

}  // namespace Telvane2
