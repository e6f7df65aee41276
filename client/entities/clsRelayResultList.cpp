/*
 * Orders teams by one numeric key, computed by SortKey at insertion and stored with the entry. A
 * changed team therefore needs UpdateRelayTeam, and changed options need Resort, before
 * RefreshRank walks the entries and writes the ranks into the teams.
 */
#include "client/entities/clsRelayResultList.h"

#include <cmath>

#include "client/entities/RankCounter.h"
#include "client/entities/RelayTimes.h"
#include "client/entities/clsRelayTeamData.h"

namespace OrvikClient2 {
namespace {

// The bases split the keys into bands, lowest first: normal, restarted, indefinite, disqualified.
constexpr double kDisqualifiedBase = 30000000000.0;
constexpr double kIndefiniteKey = 20000000000.0;
constexpr double kRestartedBase = 10000000000.0;
// Ten days in seconds: one step of progress outweighs any total time.
constexpr double kProgressStepSeconds = 864000.0;

}  // namespace

double clsRelayResultList::SortKey(const clsRelayTeamData& team) const {
  // Disqualification is tested first, so it also decides for a team with an indefinite result.
  // Each finished leg lowers the key by 10.
  if (team.DisqualifyFlag())
    return kDisqualifiedBase - 10.0 * team.FinishedMemberCount() + team.QualifiedTime();
  if (team.IndefiniteResultFlag()) return kIndefiniteKey;
  // With 3 legs and 2 points, a team with 1 leg finished and 1 point passed has (3 * 3 - 1) = 8
  // steps left; finishing leg 2 brings it to 6.
  double progress = ((team.MemberCount() - team.FinishedMemberCount() + 1.0) *
                         (team.IntermediatePointCount() + 1.0) -
                     team.LatestIntermediatePointCount()) *
                    kProgressStepSeconds;
  if (team.RestartFlag() && options_.RankRestartTeamLower) progress += kRestartedBase;
  // The nearest second: the second below would often be one short.
  const double seconds = RelayTimes::WholeSeconds(team.RecordTime());
  // Only full tenths count: 457 ms adds 0.4.
  if (options_.UseMsecForRank || options_.MilliSecOrder != 0)
    return seconds + progress + std::floor(team.RecordMilliSec() / 100.0) / 10.0;
  return seconds + progress;
}

void clsRelayResultList::AddRelayTeam(clsRelayTeamData& team) {
  entries_.Add(RelayResultListSortStructure{&team, SortKey(team)}, team.ObjectId());
}

void clsRelayResultList::RemoveRelayTeam(const clsRelayTeamData& team) {
  entries_.Remove(team.ObjectId());
}

void clsRelayResultList::UpdateRelayTeam(clsRelayTeamData& team) {
  RemoveRelayTeam(team);
  AddRelayTeam(team);
}

void clsRelayResultList::SetRankingOption(const RelayRankingOptions& options) {
  if (options == options_) return;
  options_ = options;
  Resort();
}

void clsRelayResultList::Resort() {
  if (entries_.Count() == 0) return;
  // The teams are copied out first because Clear drops the entries that point to them.
  QList<clsRelayTeamData*> teams;
  for (int position = 1; position <= entries_.Count(); ++position)
    teams << entries_.At(position).RelayTeamData;
  entries_.Clear();
  for (clsRelayTeamData* team : teams) AddRelayTeam(*team);
}

void clsRelayResultList::RefreshRank() {
  firstPlace_ = nullptr;
  RankCounter ranks;
  for (int position = 1; position <= entries_.Count(); ++position) {
    const RelayResultListSortStructure& entry = entries_.At(position);
    clsRelayTeamData& team = *entry.RelayTeamData;
    // Teams without a place never reach the counter, so they use up no rank.
    if (!team.RankingPlaceFlag()) {
      team.setRank(!team.DisqualifyFlag() && team.NotCompeteFlag() ? -1 : -2);
      continue;
    }
    const int rank = ranks.Next(entry.SortKey);
    team.setRank(rank);
    if (rank == 1) firstPlace_ = &team;
  }
}

}  // namespace OrvikClient2
