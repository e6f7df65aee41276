/*
 * Converts between texts, time values and millisecond counts, with a few separate text forms (base
 * 62, the comma escape, Boolean words, file names) beside them. A time value is a double counted
 * in days, so one second is 1/86400, and a fraction of a second travels apart from it as a 32-bit
 * count of milliseconds. The readers of millisecond texts split off the fraction, have the head
 * read as a time value, and join both through conversions that saturate instead of overflowing. No
 * changeable state is kept here between calls.
 */
#include "common/basCommonFunctionTextForms.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/DelimiterTokens.h"
#include "platform/DateSerial.h"
#include "platform/LikeMatch.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace Common::basCommonFunction {

namespace {

namespace DateSerial = Platform::DateSerial;
namespace NumberText = Platform::NumberText;
namespace Rounding = Platform::Rounding;

constexpr int kLapTimeColumns = 7;
constexpr long long kMillisecondsPerDay = 86400000;
constexpr int kMaxBase62Padding = 15;

// Milliseconds are 32-bit; values beyond that range (about 24.8 days) saturate.
int32_t SaturateToInt32(double value) {
  // NaN fails both comparisons below, and casting it to an integer is undefined, so it is answered
  // first.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
    return std::numeric_limits<int32_t>::max();
  }
  if (value <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
    return std::numeric_limits<int32_t>::min();
  }
  return static_cast<int32_t>(value);
}

// A non-negative count of seconds as whole days plus a time of day.
double SecondsToTime(long long seconds) {
  // 90061 seconds give 1 whole day and 3661 seconds of the day, which is 01:01:01. Callers pass
  // the magnitude and put the sign back themselves, because the remainder of a negative count
  // would be negative too.
  const long long secondOfDay = seconds % 86400;
  return static_cast<double>(seconds / 86400) +
         DateSerial::FromTime(static_cast<int>(secondOfDay / 3600),
                              static_cast<int>(secondOfDay / 60 % 60),
                              static_cast<int>(secondOfDay % 60));
}

long long WholeSecondsOfDay(double value) {
  const DateSerial::DateParts parts = DateSerial::Split(value);
  return (parts.hour * 60LL + parts.minute) * 60 + parts.second;
}

// A field of digits at a fixed place; empty when it is not a number.
std::optional<int> FieldValue(const QString& text, qsizetype first, qsizetype count) {
  // Places are counted from 1, as in the layouts the callers read, while mid() counts from 0.
  const std::optional<double> value = NumberText::ToNumber(text.mid(first - 1, count));
  if (!value) return std::nullopt;
  return Rounding::ToLongHalfEven(*value);
}

std::optional<double> ReadFixedTime(const QString& text, qsizetype first) {
  // Each field is two digits and one separator wide: with first = 12, the time in "yyyy/mm/dd
  // hh:nn:ss", the fields start at 12, 15 and 18.
  const std::optional<int> hours = FieldValue(text, first, 2);
  const std::optional<int> minutes = FieldValue(text, first + 3, 2);
  const std::optional<int> seconds = FieldValue(text, first + 6, 2);
  if (!hours || !minutes || !seconds) return std::nullopt;
  return DateSerial::FromTime(*hours, *minutes, *seconds);
}

std::optional<double> ReadFixedDate(const QString& text) {
  const std::optional<int> year = FieldValue(text, 1, 4);
  const std::optional<int> month = FieldValue(text, 6, 2);
  const std::optional<int> day = FieldValue(text, 9, 2);
  if (!year || !month || !day) return std::nullopt;
  return DateSerial::FromDate(*year, *month, *day);
}

// The fraction of a second typed after the point: tenths, hundredths or milliseconds.
std::optional<int32_t> FractionMilliseconds(const QString& fraction) {
  // Indexed by the number of digits less one: "5" is 500 ms, "45" is 450 ms and "045" is 45 ms.
  static const int kScale[] = {100, 10, 1};
  if (fraction.isEmpty()) return 0;
  // The limit of three characters also keeps the index into kScale within its bounds.
  if (fraction.size() > 3 ||
      !Platform::Like(fraction, QString(fraction.size(), QLatin1Char('#')))) {
    return std::nullopt;
  }
  return fraction.toInt() * kScale[fraction.size() - 1];
}

// "...hh:nn:ss.fff": the text before the fraction and the milliseconds.
void SplitMillisecondText(const QString& text, QString& head, int32_t& milliseconds) {
  // For "0:00:05.300" the point is at index 7, leaving "0:00:05" and 300. A text under four
  // characters makes the index negative, which must be tested before the character is read.
  const qsizetype point = text.size() - 4;
  if (point >= 0 && text[point] == QLatin1Char('.') &&
      Platform::Like(text.mid(point + 1), QStringLiteral("###"))) {
    head = text.left(point);
    milliseconds = text.mid(point + 1).toInt();
  } else {
    head = text;
    milliseconds = 0;
  }
}

}  // namespace

QString MakeMissPunchResult(int32_t count) {
  return QStringLiteral("P") + QString::number(count);
}

bool IsMissPunchResult(const QString& text) {
  return text.startsWith(QLatin1Char('P'));
}

int32_t GetMissPunchCount(const QString& text) {
  if (!IsMissPunchResult(text)) return 0;
  return Rounding::ToLongHalfEven(NumberText::LeadingNumber(text.mid(1))).value_or(0);
}

QString FormatLapTime(double duration, bool marks) {
  QString text;
  // A day or more skips this block and leaves the text empty, so the padding below turns it into
  // blanks.
  if (duration < 1) {
    if (duration < 0) text = QStringLiteral("-");
    // Thresholds are taken on the whole seconds shown, so 59:59.7 is 1:00:00, not 00:00.
    const long long seconds = std::llround(std::fabs(duration) * 86400.0);
    const QChar secondsSeparator = marks ? QLatin1Char('\'') : QLatin1Char(':');
    const QString ss = QStringLiteral("%1").arg(seconds % 60, 2, 10, QLatin1Char('0'));
    // 3661 s become 1:01:01, 754 s become 12:34 and 59 s become 0:59. Minutes get a leading zero
    // only behind an hour.
    if (seconds >= 3600) {
      text += QStringLiteral("%1:%2")
                  .arg(seconds / 3600)
                  .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'));
    } else if (seconds >= 600) {
      text += QStringLiteral("%1").arg(seconds / 60, 2, 10, QLatin1Char('0'));
    } else {
      text += QString::number(seconds / 60);
    }
    text += secondsSeparator + ss;
  }
  // Longer texts such as "10:00:00" are not shortened. The closing quote is added after the
  // padding, so a marked text is one column wider than an unmarked one, and a blank one stays
  // blank.
  if (text.size() < kLapTimeColumns) text = CbasGeneral::FitToWidth(text, kLapTimeColumns, true);
  if (marks && !text.trimmed().isEmpty()) text += QLatin1Char('"');
  return text;
}

bool ParseTimeWithFraction(const QString& text, double& time, int32_t& milliseconds) {
  QString typed = CbasGeneral::ToHalfWidth(text);
  // The sign is taken off here so that everything below works on a magnitude; it is applied again
  // once time and fraction are both known.
  const bool negative = typed.startsWith(QLatin1Char('-'));
  if (negative || typed.startsWith(QLatin1Char('+'))) typed.remove(0, 1);

  QString timePart;
  QString fraction;
  if (typed.count(QLatin1Char('.')) == 2 && !typed.contains(QLatin1Char(':'))) {
    // 1.23.45: the points separate hours, minutes and seconds.
    timePart = QString(typed).replace(QLatin1Char('.'), QLatin1Char(':'));
  } else {
    CbasGeneral::SplitAtFirst(typed, QStringLiteral("."), timePart, fraction, true);
  }
  if (timePart.isEmpty()) return false;
  // A time with a fraction is a running time: bare digits count from the seconds end.
  const QString normalised =
      CbasGeneral::FormatTimeText(timePart, true, CbasGeneral::kTimePatternHH);
  if (!CbasGeneral::IsTimeText(normalised)) return false;
  double value = CbasGeneral::TextToTime(normalised, false, true, 0.0);

  std::optional<int32_t> fractionMilliseconds = FractionMilliseconds(fraction);
  if (!fractionMilliseconds) return false;
  int32_t ms = *fractionMilliseconds;
  if (negative) {
    value = -value;
    // Without a fraction this step must not run: 1000 - 0 would put the milliseconds outside
    // 0..999. The borrowed second also carries the sign of a value such as -0.3, which becomes -1
    // s and 700 ms.
    if (ms > 0) {
      // -5.3 s is kept as -6 s and 700 ms.
      value = -SecondsToTime(std::llround(-value * 86400.0) + 1);
      ms = 1000 - ms;
    }
  }
  time = value;
  milliseconds = ms;
  return true;
}

double ParseDateTimeText(const QString& text, double defaultValue) {
  std::optional<double> value;
  // The length alone picks the layout. A text of 8, 10 or 19 characters that does not read at its
  // fixed places gives the default and is not tried again by the general reader.
  switch (text.size()) {
    case 8:
      value = ReadFixedTime(text, 1);
      break;
    case 10:
      value = ReadFixedDate(text);
      break;
    case 19: {
      const std::optional<double> date = ReadFixedDate(text);
      const std::optional<double> timeOfDay = ReadFixedTime(text, 12);
      if (date && timeOfDay) value = *date + *timeOfDay;
      break;
    }
    default:
      return CbasGeneral::TextToDate(text, defaultValue);
  }
  return value.value_or(defaultValue);
}

int32_t DateToMilliseconds(double value) {
  // Rounded, not cut: 11 s is 11/86400, which double arithmetic puts a hair below 11 s.
  return SaturateToInt32(std::round(value * static_cast<double>(kMillisecondsPerDay)));
}

double MillisecondsToDate(int32_t milliseconds) {
  // Widened before taking the absolute value, since the lowest 32-bit number has no positive
  // counterpart in 32 bits. The division works on the magnitude: -1500 ms give -1 s, and
  // MillisecondPart gives the remaining -500.
  const double value = SecondsToTime(std::llabs(static_cast<long long>(milliseconds)) / 1000);
  return milliseconds < 0 ? -value : value;
}

int32_t TimeOfDayToMilliseconds(double value, int32_t milliseconds) {
  // Whole days are dropped here: 1.5 (a day and a half) counts as noon, 43200000 ms, where
  // DurationToMilliseconds gives 129600000. The product is formed as a double so that adding the
  // milliseconds cannot overflow before the saturation.
  return SaturateToInt32(static_cast<double>(WholeSecondsOfDay(value)) * 1000.0 + milliseconds);
}

int32_t DurationToMilliseconds(double value, int32_t milliseconds) {
  // Rounded to whole seconds because a time value is seldom an exact multiple of 1/86400; cutting
  // could lose a second. A fraction of a second within value is therefore not kept, and callers
  // pass it in milliseconds.
  const double wholeSeconds = std::round(std::fabs(value) * 86400.0);
  return SaturateToInt32((value < 0 ? -wholeSeconds : wholeSeconds) * 1000.0 + milliseconds);
}

int32_t TimeOfDayTextToMilliseconds(const QString& text) {
  QString head;
  int32_t milliseconds = 0;
  SplitMillisecondText(text, head, milliseconds);
  // A head that does not read counts as midnight, leaving just the milliseconds.
  return TimeOfDayToMilliseconds(CbasGeneral::TextToDate(head, 0.0), milliseconds);
}

int32_t DurationTextToMilliseconds(const QString& text) {
  QString head;
  int32_t milliseconds = 0;
  SplitMillisecondText(text, head, milliseconds);
  const double value = CbasGeneral::TextToTime(head, false, false, 0.0);
  // The sign of "-0:00:05.300" covers the fraction too.
  return DurationToMilliseconds(value, value < 0 ? -milliseconds : milliseconds);
}

int32_t MillisecondPart(int32_t milliseconds) {
  return milliseconds % 1000;
}

double TimeDifference(double later, double earlier) {
  // From 23:50 to 00:10 the later value is the smaller one; adding one day gives 20 minutes. Only
  // one day is added, so both values must be times of day without a date.
  if (later < earlier) later += 1.0;
  return later - earlier;
}

QString ToBase62(int32_t value, int minimumLength) {
  static const QString kDigits =
      QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  QString digits;
  // The remainders come out lowest digit first, hence the prepending: 62 gives "10", and with a
  // minimum length of 4 "0010". The loop does not run for 0 or a negative value.
  for (int32_t rest = value; rest > 0; rest /= 62) digits.prepend(kDigits[rest % 62]);
  // Negative when the digits already exceed the minimum length; they are then returned uncut.
  const qsizetype padding = std::min<qsizetype>(minimumLength - digits.size(), kMaxBase62Padding);
  if (padding > 0) digits.prepend(QString(padding, QLatin1Char('0')));
  return digits;
}

QString FormatDecimal(double value) {
  return NumberText::ToText(value);
}

QString EscapeComma(const QString& text) {
  return QString(text).replace(QLatin1Char(','), DelimiterTokens::kEscapedComma);
}

// The quick test for a slash relies on kEscapedComma containing one. If the escape changes, this
// test must change with it, or escaped commas would be returned as they are.
QString UnescapeComma(const QString& text) {
  // Most texts hold no escape, nor even a slash: found without setting up a
  // search, as the replay reads every free text here.
  if (std::find(text.cbegin(), text.cend(), u'/') == text.cend() ||
      !text.contains(DelimiterTokens::kEscapedComma))
    return text;
  return QString(text).replace(DelimiterTokens::kEscapedComma, QStringLiteral(","));
}

bool IsBooleanText(const QString& text) {
  const QString lower = CbasGeneral::LowerCaseAscii(text);
  return lower == QLatin1String("true") || lower == QLatin1String("false");
}

bool TextToBoolean(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Bool:
      return value.toBool();
    case QMetaType::QString: {
      const QString text = value.toString();
      // The number is tried before the word: "0" is false and "-1" is true, while a text that is
      // neither a number nor "true", such as "yes", is false.
      if (const std::optional<double> number = NumberText::ToNumber(text)) return *number != 0;
      return CbasGeneral::LowerCaseAscii(text) == QLatin1String("true");
    }
    default: {
      // A variant that cannot be converted to a number, an empty one included, leaves the flag
      // false and so counts as false.
      bool isNumber = false;
      const double number = value.toDouble(&isNumber);
      return isNumber && number != 0;
    }
  }
}

QString NameToFileName(const QString& name) {
  QString fileName = CbasGeneral::ToHalfWidth(name, true, true, true, true, false, true);
  // Slashes must be replaced before the invalid characters are removed, so that "a/b" becomes
  // "a_b" and not "ab".
  fileName.replace(QLatin1Char(' '), QLatin1Char('_')).replace(QLatin1Char('/'), QLatin1Char('_'));
  fileName = CbasGeneral::EscapeNonAnsiChars(CbasGeneral::RemoveInvalidFileNameChars(fileName));
  // A class name such as "..\x" or "a:b" must still name a file inside its folder.
  return CbasGeneral::ToSinglePathComponent(fileName);
}

QString GetUrlScheme(const QString& /*hostName*/) {
  return QStringLiteral("https");
}

QString GetVersionText() {
  return QStringLiteral("Ver.2.29");
}

}  // namespace Common::basCommonFunction
