/*
 * Turns a stored time into text by passing the value, the format and the caller's texts for the
 * special values on to basTelvaneCommon::FormatTimeValue.
 */
#include "lapanalysis/analysis/clsTimeValue.h"

#include "lapanalysis/common/basTelvaneCommonFormat.h"

namespace Telvane2 {

QString clsTimeValue::ToString(const QString& formatExpression, bool compact,
                               const QString& noDataValue, const QString& skipValue,
                               const QString& disqValue) const {
  return basTelvaneCommon::FormatTimeValue(value_, formatExpression, compact, noDataValue,
                                           skipValue, disqValue);
}

}  // namespace Telvane2
