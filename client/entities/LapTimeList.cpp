/*
 * Keeps the laps in a vector whose slot 0 is padding, so a leg number is its own index. Both text
 * methods read through Time, which applies the bounds check and the free-order rule first;
 * NoTimeText then picks the text for a marker value, and what it leaves over is treated as a
 * duration.
 */
#include "client/entities/LapTimeList.h"

#include <optional>

#include "common/basCommonFunctionTextForms.h"
#include "platform/Format.h"

namespace OrvikClient2 {

namespace {

// The text of a leg without a lap time; none for a leg with one.
std::optional<QString> NoTimeText(double lap, const QString& noLap, const QString& skipLap,
                                  const QString& disqLap) {
  // Exact comparison works because the markers are small whole numbers that a double holds
  // exactly.
  if (lap == LapTimeList::kNoLap) return noLap;
  if (lap == LapTimeList::kSkipLap) return skipLap;
  if (lap == LapTimeList::kDisqLap) return disqLap;
  return std::nullopt;
}

}  // namespace

void LapTimeList::Assign(const std::vector<double>& laps) {
  // Slot 0 is put back first, so laps[0] becomes leg 1 and an empty list leaves Count() at 0.
  laps_.assign(1, kNoLap);
  laps_.insert(laps_.end(), laps.begin(), laps.end());
}

void LapTimeList::Extend(int count) {
  // Only grows: with 3 legs, Extend(5) resizes to 6 slots and adds legs 4 and 5, while Extend(2)
  // keeps all three.
  if (count > Count()) laps_.resize(count + 1, kNoLap);
}

double LapTimeList::Stored(int legIndex) const {
  if (legIndex < 1 || legIndex > Count()) return kNoLap;
  return laps_[legIndex];
}

double LapTimeList::Time(int legIndex, bool freePoint) const {
  const double lap = Stored(legIndex);
  // A skipped leg (-1) turns into no lap here as well; only -2 passes through.
  if (freePoint) return lap == kDisqLap ? kDisqLap : kNoLap;
  return lap;
}

QString LapTimeList::ToString(int legIndex, bool freePoint, const QString& formatExpression,
                              const QString& noLap, const QString& skipLap,
                              const QString& disqLap) const {
  const double lap = Time(legIndex, freePoint);
  if (auto text = NoTimeText(lap, noLap, skipLap, disqLap)) return *text;
  if (formatExpression.isEmpty()) return Common::basCommonFunction::FormatLapTime(lap, false);
  return Platform::Format::Value(lap, formatExpression);
}

QString LapTimeList::TypeToString(int legIndex, bool freePoint, const QString& normalLap,
                                  const QString& noLap, const QString& skipLap,
                                  const QString& disqLap) const {
  return NoTimeText(Time(legIndex, freePoint), noLap, skipLap, disqLap).value_or(normalLap);
}

}  // namespace OrvikClient2
