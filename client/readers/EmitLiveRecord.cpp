/*
 * Splits one comma-separated punch record into numbers and checks each against its range before
 * the caller's result is touched. Read collects the values in locals and writes them out together
 * at the end, so a rejected record leaves `result` as it was.
 */
#include "client/readers/EmitLiveRecord.h"

#include <QStringList>
#include <cmath>

#include "common/CbasGeneralTime.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikClient2 {

namespace {

// The whole number at the start of the field, a half to the even neighbour;
// empty when it lies outside `low` to `high`.
std::optional<int32_t> LeadingWholeNumber(const QString& field, int32_t low, int32_t high) {
  const std::optional<int32_t> value =
      Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(field));
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

}  // namespace

EmitLiveRecord::Reading EmitLiveRecord::Read(const QString& record, bool overnight, bool useMsec,
                                             EmitLiveRecord& result) {
  const QStringList fields = record.split(QLatin1Char(','));
  if (fields.size() < 2) return Reading::TooFewFields;
  if (fields.size() > 4) return Reading::Rejected;

  // The fallback of -1.0 fails the `time < 0.0` test below, so text that gives no time is rejected
  // along with a negative one.
  constexpr double kUnreadable = -1.0;
  const double time =
      Common::CbasGeneral::TextToTime(fields[0].trimmed(), false, false, kUnreadable);
  if (!std::isfinite(time) || time < 0.0 || time >= kMaxDays) return Reading::Rejected;

  const std::optional<int32_t> card = LeadingWholeNumber(fields[1], 1, kMaxCardNumber);
  if (!card) return Reading::Rejected;

  int32_t msec = 0;
  // Without `useMsec` the third field is not even parsed, so a bad value there does not reject the
  // record.
  if (useMsec && fields.size() >= 3) {
    const std::optional<int32_t> read = LeadingWholeNumber(fields[2], 0, 999);
    if (!read) return Reading::Rejected;
    msec = *read;
  }
  int32_t code = 0;
  if (fields.size() >= 4) {
    const std::optional<int32_t> read = LeadingWholeNumber(fields[3], 0, kMaxControlCode);
    if (!read) return Reading::Rejected;
    code = *read;
  }

  // A time of 1.25 days stays 1.25 overnight and becomes 0.25 otherwise.
  result.CheckTime = overnight ? time : time - std::floor(time);
  result.CardNumber = *card;
  result.CheckMsec = msec;
  result.ControlCode = code;
  return Reading::Read;
}

}  // namespace OrvikClient2
