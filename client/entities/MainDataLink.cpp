/*
 * Default bodies that pass a status check on: a runner's to basRunnerStatus along with this link,
 * a team's to the team itself.
 */
#include "client/entities/MainDataLink.h"

#include "client/entities/basRunnerStatusFiling.h"
#include "client/entities/clsRelayTeamData.h"

namespace OrvikClient2 {

void MainDataLink::CheckRunnerStatus(clsRunnerData& runner, bool remove) {
  basRunnerStatus::CheckStatus(runner, *this, remove);
}

void MainDataLink::CheckRelayTeamStatus(clsRelayTeamData& team) {
  team.CheckStatus();
}

}  // namespace OrvikClient2
