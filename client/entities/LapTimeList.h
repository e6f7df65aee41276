#pragma once

#include <QString>
#include <vector>

namespace OrvikClient2 {

// One lap per leg, legs 1..Count(): leg i ends at control i, the last leg at
// the finish. A lap above 0 is the leg's duration in days; 0 no lap; -1 a
// skipped leg; -2 a control not punched or no finish. A free-order course
// shows no lap times, only the legs whose control is missing.
class LapTimeList {
 public:
  static constexpr double kNoLap = 0.0;
  static constexpr double kSkipLap = -1.0;
  static constexpr double kDisqLap = -2.0;

  int Count() const { return static_cast<int>(laps_.size()) - 1; }
  // Count() legs, all without a lap.
  void Reset(int count) { laps_.assign(count + 1, kNoLap); }
  // Legs 1..laps.size() from the given laps.
  void Assign(const std::vector<double>& laps);
  // Adds legs without a lap up to `count`.
  void Extend(int count);
  void Set(int legIndex, double lap) { laps_[legIndex] = lap; }

  // 0 outside 1..Count().
  double Time(int legIndex, bool freePoint) const;
  // The lap as h:nn:ss, nn:ss or n:ss right-aligned in 7 columns (or through
  // `formatExpression`), or the text of a leg without a lap time.
  QString ToString(int legIndex, bool freePoint, const QString& formatExpression,
                   const QString& noLap, const QString& skipLap, const QString& disqLap) const;
  // Which kind of lap the leg has, as one of the four texts.
  QString TypeToString(int legIndex, bool freePoint, const QString& normalLap,
                       const QString& noLap, const QString& skipLap,
                       const QString& disqLap) const;

 private:
  double Stored(int legIndex) const;

  std::vector<double> laps_{kNoLap};  // index 0 unused
};

}  // namespace OrvikClient2
