/*
 * Orders a class's teams by the key their last computation left and hands each its rank back.
 */
#include "forkrelay/data/clsForkRelayResultList.h"

#include "forkrelay/data/clsForkRelayTeamData.h"

namespace OrvikForkRelay2 {

clsForkRelayResultList::clsForkRelayResultList()
    : ForkRelayTeamList([](const clsForkRelayTeamData* team) { return team->ResultListSortKey(); }) {}

void clsForkRelayResultList::RefreshRank() {
  firstPlace_ = AssignRanks([](clsForkRelayTeamData* team, int rank) { team->setRank(rank); },
                            [](clsForkRelayTeamData* team) {
                              // Disqualification is tested first, so a team with both flags gets
                              // -2.
                              team->setRank(!team->DisqualifyFlag() && team->NotCompeteFlag() ? -1 : -2);
                            });
}

}  // namespace OrvikForkRelay2
