#pragma once

#include <array>
#include <memory>

#include "lapanalysis/analysis/AnalysisLegIndex.h"
#include "lapanalysis/analysis/clsPercentValue.h"

namespace Telvane2 {

class clsAnalyzedRunnerData;

// The per-leg reference of one analysis: the six fastest laps of each leg,
// the mean of the best three, their total and each leg's share of it, and
// the legs' difficulty.
class clsAnalyzedGeneralData {
 public:
  static constexpr int kUpperPositions = 6;

  // Legs 1 to controlCount + 1 take part in the averages.
  explicit clsAnalyzedGeneralData(int controlCount = 0) : controlCount_(controlCount) {}

  // Null for leg 0.
  clsPercentValue* LegDifficulty(int legIndex);
  bool IsUpperLapExists(int legIndex, int rankIndex) const { return UpperLapObject(legIndex, rankIndex) != nullptr; }
  double UpperLapAverage(int legIndex) const { return legs_[At(legIndex)].upperAverage; }
  float LegLength(int legIndex) const { return legs_[At(legIndex)].legLength; }
  double UpperLapTotal() const { return upperLapTotal_; }
  const std::shared_ptr<clsAnalyzedRunnerData>& UpperLapObject(int legIndex, int rankIndex) const;

  void SetUpperLapObject(int legIndex, int rankIndex, const std::shared_ptr<clsAnalyzedRunnerData>& record);
  void CalcUpperLapAverage();

 private:
  struct Leg {
    std::array<std::shared_ptr<clsAnalyzedRunnerData>, kUpperPositions + 1> upper;
    double upperAverage = 0.0;
    float legLength = 0.0f;
    clsPercentValue difficulty;
  };
  static size_t At(int index) { return static_cast<size_t>(CheckedAnalysisIndex(index)); }

  int controlCount_;
  std::array<Leg, kAnalysisMaxLeg + 1> legs_{};
  double upperLapTotal_ = 0.0;
};

}  // namespace Telvane2
