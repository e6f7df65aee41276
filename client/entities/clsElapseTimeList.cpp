#include "client/entities/clsElapseTimeList.h"

#include "client/base/OrvikEntityTypes.h"
#include "client/entities/RankCounter.h"
#include "client/entities/RelayTimes.h"
#include "client/entities/clsRelayTeamData.h"

namespace OrvikClient2 {

double clsElapseTimeList::ElapsedTime(const clsRelayTeamData& team) const {
  return intermediateIndex_ == 0 ? team.ElapseFinishTime(memberIndex_)
                                 : team.ElapseInterTime(memberIndex_, intermediateIndex_);
}

void clsElapseTimeList::SetRank(clsRelayTeamData& team, int rank) const {
  if (intermediateIndex_ == 0)
    team.setElapseFinishRank(memberIndex_, rank);
  else
    team.setElapseInterRank(memberIndex_, intermediateIndex_, rank);
}

void clsElapseTimeList::AddRelayTeam(clsRelayTeamData& team) {
  ElapseResultListSortStructure entry;
  entry.RelayTeamData = &team;
  const double time = ElapsedTime(team);
  // Equal totals reached in another order of legs still tie.
  entry.SortKey = time != 0.0 ? RelayTimes::ToWholeSecond(time) : kNoTime;
  entries_.Add(entry, team.ObjectId());
}

void clsElapseTimeList::RemoveRelayTeam(clsRelayTeamData& team) {
  entries_.Remove(team.ObjectId());
  SetRank(team, 0);
}

void clsElapseTimeList::UpdateRelayTeam(clsRelayTeamData& team) {
  RemoveRelayTeam(team);
  AddRelayTeam(team);
}

void clsElapseTimeList::RefreshRank() {
  firstPlace_ = nullptr;
  RankCounter ranks;
  for (int position = 1; position <= entries_.Count(); ++position) {
    const ElapseResultListSortStructure& entry = entries_.At(position);
    // The team's place as it stands, not as it stood when its time here came:
    // a team disqualified on a later leg gives up its ranks on the earlier ones.
    const bool placed = entry.SortKey != kNoTime && entry.RelayTeamData->RankingPlaceFlag();
    const int rank = placed ? ranks.Next(entry.SortKey) : 0;
    SetRank(*entry.RelayTeamData, rank);
    if (rank == 1) firstPlace_ = entry.RelayTeamData;
  }
  needRefreshRank_ = false;
}

}  // namespace OrvikClient2
