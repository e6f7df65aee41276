#pragma once

#include <functional>

#include "forkrelay/data/ForkRelaySortedList.h"

namespace OrvikForkRelay2 {

class clsForkRelayTeamData;

// The teams of a class by one key read from each team, each team once under
// its identity; what the entry, result and stage lists share.
class ForkRelayTeamList {
 public:
  using KeyOf = std::function<double(const clsForkRelayTeamData*)>;

  int Count() const { return list_.Count(); }
  // 1-based; out of range raises an error.
  clsForkRelayTeamData* ForkRelayTeamData(int orderIndex) const { return list_.At(orderIndex); }
  bool Contains(const clsForkRelayTeamData* team) const;
  // A team listed already is refused with a duplicate-key error.
  void Add(clsForkRelayTeamData* team);
  void Remove(clsForkRelayTeamData* team);
  void Update(clsForkRelayTeamData* team);
  void Clear() { list_.Clear(); }

 protected:
  explicit ForkRelayTeamList(KeyOf keyOf) : keyOf_(std::move(keyOf)) {}
  // Places 1, 1, 3 by key in list order among the teams with a ranking
  // place, each given to `setRank`; the others go to `unranked`, count as
  // no position and part no tie. The last team of rank 1, or none.
  clsForkRelayTeamData* AssignRanks(const std::function<void(clsForkRelayTeamData*, int)>& setRank,
                                    const std::function<void(clsForkRelayTeamData*)>& unranked) const;

 private:
  KeyOf keyOf_;
  ForkRelaySortedList<clsForkRelayTeamData*> list_;
};

}  // namespace OrvikForkRelay2
