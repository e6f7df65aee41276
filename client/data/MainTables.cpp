/*
 * Passes the load's ranking options to a result list and collects load errors in the order they
 * are reported, without touching the tables themselves.
 */
#include "client/data/MainTables.h"

namespace OrvikClient2 {

void MainTables::ApplyRanking(clsResultList& resultList) const {
  resultList.SetRankingOption(Ranking.MilliSecOrder, Ranking.RoundedUpFlag, Ranking.UseMsecForRank,
                              Ranking.RankTimeOverLower);
}

void MainTables::AddError(const QString& key, const std::optional<QString>& value,
                          const QString& fileName, int lineNumber) {
  Errors.append({key, value, fileName, lineNumber});
}

}  // namespace OrvikClient2
