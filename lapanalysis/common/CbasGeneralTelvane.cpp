/*
 * Converts times held as fractions of a day into whole seconds, milliseconds, minutes or text.
 * Values are rounded to an integer unit before they are compared, subtracted or split, so
 * floating-point residue does not reach the result.
 */
#include "lapanalysis/common/CbasGeneralTelvane.h"

#include <cmath>

#include "platform/Format.h"

namespace Telvane2::CbasGeneral {

namespace {

constexpr double kSecondsPerDay = 86400.0;

// The time rounded to whole seconds, as the date formatting takes it.
qint64 WholeSeconds(double time) {
  return static_cast<qint64>(std::nearbyint(time * kSecondsPerDay));
}

constexpr double kMillisecondsPerDay = 86400000.0;

}  // namespace

qint64 WholeMilliseconds(double time) {
  return std::llround(time * kMillisecondsPerDay);
}

double LapBetween(double earlierSplit, double laterSplit) {
  // Each split is rounded before subtracting: 60.0004 s and 120.0006 s become 60000 and 120001 ms,
  // a lap of 60.001 s.
  return static_cast<double>(WholeMilliseconds(laterSplit) - WholeMilliseconds(earlierSplit)) /
         kMillisecondsPerDay;
}

int TimeToMinutes(double time) {
  return static_cast<int>(WholeSeconds(time) / 60);
}

QString FormatTimeWithFraction(double time, const QString& pattern, int fractionDigits) {
  if (fractionDigits == 0) {
    const qint64 seconds = WholeSeconds(time);
    if (time >= 1.0 && seconds >= 86400) {
      // 90061 seconds give 25 hours and "01:01", so "25:01:01".
      return QString::number(seconds / 3600) + QLatin1Char(':') +
             Platform::Format::Value(time, QStringLiteral("nn\\:ss"));
    }
    return Platform::Format::Value(time, pattern);
  }
  if (fractionDigits < 1 || fractionDigits > 3) return QString();
  // The added 0.00001 s keeps a time stored a hair under its millisecond from being cut to the one
  // before: 12.34 s yields 340 ms, not 339.
  const double s = time * kSecondsPerDay + 0.00001;
  const double whole = std::floor(s);
  const int milliseconds = static_cast<int>(std::floor((s - whole) * 1000.0));
  QString fraction;
  if (fractionDigits == 1)
    fraction = QString::number(milliseconds / 100);
  else if (fractionDigits == 2)
    fraction = QStringLiteral("%1").arg(milliseconds / 10, 2, 10, QLatin1Char('0'));
  else
    fraction = QStringLiteral("%1").arg(milliseconds, 3, 10, QLatin1Char('0'));
  // Only the floored seconds go to the formatter, which would otherwise round 12.7 s up to 13
  // before ".7" is appended.
  return Platform::Format::Value(whole / kSecondsPerDay, pattern) + QLatin1Char('.') + fraction;
}

}  // namespace Telvane2::CbasGeneral
