/*
 * Holds the reference times that runners are measured against, with leg indices checked against 0
 * to 51 and ranks against 0 to 6. The upper laps must be set before CalcUpperLapAverage, which
 * derives the averages, their total and the leg shares from them.
 */
#include "lapanalysis/analysis/clsAnalyzedGeneralData.h"

#include "lapanalysis/analysis/clsAnalyzedRunnerData.h"

namespace Telvane2 {

clsPercentValue* clsAnalyzedGeneralData::LegDifficulty(int legIndex) {
  Leg& leg = legs_[At(legIndex)];
  return legIndex == 0 ? nullptr : &leg.difficulty;
}

const std::shared_ptr<clsAnalyzedRunnerData>& clsAnalyzedGeneralData::UpperLapObject(int legIndex,
                                                                                  int rankIndex) const {
  const Leg& leg = legs_[At(legIndex)];
  return leg.upper[static_cast<size_t>(CheckedAnalysisIndex(rankIndex, kUpperPositions))];
}

void clsAnalyzedGeneralData::SetUpperLapObject(int legIndex, int rankIndex,
                                               const std::shared_ptr<clsAnalyzedRunnerData>& record) {
  Leg& leg = legs_[At(legIndex)];
  leg.upper[static_cast<size_t>(CheckedAnalysisIndex(rankIndex, kUpperPositions))] = record;
}

void clsAnalyzedGeneralData::CalcUpperLapAverage() {
  const int legCount = controlCount_ + 1;
  upperLapTotal_ = 0.0;
  for (int i = 1; i <= legCount; ++i) {
    Leg& leg = legs_[At(i)];
    double sum = 0.0;
    int taken = 0;
    // Stops at the first empty position, so a leg with two laps of 100 and 110 gets 105.
    for (int p = 1; p <= 3 && leg.upper[static_cast<size_t>(p)]; ++p, ++taken)
      sum += leg.upper[static_cast<size_t>(p)]->LapTime(i);
    leg.upperAverage = taken == 0 ? 0.0 : sum / taken;
    upperLapTotal_ += leg.upperAverage;
  }
  // A second pass, since a share needs the finished total. When the total is zero the legs count
  // equally, such as 0.25 each for four legs.
  for (int i = 1; i <= legCount; ++i) {
    Leg& leg = legs_[At(i)];
    leg.legLength = upperLapTotal_ != 0.0 ? static_cast<float>(leg.upperAverage / upperLapTotal_)
                                          : 1.0f / static_cast<float>(legCount);
  }
}

}  // namespace Telvane2
