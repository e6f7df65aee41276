#include "forkrelay/data/clsForkRelayElapseList.h"

#include "forkrelay/data/clsForkRelayTeamData.h"

namespace OrvikForkRelay2 {

clsForkRelayElapseList::clsForkRelayElapseList(int stageIndex)
    : ForkRelayTeamList([stageIndex](const clsForkRelayTeamData* team) {
        return team->ElapseListSortKey(stageIndex);
      }),
      stageIndex_(stageIndex) {}

void clsForkRelayElapseList::RefreshRank() {
  // A team that lost its place (disqualified in a later stage) shows no rank
  // here, as it would on a viewer that never saw it placed.
  firstPlace_ = AssignRanks(
      [this](clsForkRelayTeamData* team, int rank) { team->setElapseRank(stageIndex_, rank); },
      [this](clsForkRelayTeamData* team) { team->setElapseRank(stageIndex_, 0); });
}

}  // namespace OrvikForkRelay2
