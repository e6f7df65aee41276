#pragma once

#include <cstdint>

#include "client/entities/RunnerSequence.h"

namespace OrvikClient2 {

class clsTeamData;

// The teams of one team class in ascending team-number order, each from its
// first status check on.
class clsTeamEntryList {
 public:
  int Count() const { return entries_.Count(); }
  // 1-based position; outside 1..Count() raises InvalidArgument.
  clsTeamData* TeamData(int OrderIndex) const { return entries_.At(OrderIndex).Team; }

  // A team already listed raises DuplicateKey.
  void Insert(clsTeamData& team);
  // A team not listed raises InvalidArgument.
  void Remove(const clsTeamData& team);
  void ReInsert(clsTeamData& team);

 private:
  struct Entry {
    clsTeamData* Team = nullptr;  // not owned
    int32_t TeamNumber = 0;
  };
  struct NumberBelow {
    bool operator()(const Entry& a, const Entry& b) const { return a.TeamNumber < b.TeamNumber; }
  };
  RunnerSequence<Entry, NumberBelow> entries_;
};

}  // namespace OrvikClient2
