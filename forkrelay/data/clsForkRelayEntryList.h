#pragma once

#include "forkrelay/data/ForkRelaySortedList.h"

namespace OrvikForkRelay2 {

class clsForkRelayTeamData;

// The teams of a class in team-number order; every computed team stands in it.
class clsForkRelayEntryList {
 public:
  int Count() const { return list_.Count(); }
  // 1-based; out of range raises an error.
  clsForkRelayTeamData* ForkRelayTeamData(int orderIndex) const { return list_.At(orderIndex); }
  bool Contains(const clsForkRelayTeamData* team) const;
  void Add(clsForkRelayTeamData* team);
  void Remove(clsForkRelayTeamData* team);
  void Update(clsForkRelayTeamData* team);
  void Clear() { list_.Clear(); }

 private:
  ForkRelaySortedList<clsForkRelayTeamData*> list_;
};

}  // namespace OrvikForkRelay2
