#pragma once

#include <QString>

namespace OrvikForkRelay2 {

// One data event of a refresh: 0 a runner finished, 1 a team's result text
// changed, 2 its rank text, 3 it completed further stages, 4 it completed its
// last stage, 5 it became disqualified.
struct clsForkRelayDataEvntItm {
  static constexpr int kRunnerFinished = 0;
  static constexpr int kResultChanged = 1;
  static constexpr int kRankChanged = 2;
  static constexpr int kStageCompleted = 3;
  static constexpr int kLastStageCompleted = 4;
  static constexpr int kTeamDisqualified = 5;

  int EventType = kRunnerFinished;
  QString ObjectID;
  QString BeforeValue;
  int StageIndex = 0;
};

}  // namespace OrvikForkRelay2
