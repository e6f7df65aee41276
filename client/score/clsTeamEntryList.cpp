/*
 * Keys each team by its object id and sorts it by a copy of its number taken at insertion.
 */
#include "client/score/clsTeamEntryList.h"

#include "client/score/clsTeamData.h"

namespace OrvikClient2 {

void clsTeamEntryList::Insert(clsTeamData& team) {
  entries_.Add(Entry{&team, team.TeamNumber()}, team.ObjectId());
}

void clsTeamEntryList::Remove(const clsTeamData& team) {
  entries_.Remove(team.ObjectId());
}

void clsTeamEntryList::ReInsert(clsTeamData& team) {
  Remove(team);
  Insert(team);
}

}  // namespace OrvikClient2
