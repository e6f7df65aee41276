/*
 * Keeps teams ordered by the number copied at insertion; UpdateRelayTeam removes and adds again,
 * so ObjectId must still match the listed key.
 */
#include "client/entities/clsRelayEntryList.h"

#include "client/entities/clsRelayTeamData.h"

namespace OrvikClient2 {

void clsRelayEntryList::AddRelayTeam(clsRelayTeamData& team) {
  entries_.Add(Entry{&team, team.TeamNumber()}, team.ObjectId());
}

void clsRelayEntryList::RemoveRelayTeam(const clsRelayTeamData& team) {
  entries_.Remove(team.ObjectId());
}

void clsRelayEntryList::UpdateRelayTeam(clsRelayTeamData& team) {
  RemoveRelayTeam(team);
  AddRelayTeam(team);
}

}  // namespace OrvikClient2
