#pragma once

#include "client/entities/RunnerSequence.h"
#include "client/score/OrvikTeamTypes.h"

namespace OrvikClient2 {

class clsTeamData;

// One entry of a team result list: the team and, in a category's list, the
// slot of the team's categories that holds the category (-1 in a class's).
struct TeamResultListSortStructure {
  clsTeamData* TeamData = nullptr;  // not owned
  int CategoryIndex = -1;
  TeamSortKeys SortKeys;            // as the team had them when it was inserted
};

// The started teams of a class or category in ascending order of their sort
// keys, with their places. A team whose keys change is taken out and put
// back by the step search, never by sorting the whole list.
class clsTeamResultList {
 public:
  // The team ranked first by the last ranking; the last of several sharing
  // place 1; nullptr before any.
  clsTeamData* FirstPlace() const { return firstPlace_; }
  int Count() const { return entries_.Count(); }
  // 1-based positions; outside 1..Count() raises InvalidArgument.
  clsTeamData* TeamData(int aOrderIndex) const { return entries_.At(aOrderIndex).TeamData; }
  int CategoryIndex(int aOrderIndex) const { return entries_.At(aOrderIndex).CategoryIndex; }

  // A team already listed raises DuplicateKey; among equal keys the teams
  // stand in the order of their identities.
  void Insert(clsTeamData& team, int categoryIndex);
  // A team not listed raises InvalidArgument.
  void Remove(const clsTeamData& team);
  void ReInsert(clsTeamData& team, int categoryIndex);
  // Inserts every entry again, in its present order, under its team's keys.
  void Resort();
  // Places for the teams that take one (1, 2, 2, 4); the others get -1 when
  // not competing and not disqualified, else -2.
  void SetRanks();

 private:
  struct KeysBelow {
    bool operator()(const TeamResultListSortStructure& a,
                    const TeamResultListSortStructure& b) const {
      return a.SortKeys.Compare(b.SortKeys) < 0;
    }
  };
  RunnerSequence<TeamResultListSortStructure, KeysBelow> entries_;
  clsTeamData* firstPlace_ = nullptr;
};

}  // namespace OrvikClient2
