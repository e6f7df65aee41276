#include "forkrelay/data/clsForkRelayElapseList.h"

#include "forkrelay/data/clsForkRelayTeamData.h"

namespace OrvikForkRelay2 {

clsForkRelayElapseList::clsForkRelayElapseList(int stageIndex)
    : ForkRelayTeamList([stageIndex](const clsForkRelayTeamData* team) {
        return team->ElapseListSortKey(stageIndex);
      }),
      stageIndex_(stageIndex) {}

void clsForkRelayElapseList::RefreshRank() {
  firstPlace_ = AssignRanks(
      [this](clsForkRelayTeamData* team, int rank) { team->setElapseRank(stageIndex_, rank); },
      [](clsForkRelayTeamData*) {});
}

}  // namespace OrvikForkRelay2
