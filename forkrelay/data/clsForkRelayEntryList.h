#pragma once

#include "forkrelay/data/ForkRelayTeamList.h"

namespace OrvikForkRelay2 {

// The teams of a class in team-number order; every computed team stands in it.
class clsForkRelayEntryList : public ForkRelayTeamList {
 public:
  clsForkRelayEntryList();
};

}  // namespace OrvikForkRelay2
