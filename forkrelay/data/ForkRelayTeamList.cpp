/*
 * Keeps the teams of a class in key order and hands out places along that order. AssignRanks walks
 * the order as it stands, so a team whose key has changed must go through Update before the
 * ranking.
 */
#include "forkrelay/data/ForkRelayTeamList.h"

#include "forkrelay/data/clsForkRelayTeamData.h"

namespace OrvikForkRelay2 {

bool ForkRelayTeamList::Contains(const clsForkRelayTeamData* team) const {
  return list_.Contains(team->ObjectID());
}

void ForkRelayTeamList::Add(clsForkRelayTeamData* team) {
  list_.Insert(team, team->ObjectID(), keyOf_,
               [](const clsForkRelayTeamData* listed) { return listed->ObjectID(); });
}

void ForkRelayTeamList::Remove(clsForkRelayTeamData* team) {
  list_.Erase(team->ObjectID(), [team](const clsForkRelayTeamData* listed) { return listed == team; });
}

void ForkRelayTeamList::Update(clsForkRelayTeamData* team) {
  // Remove comes first because Add refuses a team that is still listed.
  Remove(team);
  Add(team);
}

clsForkRelayTeamData* ForkRelayTeamList::AssignRanks(
    const std::function<void(clsForkRelayTeamData*, int)>& setRank,
    const std::function<void(clsForkRelayTeamData*)>& unranked) const {
  clsForkRelayTeamData* firstPlace = nullptr;
  int position = 0;
  double previousKey = 0.0;
  int previousRank = 0;
  for (clsForkRelayTeamData* team : list_.Entries()) {
    if (!team->RankingPlaceFlag()) {
      unranked(team);
      continue;
    }
    ++position;
    const double key = keyOf_(team);
    // Keys 50, 50, 61 give ranks 1, 1, 3. The position test keeps a first team with key 0 from
    // matching the initial previousKey and taking rank 0.
    const int rank = position > 1 && key == previousKey ? previousRank : position;
    setRank(team, rank);
    previousRank = rank;
    previousKey = key;
    if (rank == 1) firstPlace = team;
  }
  return firstPlace;
}

}  // namespace OrvikForkRelay2
