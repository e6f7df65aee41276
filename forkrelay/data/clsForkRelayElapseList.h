#pragma once

#include "forkrelay/data/ForkRelaySortedList.h"

namespace OrvikForkRelay2 {

class clsForkRelayTeamData;

// The teams that completed one stage, by their time after it; gives each
// ranked team its stage rank.
class clsForkRelayElapseList {
 public:
  explicit clsForkRelayElapseList(int stageIndex) : stageIndex_(stageIndex) {}
  int StageIndex() const { return stageIndex_; }
  int Count() const { return list_.Count(); }
  clsForkRelayTeamData* ForkRelayTeamData(int orderIndex) const { return list_.At(orderIndex); }
  clsForkRelayTeamData* FirstPlace() const { return firstPlace_; }
  bool Contains(const clsForkRelayTeamData* team) const;
  void Add(clsForkRelayTeamData* team);
  void Remove(clsForkRelayTeamData* team);
  void Update(clsForkRelayTeamData* team);
  void Clear() { list_.Clear(); }
  // Teams without a ranking place keep their stage rank and part no tie.
  void RefreshRank();

 private:
  int stageIndex_;
  ForkRelaySortedList<clsForkRelayTeamData*> list_;
  clsForkRelayTeamData* firstPlace_ = nullptr;
};

}  // namespace OrvikForkRelay2
