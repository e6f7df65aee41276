#include "forkrelay/data/clsForkRelayEntryList.h"

#include "forkrelay/data/clsForkRelayTeamData.h"

namespace OrvikForkRelay2 {

void clsForkRelayEntryList::Add(clsForkRelayTeamData* team) {
  list_.Insert(team, team->ObjectID(),
               [](const clsForkRelayTeamData* listed) { return double(listed->TeamNumber()); });
}

void clsForkRelayEntryList::Remove(clsForkRelayTeamData* team) {
  list_.Erase(team->ObjectID(), [team](const clsForkRelayTeamData* listed) { return listed == team; });
}

void clsForkRelayEntryList::Update(clsForkRelayTeamData* team) {
  Remove(team);
  Add(team);
}

bool clsForkRelayEntryList::Contains(const clsForkRelayTeamData* team) const {
  return list_.Contains(team->ObjectID());
}

}  // namespace OrvikForkRelay2
