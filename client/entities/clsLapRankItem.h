#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace OrvikClient2 {

class clsLapData;

// One competitor's lap ranks: per leg, the rank of its lap among the class
// or course, the rank of its running total at the end of the leg, and that
// running total. Legs 1..LegCount; a rank of 0 means not ranked, a running
// total of 0 none.
class clsLapRankItem {
 public:
  // Tables for legs 0..legCount.
  clsLapRankItem(std::shared_ptr<const clsLapData> lapData, int legCount);

  // A leg outside 0..legCount raises SubscriptOutOfRange.
  int32_t LapRank(int legIndex) const;
  // Empty below rank 1.
  QString LapRankToString(int legIndex) const;
  int32_t ElapseRank(int legIndex) const;
  QString ElapseRankToString(int legIndex) const;
  double LapTime(int legIndex) const;
  double ElapseTime(int legIndex) const;
  QString LapTimeToString(int legIndex, const QString& formatExpression = QString(),
                          const QString& noLap = QString(),
                          const QString& skipLap = QStringLiteral("-"),
                          const QString& disqLap = QStringLiteral("X")) const;
  // `noElapse` on a free-order course, beyond the laps and without a total.
  QString ElapseTimeToString(int legIndex,
                             const QString& formatExpression = QStringLiteral("h\\:nn\\:ss"),
                             const QString& noElapse = QString()) const;
  const clsLapData* LapData() const { return lapData_.get(); }

  // Set by the lap rank computation.
  void SetLapRank(int legIndex, int32_t rank);
  void SetElapseRank(int legIndex, int32_t rank);
  void SetElapseTime(int legIndex, double time);

 private:
  void CheckLeg(int legIndex) const;

  std::shared_ptr<const clsLapData> lapData_;
  std::vector<int32_t> lapRanks_;
  std::vector<int32_t> elapseRanks_;
  std::vector<double> elapseTimes_;
};

}  // namespace OrvikClient2
