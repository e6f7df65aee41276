#pragma once

#include <QString>
#include <cstdint>

#include "client/entities/RunnerSequence.h"

namespace OrvikClient2 {

class clsRelayTeamData;

// The teams of one relay class in ascending team-number order, each from its
// first status check on. The number is taken when the team is inserted.
class clsRelayEntryList {
 public:
  int Count() const { return entries_.Count(); }
  // The team at a 1-based position; outside 1..Count() raises InvalidArgument.
  clsRelayTeamData* RelayTeamData(int orderIndex) const { return entries_.At(orderIndex).Team; }

  // Empties the list and starts its search afresh.
  void Init() { entries_ = Sequence(); }
  // A team already listed raises DuplicateKey; the list stays unchanged.
  void AddRelayTeam(clsRelayTeamData& team);
  // A team not listed raises InvalidArgument; the list stays unchanged.
  void RemoveRelayTeam(const clsRelayTeamData& team);
  void UpdateRelayTeam(clsRelayTeamData& team);

 private:
  struct Entry {
    clsRelayTeamData* Team = nullptr;  // not owned
    int32_t TeamNumber = 0;
  };
  struct NumberBelow {
    bool operator()(const Entry& a, const Entry& b) const { return a.TeamNumber < b.TeamNumber; }
  };
  using Sequence = RunnerSequence<Entry, NumberBelow>;

  Sequence entries_;
};

}  // namespace OrvikClient2
