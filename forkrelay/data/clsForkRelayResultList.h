#pragma once

#include "forkrelay/data/ForkRelaySortedList.h"

namespace OrvikForkRelay2 {

class clsForkRelayTeamData;

// The started teams of a class in result order; gives each its rank.
class clsForkRelayResultList {
 public:
  int Count() const { return list_.Count(); }
  // 1-based; out of range raises an error.
  clsForkRelayTeamData* ForkRelayTeamData(int orderIndex) const { return list_.At(orderIndex); }
  // The rank-1 team of the last rank refresh (the last of a tie), or none.
  clsForkRelayTeamData* FirstPlace() const { return firstPlace_; }
  bool Contains(const clsForkRelayTeamData* team) const;
  void Add(clsForkRelayTeamData* team);
  void Remove(clsForkRelayTeamData* team);
  void Update(clsForkRelayTeamData* team);
  void Clear() { list_.Clear(); }
  // Every team again in its former order, so equal keys swap.
  void Resort();
  // Places 1, 1, 3 by key among the teams with a ranking place; -1 for a
  // team only not competing, -2 for every other team without a place.
  void RefreshRank();

 private:
  ForkRelaySortedList<clsForkRelayTeamData*> list_;
  clsForkRelayTeamData* firstPlace_ = nullptr;
};

}  // namespace OrvikForkRelay2
