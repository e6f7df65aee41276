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
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
    return std::nullopt;
  return static_cast<float>(value);
}

}  // namespace OrvikClient2::basScorePoint
