/*
 * Supplies the base list with the team number, converted to double, as its key.
 */
#include "forkrelay/data/clsForkRelayEntryList.h"

#include "forkrelay/data/clsForkRelayTeamData.h"

namespace OrvikForkRelay2 {

clsForkRelayEntryList::clsForkRelayEntryList()
    : ForkRelayTeamList([](const clsForkRelayTeamData* team) { return double(team->TeamNumber()); }) {}

}  // namespace OrvikForkRelay2
