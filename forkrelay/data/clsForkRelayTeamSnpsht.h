#pragma once

#include <QString>

namespace OrvikForkRelay2 {

// A team's state before its first recompute in a refresh.
struct clsForkRelayTeamSnpsht {
  QString ObjectID;
  QString ResultToString;
  int FinishedMemberCount = 0;
  int CompleteStageCount = 0;
  int CurrentStageFinishedMemberCount = 0;
  QString RankToString;
  int Status = 0;
  bool DisqualifyFlag = false;
};

}  // namespace OrvikForkRelay2
