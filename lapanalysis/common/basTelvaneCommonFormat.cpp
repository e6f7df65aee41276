/*
 * Turns lap-analysis values into display text, and result texts into status codes. Times are
 * fractions of a day. Leg labels take their arrow and end symbols from the calling thread's loaded
 * texts, so those parts come out empty until the settings have been loaded. Time values are
 * checked for the marker numbers before they reach the compact, digit or pattern formatting.
 */
#include "lapanalysis/common/basTelvaneCommonFormat.h"

#include <cmath>

#include "common/CbasGeneralText.h"
#include "lapanalysis/common/CbasGeneralTelvane.h"
#include "lapanalysis/common/basTelvaneCommonSettings.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace Telvane2::basTelvaneCommon {

namespace {

namespace gen = Common::CbasGeneral;

constexpr double kOneSecondDays = 1.0 / 86400.0;
constexpr double kTenMinutesDays = 1.0 / 144.0;
constexpr double kOneHourDays = 1.0 / 24.0;

QString LegNumber(int number, bool fullWidth) {
  const QString digits = QString::number(number);
  return fullWidth ? gen::ToFullWidth(digits, true, true, true, true, false) : digits;
}

QString Arrow() {
  return GetResourceText(QStringLiteral("RES_META_RIGHT_ARROW"));
}

// Minutes run straight into two-digit seconds: 75 seconds gives "115", 59 gives "59". The minus
// needs at least a full second, so -0.4 seconds gives "0" and not "-0".
QString PlaneDigits(double value) {
  const QString sign = value <= -kOneSecondDays ? QStringLiteral("-") : QString();
  // Whole seconds first: a minute of laps held in days can lie a hair below
  // 1/1440 and would otherwise come out as "0".
  const qint64 seconds = static_cast<qint64>(std::nearbyint(std::fabs(value) * 86400.0));
  if (seconds >= 60)
    return sign + QString::number(seconds / 60) + QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
  return sign + QString::number(seconds);
}

}  // namespace

// In Japanese a one-digit number is written full-width. The from number is one less than the leg,
// hence its limit of 10: on a course of 12 controls, leg 10 runs from a full-width 9 to a plain
// 10.
QString FormatLegName(int controlCount, bool withFrom, int legIndex) {
  const bool japanese = IsJapanese();
  const QString to = legIndex == controlCount + 1
                         ? GetResourceText(QStringLiteral("RES_META_FINISH_SYMBOL"))
                         : LegNumber(legIndex, japanese && legIndex <= 9);
  QString from;
  if (withFrom) {
    from = legIndex == 1 ? GetResourceText(QStringLiteral("RES_META_START_SYMBOL"))
                         : LegNumber(legIndex - 1, japanese && legIndex <= 10);
  }
  return from + Arrow() + to;
}

// With 5 controls, leg 3 from code 32 to code 45 gives 2(32), the arrow, then 3(45). `fromCode` is
// ignored on leg 1 and `toCode` on the last leg, since start and finish show a symbol instead.
QString FormatLegNameWithCodes(int controlCount, bool withFrom, int legIndex, int fromCode,
                               int toCode) {
  const QString to = legIndex == controlCount + 1
                         ? GetResourceText(QStringLiteral("RES_META_FINISH_SYMBOL"))
                         : QString::number(legIndex) + QLatin1Char('(') + QString::number(toCode) +
                               QLatin1Char(')');
  QString from;
  if (withFrom) {
    from = legIndex == 1 ? GetResourceText(QStringLiteral("RES_META_START_SYMBOL"))
                         : QString::number(legIndex - 1) + QLatin1Char('(') +
                               QString::number(fromCode) + QLatin1Char(')');
  }
  return from + Arrow() + to;
}

// Start and finish add no text here, so the last leg ends in a bare arrow.
QString FormatLegCodes(int controlCount, bool withFrom, int legIndex, int fromCode, int toCode) {
  const QString to = legIndex == controlCount + 1
                         ? QString()
                         : QLatin1Char('(') + QString::number(toCode) + QLatin1Char(')');
  QString from;
  if (withFrom && legIndex != 1) from = QLatin1Char('(') + QString::number(fromCode) + QLatin1Char(')');
  return from + Arrow() + to;
}

QString FormatLapTime(double time, int width) {
  const bool negative = time < 0;
  const double magnitude = std::fabs(time);
  QString text;
  // The pattern grows with the size, so short times carry no leading zeros: 75 seconds takes n:ss,
  // 12 minutes nn:ss, 2 hours h:nn:ss. From one day on the hours must keep counting, which needs
  // the other formatter.
  if (magnitude >= 1.0)
    text = CbasGeneral::FormatTimeWithFraction(magnitude, QStringLiteral("h\\:nn\\:ss"), 0);
  else if (magnitude >= kOneHourDays)
    text = Platform::Format::Value(magnitude, QStringLiteral("h\\:nn\\:ss"));
  else if (magnitude >= kTenMinutesDays)
    text = Platform::Format::Value(magnitude, QStringLiteral("nn\\:ss"));
  else
    text = Platform::Format::Value(magnitude, QStringLiteral("n\\:ss"));
  // A negative time that shows as zero gets no minus. The sign goes on before the fitting, so it
  // counts towards `width`.
  if (negative && text != QLatin1String("0:00")) text.prepend(QLatin1Char('-'));
  if (width > 0) text = gen::FitToWidth(text, width, true, true);
  return text;
}

int StatusTextToCode(const QString& resultText) {
  QString text;
  if (IsJapanese())
    text = gen::ToHalfWidth(resultText, true, true, true, true, false, false).trimmed().toUpper();
  else
    text = gen::UpperCaseAscii(resultText.trimmed());
  if (text.isEmpty()) return 98;
  // A minute mark or colon means a time, whatever letters surround it, so this test precedes the
  // letter codes.
  if (text.contains(QLatin1Char('\'')) || text.contains(QLatin1Char(':'))) return 0;
  if (text == QLatin1String("DNS")) return 99;
  if (text.startsWith(QLatin1Char('P')))
    return Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(text.mid(1))).value_or(0);
  if (text == QLatin1String("MP")) return 50;
  if (text == QLatin1String("DNF")) return 90;
  // The order of the tests decides: "DCL" gives 91 because this comes before the general D test,
  // while "PCL" has already gone to the P branch. DNS, DNF and DNQ must likewise be tested before
  // the D prefix.
  if (text.size() == 3 && text.mid(1) == QLatin1String("CL")) return 91;
  if (text == QLatin1String("DNQ")) return 92;
  if (text.startsWith(QLatin1Char('D'))) return 93;
  return 98;
}

QString FormatTimeValue(double value, const QString& formatExpression, bool compact,
                        const QString& noDataValue, const QString& skipValue,
                        const QString& disqValue) {
  // The markers are plain numbers in the same range as times, so they must be caught before
  // anything formats them; -1 would otherwise be written as minus one day.
  if (value == 0.0) return noDataValue;
  if (value == -2.0) return disqValue;
  if (value == -1.0) return skipValue;
  if (compact) return FormatLapTime(value, 0);
  if (formatExpression == QLatin1String("plane")) return PlaneDigits(value);
  const QString sign = value <= -kOneSecondDays ? QStringLiteral("-") : QString();
  return sign + CbasGeneral::FormatTimeWithFraction(std::fabs(value), formatExpression, 0);
}

QString FormatRankNumber(int rank, bool useHyphen, bool useParenthesis) {
  QString text;
  if (rank != 0)
    text = QString::number(rank);
  else if (useHyphen)
    text = QStringLiteral("-");
  else
    return QString();
  // Rank 0 without the hyphen has already returned, so a lone ")" cannot appear: 3 gives "3)" and
  // 0 with the hyphen "-)".
  if (useParenthesis) text += QLatin1Char(')');
  return text;
}

}  // namespace Telvane2::basTelvaneCommon
