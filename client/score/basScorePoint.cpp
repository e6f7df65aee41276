/*
 * Converts points to text and to single precision, and adds raw points and adjustment into a
 * total, with NoPointValue as a marker that is tested before any sum.
 */
#include "client/score/basScorePoint.h"

#include <cmath>
#include <limits>

namespace OrvikClient2::basScorePoint {

QString PointText(float points) {
  if (points == NoPointValue) return QStringLiteral("0");
  const QString text = QString::number(static_cast<double>(points), 'g', 7);
  // Negative zero reads as plain zero.
  return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

float SevenDigits(float points) {
  return QString::number(static_cast<double>(points), 'g', 7).toFloat();
}

std::optional<float> ToSingle(double value) {
  // The range is tested on the double, because casting a value beyond the float range is
  // undefined. NaN and the infinities come back empty too.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
    return std::nullopt;
  return static_cast<float>(value);
}

CombinedPoints Combine(float GivenRawPoint, float GivenAdjustPoint, float StandardRawPoint,
                       float Deduction) {
  CombinedPoints points;
  if (GivenRawPoint != NoPointValue) {
    points.Raw = GivenRawPoint;
    points.Adjust = GivenAdjustPoint;
  } else {
    points.Raw = StandardRawPoint;
    points.Adjust = GivenAdjustPoint != NoPointValue ? GivenAdjustPoint : Deduction;
  }
  // The marker must stay out of the sum: raw 120 without an adjustment gives 120, not -999880, and
  // 120 with a deduction of -10 gives 110.
  if (points.Raw == NoPointValue)
    points.Total = NoPointValue;
  else if (points.Adjust == NoPointValue)
    points.Total = points.Raw;
  else
    points.Total = points.Raw + points.Adjust;
  return points;
}

}  // namespace OrvikClient2::basScorePoint
