#include "forkrelay/data/clsForkRelayResultList.h"

#include "forkrelay/data/clsForkRelayTeamData.h"

namespace OrvikForkRelay2 {

void clsForkRelayResultList::Add(clsForkRelayTeamData* team) {
  list_.Insert(team, team->ObjectID(),
               [](const clsForkRelayTeamData* listed) { return listed->ResultListSortKey(); });
}

void clsForkRelayResultList::Remove(clsForkRelayTeamData* team) {
  list_.Erase(team->ObjectID(), [team](const clsForkRelayTeamData* listed) { return listed == team; });
}

void clsForkRelayResultList::Update(clsForkRelayTeamData* team) {
  Remove(team);
  Add(team);
}

void clsForkRelayResultList::Resort() {
  const std::vector<clsForkRelayTeamData*> former = list_.Entries();
  list_.Clear();
  for (clsForkRelayTeamData* team : former) Add(team);
}

void clsForkRelayResultList::RefreshRank() {
  firstPlace_ = nullptr;
  int position = 0;
  double previousKey = 0.0;
  int previousRank = 0;
  for (clsForkRelayTeamData* team : list_.Entries()) {
    if (!team->RankingPlaceFlag()) {
      team->setRank(!team->DisqualifyFlag() && team->NotCompeteFlag() ? -1 : -2);
      continue;
    }
    ++position;
    const double key = team->ResultListSortKey();
    const int rank = position > 1 && key == previousKey ? previousRank : position;
    team->setRank(rank);
    previousRank = rank;
    previousKey = key;
    if (rank == 1) firstPlace_ = team;
  }
}

bool clsForkRelayResultList::Contains(const clsForkRelayTeamData* team) const {
  return list_.Contains(team->ObjectID());
}

}  // namespace OrvikForkRelay2
