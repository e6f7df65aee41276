#pragma once

#include <QStringList>
#include <memory>

#include "client/data/clsMainData.h"
#include "client/score/TeamTables.h"

namespace OrvikClient2 {
class clsTeamSystem;
}

// The readers of the two team tables, "TeamClass.dat" (team classes with
// their ranking type and restrictions) and "Team.dat" (teams with their
// members and categories). They fill fresh tables and note one problem per
// bad row; nothing is computed until the team system's first refresh.
namespace OrvikClient2::basTeamTable {

// Member, category and restriction numbers beyond this name no slot.
inline constexpr int kMaxSlotNumber = 99;

void LoadTeamClassTable(const QStringList& lines, const clsTeamSystem* teamSystem,
                        TeamTables& tables);
void LoadTeamTable(const QStringList& lines, const clsMainData::RunnerTable& runners,
                   clsTeamSystem* teamSystem, TeamTables& tables);

}  // namespace OrvikClient2::basTeamTable
