/*
 * Stores a runner's legs in fixed slots and brings the result text to one form. Reads and writes
 * of legs share one range check and both stretch the leg count, which is why Lap is not const.
 * LapToString goes through Lap and therefore stretches it too.
 */
#include "lapanalysis/model/clsLapData.h"

#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "lapanalysis/common/CbasGeneralTelvane.h"
#include "lapanalysis/common/basTelvaneCommonFormat.h"
#include "lapanalysis/model/TelvaneConstants.h"
#include "platform/RuntimeError.h"

namespace Telvane2 {

int clsLapData::CheckedIndex(int index) const {
  if (index < 0 || index > kMaxLegIndex)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("Subscript out of range"));
  return index;
}

double clsLapData::Lap(int index) {
  // The check comes before the count changes, so a rejected index leaves the record as it was.
  CheckedIndex(index);
  if (index > legCount_) legCount_ = index;
  return legs_[static_cast<size_t>(index)];
}

void clsLapData::SetLap(int index, double value) {
  CheckedIndex(index);
  if (index > legCount_) legCount_ = index;
  legs_[static_cast<size_t>(index)] = value;
}

QString clsLapData::LapToString(int index, const QString& formatExpression, bool compact,
                                const QString& noDataValue, const QString& skipValue,
                                const QString& disqValue) {
  return basTelvaneCommon::FormatTimeValue(Lap(index), formatExpression, compact, noDataValue,
                                           skipValue, disqValue);
}

void clsLapData::SetResult(const QString& value) {
  namespace gen = Common::CbasGeneral;
  const QString stored = gen::FormatTimeText(
      gen::ToHalfWidth(value.toUpper(), true, true, true, true, false, false), true,
      gen::kTimePatternHH);
  result_ = stored;
  const double time = gen::TextToTimeWithFraction(stored, -1.0);
  // The fallback -1.0 marks text that is no time, so a status word stays as stored above.
  if (time == -1.0) return;
  if (time <= 0.0) {
    result_ = QStringLiteral("DISQ");
    return;
  }
  // The fraction is judged by the typed text: "1:02:03.4" keeps one decimal, "1:02:03" gets none.
  result_ = CbasGeneral::FormatTimeWithFraction(time, QStringLiteral("h\\:nn\\:ss"),
                                                stored.contains(QLatin1Char('.')) ? 1 : 0);
}

}  // namespace Telvane2
