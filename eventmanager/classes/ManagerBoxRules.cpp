/*
 * Decides which typed times and counts are accepted, and reads texts back as numbers. The rules
 * that take small numbers as hours or minutes try ReadWholeNumber first and leave the rest to
 * TimeText. Times are fractions of a day, so 1.0 is 24 hours.
 */
#include "eventmanager/classes/ManagerBoxRules.h"

#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/CbasWinAPI.h"
#include "platform/SoundPlayer.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikEventManager2::ManagerBoxRules {

namespace {

using Common::CbasGeneral::kTimePatternH;

// The whole number a text reads as, halves to even; nothing for no number.
std::optional<int> ReadWholeNumber(const QString& text) {
  const std::optional<double> value =
      Platform::NumberText::ToNumber(Common::CbasGeneral::ToHalfWidth(text));
  if (!value) return std::nullopt;
  return Platform::Rounding::ToLongHalfEven(*value);
}

QString MinutesAsDurationText(int minutes) {
  // A day has 1440 minutes: 90 becomes 90 / 1440.0 = 0.0625, shown as 1:30:00.
  return Common::CbasGeneral::FormatTimeOverDay(minutes / 1440.0, kTimePatternH);
}

}  // namespace

std::optional<QString> TimeText(const QString& text) {
  if (text.isEmpty()) return text;
  const QString formatted = Common::CbasGeneral::FormatTimeText(text, false, kTimePatternH);
  // A time of day: 2500 gives 25:00:00, which is none.
  const double time = Common::CbasGeneral::TextToTime(formatted, false, false, -1.0);
  // The -1.0 passed as default marks a text that reads as no time, so the first test catches
  // unreadable text and the second everything from 24 hours up.
  if (time < 0 || time >= 1.0) return std::nullopt;
  return formatted;
}

std::optional<QString> DurationText(const QString& text) {
  const std::optional<int> number = text.isEmpty() ? std::nullopt : ReadWholeNumber(text);
  // The range is tested after rounding: 2.5 becomes 2 and shows as 0:02:00, while 999.5 becomes
  // 1000 and goes on to TimeText, as negative numbers do.
  if (number && *number >= 0 && *number < 1000) return MinutesAsDurationText(*number);
  return TimeText(text);
}

std::optional<QString> LimitTimeText(const QString& text, int mostMinutes) {
  const std::optional<int> number = text.isEmpty() ? std::nullopt : ReadWholeNumber(text);
  // Hours are tried before minutes: 9 gives 540 minutes, 9:00:00, but 10 falls to the next line
  // and gives 0:10:00.
  if (number && *number >= 0 && *number <= 9) return MinutesAsDurationText(*number * 60);
  if (number && *number >= 0 && *number <= mostMinutes) return MinutesAsDurationText(*number);
  return TimeText(text);
}

std::optional<QString> WithinOneDay(const std::optional<QString>& accepted) {
  // The default of 1.0 makes a text that reads as no time count as a full day, so it is refused by
  // the same test.
  if (accepted && !accepted->isEmpty() && TimeOr(*accepted, 1.0) >= 1.0) return std::nullopt;
  return accepted;
}

std::optional<QString> NumberText(const QString& text) {
  if (text.isEmpty() || ReadWholeNumber(text)) return text;
  return std::nullopt;
}

std::optional<QString> StartSlotBeginText(const QString& text) {
  const std::optional<int> number = text.isEmpty() ? std::nullopt : ReadWholeNumber(text);
  if (number && *number < 0) return std::nullopt;
  if (number && *number < 10) return MinutesAsDurationText(*number * 60);
  // The largest number taken as minutes is 699, which gives 11:39:00.
  if (number && *number < 700) return MinutesAsDurationText(*number);
  return TimeText(text);
}

std::optional<QString> NonNegativeNumberText(const QString& text) {
  if (text.isEmpty()) return text;
  const std::optional<double> value =
      Platform::NumberText::ToNumber(Common::CbasGeneral::ToHalfWidth(text));
  if (!value || *value < 0) return std::nullopt;
  return Platform::NumberText::ToText(*value);
}

std::optional<QString> WholeNumberText(const QString& text, int minimum) {
  if (text.isEmpty()) return text;
  const std::optional<int> number = ReadWholeNumber(text);
  // The minimum applies to the rounded number: with a minimum of 1, 0.5 rounds to 0 and is
  // refused, while 1.5 is accepted as 2.
  if (!number || *number < minimum) return std::nullopt;
  return QString::number(*number);
}

void RefusalBeep() { Common::CbasWinAPI::Beep(Platform::SoundPlayer::kDefaultBeep); }

double TimeOf(const QString& text) { return TimeOr(text, 0.0); }

double TimeOr(const QString& text, double defaultValue) {
  if (text.isEmpty()) return defaultValue;
  const double value = Common::CbasGeneral::TextToTime(text, false, false, -1.0);
  // Below zero can only be the -1.0 mark here, so midnight, 0.0, is returned as a real time and
  // not replaced by the default.
  return value < 0.0 ? defaultValue : value;
}

double LimitOf(const QString& text) {
  const double value = TimeOf(text);
  return value == 0.0 ? Common::CbasGeneral::kNoTime : value;
}

int WholeNumberOf(const QString& text) {
  return Platform::Rounding::ToLongHalfEven(
             Common::CbasGeneral::VariantToNumber(QVariant(text)))
      .value_or(0);
}

}  // namespace OrvikEventManager2::ManagerBoxRules
