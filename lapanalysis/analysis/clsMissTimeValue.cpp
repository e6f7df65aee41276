/*
 * Turns a miss time, held as a fraction of a day, into text; the marker values are tested first,
 * as they would otherwise be formatted as negative times.
 */
#include "lapanalysis/analysis/clsMissTimeValue.h"

#include <cmath>

#include "lapanalysis/common/basTelvaneCommonFormat.h"
#include "platform/Format.h"

namespace Telvane2 {

QString clsMissTimeValue::ToString(const QString& formatExpression, bool compact,
                                   const QString& noDataValue, const QString& skipValue) const {
  if (value_ == kNoData || value_ == -2.0) return noDataValue;
  if (value_ == -1.0) return skipValue;
  if (compact) return basTelvaneCommon::FormatLapTime(value_, 0);
  if (formatExpression == QLatin1String("plane"))
    return basTelvaneCommon::FormatTimeValue(value_, formatExpression, false, noDataValue,
                                             skipValue, noDataValue);
  // The sign starts at one full second (1/86400 day), so -0.4 s is written without a minus.
  const QString sign = value_ <= -1.0 / 86400.0 ? QStringLiteral("-") : QString();
  return sign + Platform::Format::Value(std::fabs(value_), formatExpression);
}

}  // namespace Telvane2
