#pragma once

#include <QString>

#include "client/entities/RunnerSequence.h"

namespace OrvikClient2 {

class clsRelayTeamData;

// The event's settings a relay ranking depends on: the millisecond order,
// whether milliseconds count in ranks, whether restarted teams rank lower.
struct RelayRankingOptions {
  int MilliSecOrder = 0;
  bool UseMsecForRank = false;
  bool RankRestartTeamLower = false;
  bool operator==(const RelayRankingOptions&) const = default;
};

// One entry of a relay result list; the key is taken when the team is inserted.
struct RelayResultListSortStructure {
  clsRelayTeamData* RelayTeamData = nullptr;  // not owned
  double SortKey = 0.0;
};

// The started teams of one relay class in ranking order, with their ranks.
// The key puts teams with more legs finished first, then the team further
// along its running leg, then the shorter total; teams restarted on a later
// leg after all others when the event ranks them lower; open results after
// them and disqualified teams last. Ranks follow at the relay data's refresh.
class clsRelayResultList {
 public:
  // The team ranked first by the last rank computation; the last of several
  // sharing rank 1; nullptr before any.
  clsRelayTeamData* FirstPlace() const { return firstPlace_; }
  int Count() const { return entries_.Count(); }
  // The team at a 1-based position; outside 1..Count() raises InvalidArgument.
  clsRelayTeamData* RelayTeamData(int orderIndex) const {
    return entries_.At(orderIndex).RelayTeamData;
  }
  const RelayResultListSortStructure& Entry(int orderIndex) const {
    return entries_.At(orderIndex);
  }

  // Empties the list and starts its search afresh.
  void Init() { entries_ = Sequence(); }
  // A team already listed raises DuplicateKey; the list stays unchanged.
  void AddRelayTeam(clsRelayTeamData& team);
  // A team not listed raises InvalidArgument; the list stays unchanged.
  void RemoveRelayTeam(const clsRelayTeamData& team);
  void UpdateRelayTeam(clsRelayTeamData& team);

  // A change of the options re-sorts the list.
  void SetRankingOption(const RelayRankingOptions& options);
  // Inserts every team again, in its present order, under a key computed afresh.
  void Resort();
  // Rank of each team: its place for a ranked team (1, 2, 2, 4); -1 for a
  // team not competing and -2 for any other that takes no place.
  void RefreshRank();

 private:
  struct SortKeyBelow {
    bool operator()(const RelayResultListSortStructure& a,
                    const RelayResultListSortStructure& b) const {
      return a.SortKey < b.SortKey;
    }
  };
  using Sequence = RunnerSequence<RelayResultListSortStructure, SortKeyBelow>;

  double SortKey(const clsRelayTeamData& team) const;

  Sequence entries_;
  RelayRankingOptions options_;
  clsRelayTeamData* firstPlace_ = nullptr;
};

}  // namespace OrvikClient2
