/*
 * Writes a ratio as a percentage, 0.85 becoming 85; the markers are tested before scaling, or -1
 * would be formatted as -100.
 */
#include "lapanalysis/analysis/clsPercentValue.h"

#include "platform/Format.h"

namespace Telvane2 {

QString clsPercentValue::ToString(const QString& formatExpression, const QString& noDataValue,
                                  const QString& skipValue) const {
  if (value_ == 0.0f || value_ == -2.0f) return noDataValue;
  if (value_ == -1.0f) return skipValue;
  const float percent = value_ * 100.0f;
  return Platform::Format::Value(static_cast<double>(percent), formatExpression);
}

}  // namespace Telvane2
