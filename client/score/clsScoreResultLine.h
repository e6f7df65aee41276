#pragma once

#include <QString>
#include <cstdint>

namespace OrvikClient2 {

class clsRunnerData;
class clsScoreRunnerData;

// A score rank as text: the place from 1 up; for -1 the substitute or
// not-competing mark of the competitor; empty for any other rank.
QString ScoreRankText(int32_t rank, const clsRunnerData* runner);

// One entry of a score result list; its keys are computed when it is added.
class clsScoreResultLine {
 public:
  clsScoreRunnerData* ScoreRunnerData = nullptr;  // not owned
  // Lines stand in ascending SortKey.
  double SortKey = 0.0;
  // Consecutive counted lines with equal RankKey share a rank.
  double RankKey = 0.0;
  // Written by clsScoreResultList::RefreshLineRank: 1 and up a place, -1 not
  // competing, -2 disqualified or time over, 0 not ranked.
  int32_t Rank = 0;

  // The rank as text; the substitute or not-competing mark for -1; empty otherwise.
  QString RankToString() const;
};

}  // namespace OrvikClient2
