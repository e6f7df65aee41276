#include "common/CbasGeneralTime.h"

#include <QLocale>
#include <QStringList>
#include <cmath>
#include <limits>
#include <optional>

#include "common/CbasGeneralText.h"
#include "platform/DateText.h"
#include "platform/Format.h"
#include "platform/LikeMatch.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace Common::CbasGeneral {

namespace {

namespace DateSerial = Platform::DateSerial;
namespace DateText = Platform::DateText;
namespace Format = Platform::Format;
namespace NumberText = Platform::NumberText;
namespace Rounding = Platform::Rounding;
using Platform::Like;

// The range of the date type: 1 January 100 to the last moment of 31 December 9999.
constexpr double kFirstDay = -657434.0;
constexpr double kDayAfterLast = 2958466.0;

bool IsHHPattern(const QString& pattern) {
  return pattern == QLatin1String("hh\\:nn\\:ss") || pattern == QLatin1String("hh:nn:ss");
}

bool IsHPattern(const QString& pattern) {
  return pattern == QLatin1String("h\\:nn\\:ss") || pattern == QLatin1String("h:nn:ss");
}

QString TrimSpaces(const QString& text) {
  qsizetype first = 0;
  qsizetype last = text.size();
  while (first < last && text[first] == QLatin1Char(' ')) ++first;
  while (last > first && text[last - 1] == QLatin1Char(' ')) --last;
  return text.mid(first, last - first);
}

// Digit groups are read with the runtime's number value, taken to a whole number.
int WholeNumberValue(const QString& text) {
  return Rounding::ToLongHalfEven(NumberText::LeadingNumber(text)).value_or(0);
}

QString FormatOrKeep(const QString& text, const QString& pattern) {
  return Format::Text(text, pattern).value_or(text);
}

// Minutes and seconds carried over into hours ("075:30" is 1:15:30).
QString FormatMinutesAndSeconds(const QString& minutes, const QString& seconds,
                                const QString& pattern) {
  return Format::Value(
      DateSerial::FromTime(0, WholeNumberValue(minutes), WholeNumberValue(seconds)), pattern);
}

// An eight-character text is taken as hours, minutes and seconds at fixed
// places, whatever its separators. Under the hh and h patterns the digits are
// copied untested so that the read that follows refuses an impossible time.
QString ApplyEightCharacterRule(const QString& text, const QString& pattern) {
  const QString hours = text.mid(0, 2);
  const QString minutes = text.mid(3, 2);
  const QString seconds = text.mid(6, 2);
  const QString colon = QStringLiteral(":");
  if (IsHHPattern(pattern)) return hours + colon + minutes + colon + seconds;
  if (IsHPattern(pattern)) {
    return NumberText::ToText(NumberText::LeadingNumber(hours)) + colon + minutes + colon + seconds;
  }
  return Format::Value(DateSerial::FromTime(WholeNumberValue(hours), WholeNumberValue(minutes),
                                            WholeNumberValue(seconds)),
                       pattern);
}

QString FinishRewrittenText(const QString& text, const QString& pattern) {
  // Eight characters are hours, minutes and seconds at fixed places whatever
  // they hold, a number ("12345678", "-1234567") included.
  if (text.size() == 8) return ApplyEightCharacterRule(text, pattern);
  // Any other number the digit rules left alone (negative, or longer than six
  // digits) is no typed time; formatted as a count of days it would become a
  // valid-looking time such as 00:00:00, so it stays for the following read
  // to refuse.
  if (NumberText::IsNumeric(text)) return text;
  return FormatOrKeep(text, pattern);
}

QString PointsToColons(const QString& text) {
  return QString(text).replace(QLatin1Char('.'), QLatin1Char(':'));
}

// Up to six characters as hhnnss, read from the right: missing leading digits are zeros.
QString SplitAsHoursMinutesSeconds(const QString& text) {
  const QString digits = text.rightJustified(6, QLatin1Char('0'));
  return digits.mid(0, 2) + QLatin1Char(':') + digits.mid(2, 2) + QLatin1Char(':') +
         digits.mid(4, 2);
}

// A bare non-negative number typed as a running time: read from the seconds end.
QString RewriteSecondsBasedNumber(const QString& text) {
  if (Like(text, QStringLiteral("##.##"))) {
    return QStringLiteral("00:") + PointsToColons(text);
  }
  if (Like(text, QStringLiteral("###.##"))) {
    return FormatMinutesAndSeconds(text.left(3), text.mid(4), kTimePatternHH);
  }
  return text.size() <= 6 ? SplitAsHoursMinutesSeconds(text) : text;
}

// A bare non-negative number typed as a time of day: read from the hours end,
// so two characters are hours, four are hours and minutes, six add seconds.
QString RewriteClockNumber(const QString& text) {
  if (Like(text, QStringLiteral("##.##"))) {
    return PointsToColons(text) + QStringLiteral(":00");
  }
  if (text.size() <= 2) return text + QStringLiteral(":00:00");
  if (text.size() <= 4) {
    return SplitAsHoursMinutesSeconds(text.rightJustified(4, QLatin1Char('0')) +
                                      QStringLiteral("00"));
  }
  return text.size() <= 6 ? SplitAsHoursMinutesSeconds(text) : text;
}

// Digit groups of a running time that do not read as a time by themselves.
QString RewriteSecondsBasedGroups(const QString& text, const QString& pattern) {
  if (Like(text, QStringLiteral("#:##"))) return QStringLiteral("00:0") + text;
  if (Like(text, QStringLiteral("##:##"))) return QStringLiteral("00:") + text;
  // Hours, minutes and seconds in time marks: 1:23'45" and 12:34'56".
  const QString marked =
      Like(text, QStringLiteral("#:##'##\"")) ? QStringLiteral("0") + text : text;
  if (Like(marked, QStringLiteral("##:##'##\""))) {
    return marked.left(8).replace(QLatin1Char('\''), QLatin1Char(':'));
  }
  if (Like(text, QStringLiteral("###:##"))) {
    return FormatMinutesAndSeconds(text.left(3), text.mid(4), pattern);
  }
  // A stopwatch reading with tenths, 1:23.45.6: the tenths are dropped.
  if (Like(text, QStringLiteral("#:##.##.#"))) {
    return FormatOrKeep(PointsToColons(text.left(text.size() - 2)), pattern);
  }
  return text;
}

QString FormatSecondsBased(const QString& text, const QString& pattern) {
  if (NumberText::IsNumeric(text)) {
    const QString rewritten =
        NumberText::LeadingNumber(text) >= 0 ? RewriteSecondsBasedNumber(text) : text;
    return FinishRewrittenText(rewritten, pattern);
  }
  if (DateText::IsDate(text)) {
    // m:ss and mm:ss are minutes and seconds of a running time.
    if (text.count(QLatin1Char(':')) == 1)
      return FormatOrKeep(QStringLiteral("0:") + text, pattern);
    if (Like(text, QStringLiteral("##.##.##")) && DateText::IsDate(PointsToColons(text))) {
      return ApplyEightCharacterRule(PointsToColons(text), pattern);
    }
    return FormatOrKeep(text, pattern);
  }
  if (IsTimeText(text)) return FormatTimeOverDay(TextToTime(text, false, false, 0.0), pattern);
  const QString rewritten = RewriteSecondsBasedGroups(text, pattern);
  if (rewritten.size() == 8 && rewritten.contains(QLatin1Char(':'))) {
    return ApplyEightCharacterRule(rewritten, pattern);
  }
  return FormatOrKeep(rewritten, pattern);
}

QString FormatClockBased(const QString& text, const QString& pattern) {
  if (NumberText::IsNumeric(text)) {
    const QString rewritten =
        NumberText::LeadingNumber(text) >= 0 ? RewriteClockNumber(text) : text;
    return FinishRewrittenText(rewritten, pattern);
  }
  if (Like(text, QStringLiteral("##.##.##"))) {
    if (DateText::IsDate(PointsToColons(text))) {
      return ApplyEightCharacterRule(PointsToColons(text), pattern);
    }
    return FormatOrKeep(text, pattern);
  }
  if (IsTimeText(text)) return FormatTimeOverDay(TextToTime(text, false, false, 0.0), pattern);
  return FormatOrKeep(text, pattern);
}

// "36:15:00": hours of 24 and more, read as whole days plus a time of day.
std::optional<double> ReadOverDayTime(const QString& text) {
  const QStringList parts = text.split(QLatin1Char(':'));
  if (parts.size() != 3) return std::nullopt;
  const std::optional<double> hoursValue = NumberText::ToNumber(parts[0]);
  if (!hoursValue) return std::nullopt;
  const std::optional<int32_t> hours = Rounding::ToLongHalfEven(*hoursValue);
  if (!hours) return std::nullopt;
  const std::optional<double> timeOfDay = DateText::Parse(
      QString::number(*hours % 24) + QLatin1Char(':') + parts[1] + QLatin1Char(':') + parts[2]);
  if (!timeOfDay) return std::nullopt;
  return static_cast<double>(*hours / 24) + *timeOfDay;
}

// A plain number of days, refused beyond the range of the date type.
std::optional<double> ReadDays(const QString& text) {
  const std::optional<double> days = NumberText::ToNumber(text);
  if (!days || !(*days >= kFirstDay && *days < kDayAfterLast)) return std::nullopt;
  return days;
}

std::optional<double> ReadUnsignedTime(const QString& text, bool numbersAsDays, bool allowOverDay) {
  if (numbersAsDays && NumberText::IsNumeric(text)) return ReadDays(text);
  if (const std::optional<double> value = DateText::Parse(text)) return value;
  if (allowOverDay) return ReadOverDayTime(text);
  return std::nullopt;
}

}  // namespace

QString FormatTimeText(const QString& text, bool secondsBased, const QString& pattern) {
  QString typed = ToHalfWidth(TrimSpaces(text));
  // A remark in brackets after the time, "12:34:56 (3)", is not part of it.
  const qsizetype bracket = typed.indexOf(QLatin1Char('('));
  if (bracket >= 0) typed = TrimSpaces(typed.left(bracket));
  return secondsBased ? FormatSecondsBased(typed, pattern) : FormatClockBased(typed, pattern);
}

double TextToTime(const QString& text, bool numbersAsDays, bool alreadyHalfWidth,
                  double defaultValue) {
  const QString typed = alreadyHalfWidth ? text : ToHalfWidth(text);
  std::optional<double> value;
  if (typed.startsWith(QLatin1Char('-'))) {
    value = ReadUnsignedTime(typed.mid(1), numbersAsDays, false);
    if (value) value = -*value;
  } else if (typed.startsWith(QLatin1Char('+'))) {
    value = ReadUnsignedTime(typed.mid(1), numbersAsDays, false);
  } else {
    value = ReadUnsignedTime(typed, numbersAsDays, true);
  }
  return value.value_or(defaultValue);
}

double TextToDate(const QString& text, double defaultValue) {
  return DateText::Parse(ToHalfWidth(text)).value_or(defaultValue);
}

bool IsTimeText(const QString& text) {
  return DateText::IsDate(text) || ReadOverDayTime(text).has_value();
}

QString FormatTimeSpan(double value) {
  QString sign;
  if (value < 0) {
    value = -value;
    if (value < kOneSecond) return QStringLiteral("0:00:00");
    sign = QStringLiteral("-");
  }
  if (value > 0 && value < 1) return sign + Format::Value(value, kTimePatternH);
  if (value > 1 && value < 4 && value != std::floor(value)) {
    return sign + FormatTimeOverDay(value, kTimePatternH);
  }
  return sign + NumberText::ToText(value).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString FormatTimeOverDay(double value, const QString& pattern) {
  if (value >= 1 && value <= 4 && (IsHHPattern(pattern) || IsHPattern(pattern))) {
    const long long seconds = std::llround(value * 86400.0);
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
  }
  return Format::Value(value, pattern);
}

int32_t TimeToSeconds(double value) {
  const DateSerial::DateParts parts = DateSerial::Split(value);
  const int32_t seconds = parts.hour * 3600 + parts.minute * 60 + parts.second;
  return value < 0 ? -seconds : seconds;
}

int32_t RoundHalfUp(double x) {
  const double rounded = std::floor(x + 0.5);
  if (std::isnan(rounded)) return 0;
  if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
    return std::numeric_limits<int32_t>::max();
  }
  if (rounded <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
    return std::numeric_limits<int32_t>::min();
  }
  return static_cast<int32_t>(rounded);
}

double TextToTimeWithFraction(const QString& text, double defaultValue) {
  QString head;
  QString fraction;
  SplitAtFirst(text, QStringLiteral("."), head, fraction, true);
  const QString normalised = FormatTimeText(head, true, kTimePatternHH);
  if (fraction.isEmpty()) {
    if (!IsTimeText(normalised)) return defaultValue;
    return TextToTime(normalised, false, true, 0.0);
  }
  if (!Platform::NumberText::IsNumeric(fraction)) return defaultValue;
  const double head24 = TextToTime(normalised, false, true, -1.0);
  if (head24 < 0.0 || head24 >= 1.0) return defaultValue;
  const QString digits = fraction.left(3);
  const double thousandths = digits.toInt() * (digits.size() == 1   ? 100
                                               : digits.size() == 2 ? 10
                                                                    : 1);
  return head24 + thousandths / 1000.0 * kOneSecond;
}

}  // namespace Common::CbasGeneral
