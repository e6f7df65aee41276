#pragma once

#include <QString>

namespace OrvikClient2 {

class clsScoreRunnerData;

// One leg of one score runner: between two consecutive controls of the
// runner's checks, or the start and the first, or the last and the finish.
// The legs the "each-score-leg" loop hands out carry only their id.
class clsScoreLegData {
 public:
  // The controls at the leg's ends joined by "-" ("S" the start, "F" the
  // finish): S-31, 31-45, 45-F.
  QString LegInfo;
  clsScoreRunnerData* ScoreRunnerData = nullptr;  // not owned
  // Days.
  double LegTime = 0.0;
  bool DirectLeg = false;
};

}  // namespace OrvikClient2
