#pragma once

#include <memory>

#include "client/entities/RunnerSequence.h"
#include "client/score/clsScoreResultLine.h"

namespace OrvikClient2 {

class clsScoreRunnerData;

// Score runners in result order: most points first, then the shortest
// running time; runners late for the standard time after all others when
// RankTimeOverLower is set; then time-over runners by running time; then the
// disqualified. Each class keeps one for its finished runners, changed one
// runner at a time; the score data also builds throw-away lists for
// categories, which rank into their lines instead of into the runners.
class clsScoreResultList {
 public:
  clsScoreResultList() = default;
  clsScoreResultList(const clsScoreResultList&) = delete;
  clsScoreResultList& operator=(const clsScoreResultList&) = delete;

  int Count() const { return lines_.Count(); }
  // 1-based positions; outside 1..Count() raise InvalidArgument.
  clsScoreRunnerData* ScoreRunnerData(int OrderIndex) const {
    return lines_.At(OrderIndex)->ScoreRunnerData;
  }
  const clsScoreResultLine& ScoreResultLine(int OrderIndex) const { return *lines_.At(OrderIndex); }
  bool RankTimeOverLower() const { return rankTimeOverLower_; }

  // A runner already listed raises DuplicateKey and changes nothing; among
  // equal keys the runners stand in start-number order.
  void AddRunner(clsScoreRunnerData& scoreRunner);
  // A runner not listed raises InvalidArgument and changes nothing.
  void RemoveRunner(const clsScoreRunnerData& scoreRunner);
  void ReplaceRunner(clsScoreRunnerData& scoreRunner);
  bool Contains(const clsScoreRunnerData& scoreRunner) const;
  // A new flag re-sorts the list.
  void SetRankTimeOverLower(bool flag);
  // Adds every runner again, in its present order, with keys computed afresh.
  void Resort();
  // Ranks into the runners (class lists) or into the lines (category lists).
  void RefreshRunnerRank();
  void RefreshLineRank();
  void Clear() { lines_ = Sequence(); }

 private:
  using Line = std::shared_ptr<clsScoreResultLine>;
  struct SortKeyBelow {
    bool operator()(const Line& a, const Line& b) const { return a->SortKey < b->SortKey; }
  };
  using Sequence = RunnerSequence<Line, SortKeyBelow>;

  Line NewLine(clsScoreRunnerData& scoreRunner) const;
  template <class WriteRank>
  void RefreshRank(WriteRank writeRank);

  Sequence lines_;
  bool rankTimeOverLower_ = false;
};

}  // namespace OrvikClient2
