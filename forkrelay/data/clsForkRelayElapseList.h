#pragma once

#include "forkrelay/data/ForkRelayTeamList.h"

namespace OrvikForkRelay2 {

// The teams that completed one stage, by their time after it; gives each
// ranked team its stage rank.
class clsForkRelayElapseList : public ForkRelayTeamList {
 public:
  explicit clsForkRelayElapseList(int stageIndex);
  int StageIndex() const { return stageIndex_; }
  clsForkRelayTeamData* FirstPlace() const { return firstPlace_; }
  // Teams without a ranking place lose their stage rank and part no tie.
  void RefreshRank();

 private:
  int stageIndex_;
  clsForkRelayTeamData* firstPlace_ = nullptr;
};

}  // namespace OrvikForkRelay2
