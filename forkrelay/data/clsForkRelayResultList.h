#pragma once

#include "forkrelay/data/ForkRelayTeamList.h"

namespace OrvikForkRelay2 {

// The started teams of a class in result order; gives each its rank.
class clsForkRelayResultList : public ForkRelayTeamList {
 public:
  clsForkRelayResultList();
  // The rank-1 team of the last rank refresh (the last of a tie), or none.
  clsForkRelayTeamData* FirstPlace() const { return firstPlace_; }
  // Places 1, 1, 3 by key among the teams with a ranking place; -1 for a
  // team only not competing, -2 for every other team without a place.
  void RefreshRank();

 private:
  clsForkRelayTeamData* firstPlace_ = nullptr;
};

}  // namespace OrvikForkRelay2
