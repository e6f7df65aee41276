/*
 * Converts between what is typed in a lap box and the lap's value. Normalised, Value and Total all
 * pass the text through LapEntryText first, so "x" and "X" mean the same, then handle marks apart
 * from times, which LapTime reads. Difference works on a total its caller has already formed.
 */
#include "controls/setup/clsLapEntry.h"

#include "client/entities/LapTimeList.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Format.h"
#include "platform/TrimSpaces.h"

namespace OrvikClientCtrl2 {

namespace {

namespace gen = Common::CbasGeneral;

const QString kLapSkippedText = QStringLiteral("?");
const QString kLapDisqualifyingText = QStringLiteral("X");

QString LapEntryText(const QString& typed) {
  return gen::UpperCaseAscii(Platform::TrimSpaces(typed));
}

bool IsLapMark(const QString& text) {
  return text.isEmpty() || text == kLapSkippedText || text == kLapDisqualifyingText;
}

}  // namespace

std::optional<double> clsLapEntry::LapTime(const QString& text) {
  const QString normalised = gen::FormatTimeText(text, true, gen::kTimePatternHH);
  if (!gen::IsTimeText(normalised)) return std::nullopt;
  return gen::TextToTime(normalised, false, true, 0.0);
}

std::optional<QString> clsLapEntry::Normalised(const QString& typed) {
  const QString text = LapEntryText(typed);
  // An empty box comes back as an empty text, which differs from nullopt, the answer for a text
  // that is no lap.
  if (IsLapMark(text)) return text;
  const std::optional<double> time = LapTime(text);
  if (!time) return std::nullopt;
  return Common::basCommonFunction::FormatLapTime(*time, false).trimmed();
}

double clsLapEntry::Value(const QString& text) {
  const QString entry = LapEntryText(text);
  using OrvikClient2::LapTimeList;
  if (entry == kLapSkippedText) return LapTimeList::kSkipLap;
  if (entry == kLapDisqualifyingText) return LapTimeList::kDisqLap;
  if (entry.isEmpty()) return LapTimeList::kNoLap;
  return LapTime(entry).value_or(LapTimeList::kNoLap);
}

double clsLapEntry::Total(const QStringList& texts) {
  double total = 0.0;
  for (const QString& text : texts) {
    const QString entry = LapEntryText(text);
    // Adds parsed times and not the results of Value, so the special values for marks cannot enter
    // the sum.
    if (!IsLapMark(entry)) total += LapTime(entry).value_or(0.0);
  }
  return total;
}

QString clsLapEntry::Difference(double recordTime, double total) {
  const double difference = (recordTime < 0.0 ? 0.0 : recordTime) - total;
  // A shortfall under a second, such as rounding left by the sum, gets no sign. A result of 10:00
  // against laps of 10:30 gives "-0:00:30".
  if (difference <= -gen::kOneSecond)
    return QStringLiteral("-") + Platform::Format::Value(-difference, gen::kTimePatternH);
  return Platform::Format::Value(difference, gen::kTimePatternH);
}

}  // namespace OrvikClientCtrl2
