#pragma once

#include <QString>

#include "client/entities/RunnerSequence.h"

namespace OrvikClient2 {

class clsRelayTeamData;

// One entry of an elapsed-time list; the key is taken when the team is
// inserted and renewed only when the team is inserted again.
struct ElapseResultListSortStructure {
  clsRelayTeamData* RelayTeamData = nullptr;  // not owned
  double SortKey = 10.0;                      // elapsed time in days; 10.0 without one
};

// The teams of one relay class at one leg's finish (IntermediateIndex 0) or
// at one intermediate point of the leg, in order of their elapsed time there,
// with their elapsed ranks. The team that changes a list raises
// NeedRefreshRankFlag; the ranks follow at the relay data's refresh.
class clsElapseTimeList {
 public:
  clsElapseTimeList(int memberIndex, int intermediateIndex)
      : memberIndex_(memberIndex), intermediateIndex_(intermediateIndex) {}
  clsElapseTimeList(const clsElapseTimeList&) = delete;
  clsElapseTimeList& operator=(const clsElapseTimeList&) = delete;

  bool NeedRefreshRankFlag() const { return needRefreshRank_; }
  void setNeedRefreshRankFlag(bool flag) { needRefreshRank_ = flag; }
  // The team ranked first by the last rank computation; nullptr before any.
  clsRelayTeamData* FirstPlace() const { return firstPlace_; }
  // The leg of the list, and the position of its point in the class's point
  // table; 0 for the list at the leg's finish.
  int MemberIndex() const { return memberIndex_; }
  void setMemberIndex(int index) { memberIndex_ = index; }
  int IntermediateIndex() const { return intermediateIndex_; }
  void setIntermediateIndex(int index) { intermediateIndex_ = index; }

  int Count() const { return entries_.Count(); }
  // The team at a 1-based position; outside 1..Count() raises InvalidArgument.
  clsRelayTeamData* RelayTeamData(int orderIndex) const {
    return entries_.At(orderIndex).RelayTeamData;
  }
  const ElapseResultListSortStructure& Entry(int orderIndex) const {
    return entries_.At(orderIndex);
  }

  // Empties the list and starts its search afresh.
  void Init() { entries_ = Sequence(); }
  // A team already listed raises DuplicateKey; the list stays unchanged.
  void AddRelayTeam(clsRelayTeamData& team);
  // Takes the team out and clears its elapsed rank here. A team not listed
  // raises InvalidArgument; list and rank stay unchanged.
  void RemoveRelayTeam(clsRelayTeamData& team);
  void UpdateRelayTeam(clsRelayTeamData& team);
  // Stores each team's elapsed rank here (1, 2, 2, 4; 0 for a team without a
  // time here or without a place in the ranking as it stands now) and clears
  // NeedRefreshRankFlag.
  void RefreshRank();

 private:
  struct SortKeyBelow {
    bool operator()(const ElapseResultListSortStructure& a,
                    const ElapseResultListSortStructure& b) const {
      return a.SortKey < b.SortKey;
    }
  };
  using Sequence = RunnerSequence<ElapseResultListSortStructure, SortKeyBelow>;

  double ElapsedTime(const clsRelayTeamData& team) const;
  void SetRank(clsRelayTeamData& team, int rank) const;

  int memberIndex_;
  int intermediateIndex_;
  bool needRefreshRank_ = false;
  clsRelayTeamData* firstPlace_ = nullptr;
  Sequence entries_;
};

}  // namespace OrvikClient2
