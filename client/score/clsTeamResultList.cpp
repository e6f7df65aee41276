/*
 * Keeps the teams of one list ordered by sort keys copied at insertion and hands each team its
 * place. Because the copied keys don't follow the team, changed results need ReInsert or Resort
 * first; ranking only walks the order it finds.
 */
#include "client/score/clsTeamResultList.h"

#include <QList>

#include "client/score/clsTeamData.h"

namespace OrvikClient2 {

void clsTeamResultList::Insert(clsTeamData& team, int categoryIndex) {
  entries_.Add(TeamResultListSortStructure{&team, categoryIndex, team.SortKeys()},
               team.ObjectId());
}

void clsTeamResultList::Remove(const clsTeamData& team) {
  entries_.Remove(team.ObjectId());
}

void clsTeamResultList::ReInsert(clsTeamData& team, int categoryIndex) {
  Remove(team);
  Insert(team, categoryIndex);
}

void clsTeamResultList::Resort() {
  if (entries_.Count() == 0) return;
  // The entries are copied out first, as Insert fills the same sequence again with fresh keys.
  QList<TeamResultListSortStructure> old;
  for (int position = 1; position <= entries_.Count(); ++position) old << entries_.At(position);
  entries_.Clear();
  for (const auto& entry : old) Insert(*entry.TeamData, entry.CategoryIndex);
}

void clsTeamResultList::SetRanks() {
  firstPlace_ = nullptr;
  const clsTeamData* previous = nullptr;
  int ranked = 0;
  int place = 0;
  for (int position = 1; position <= entries_.Count(); ++position) {
    const TeamResultListSortStructure& entry = entries_.At(position);
    clsTeamData& team = *entry.TeamData;
    if (!team.RankingPlaceFlag()) {
      team.SetRank(entry.CategoryIndex,
                   !team.DisqualifyFlag() && team.NotCompeteFlag() ? -1 : -2);
      continue;
    }
    ++ranked;
    // On a tie ranked counts on while place stands still: keys A, B, B, C give ranked 1, 2, 3, 4
    // and place 1, 2, 2, 4.
    if (!previous || team.CompareSortKeys(*previous) != 0) place = ranked;
    team.SetRank(entry.CategoryIndex, place);
    previous = &team;
    if (place == 1) firstPlace_ = &team;
  }
}

}  // namespace OrvikClient2
