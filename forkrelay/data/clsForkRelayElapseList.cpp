#include "forkrelay/data/clsForkRelayElapseList.h"

#include "forkrelay/data/clsForkRelayTeamData.h"

namespace OrvikForkRelay2 {

void clsForkRelayElapseList::Add(clsForkRelayTeamData* team) {
  list_.Insert(team, team->ObjectID(), [this](const clsForkRelayTeamData* listed) {
    return listed->ElapseListSortKey(stageIndex_);
  });
}

void clsForkRelayElapseList::Remove(clsForkRelayTeamData* team) {
  list_.Erase(team->ObjectID(), [team](const clsForkRelayTeamData* listed) { return listed == team; });
}

void clsForkRelayElapseList::Update(clsForkRelayTeamData* team) {
  Remove(team);
  Add(team);
}

void clsForkRelayElapseList::RefreshRank() {
  firstPlace_ = nullptr;
  int position = 0;
  double previousKey = 0.0;
  int previousRank = 0;
  for (clsForkRelayTeamData* team : list_.Entries()) {
    if (!team->RankingPlaceFlag()) continue;
    ++position;
    const double key = team->ElapseListSortKey(stageIndex_);
    const int rank = position > 1 && key == previousKey ? previousRank : position;
    team->setElapseRank(stageIndex_, rank);
    previousRank = rank;
    previousKey = key;
    if (rank == 1) firstPlace_ = team;
  }
}

bool clsForkRelayElapseList::Contains(const clsForkRelayTeamData* team) const {
  return list_.Contains(team->ObjectID());
}

}  // namespace OrvikForkRelay2
