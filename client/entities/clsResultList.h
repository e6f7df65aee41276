#pragma once

#include <QString>

#include "client/entities/RunnerSequence.h"

namespace OrvikClient2 {

class clsRunnerData;

// One entry of a result list; the keys are computed when the runner is inserted.
struct ResultListSortStructure {
  clsRunnerData* RunnerData = nullptr;  // not owned
  double SortKey = 0.0;                 // order in its sequence (ascending)
  double RankKey = 0.0;                 // the ranked value; equal keys share a rank
  int CategoryIndex = -1;  // 1-based category slot of the runner; -1 outside categories
};

// Finished runners in result order, kept twice: net (record time) and gross
// (gross record time), with ranks and the first three places. The rank key
// counts milliseconds plus a status offset that puts mass starts, indefinite
// results, missing punches, DNF and other disqualifications behind the valid
// finishers; adding the start time (a fraction of a day) to it orders equal
// rank keys by earlier start.
class clsResultList {
 public:
  clsResultList() = default;
  clsResultList(const clsResultList&) = delete;
  clsResultList& operator=(const clsResultList&) = delete;

  clsRunnerData* FirstPlace() const { return firstPlace_; }
  clsRunnerData* SecondPlace() const { return secondPlace_; }
  clsRunnerData* ThirdPlace() const { return thirdPlace_; }

  int Count() const { return net_.Count(); }
  // 1-based positions; outside 1..Count() raise InvalidArgument.
  clsRunnerData* RunnerData(int orderIndex) const { return net_.At(orderIndex).RunnerData; }
  clsRunnerData* RunnerDataInGross(int orderIndex) const {
    return gross_.At(orderIndex).RunnerData;
  }
  int CategoryIndex(int orderIndex) const { return net_.At(orderIndex).CategoryIndex; }
  const ResultListSortStructure& NetEntry(int orderIndex) const { return net_.At(orderIndex); }
  const ResultListSortStructure& GrossEntry(int orderIndex) const { return gross_.At(orderIndex); }

  void Init();
  // A runner already listed raises DuplicateKey and changes nothing.
  void AddRunner(clsRunnerData& runner, int categoryIndex = -1);
  // A runner not listed raises InvalidArgument and changes nothing.
  void RemoveRunner(const clsRunnerData& runner);
  void UpdateRunner(clsRunnerData& runner, int categoryIndex = -1);
  // Whether the listed runner stands under the keys its values give now:
  // false once any value the order reads changed since it was placed (its
  // times, start, status offset), so that it has to be placed again.
  bool IsPlacedByItsValues(const clsRunnerData& runner, int categoryIndex = -1) const;

  // The event's ranking options; a change re-sorts the list with fresh keys.
  void SetRankingOption(int milliSecOrder, bool roundedUpFlag, bool useMsecForRank,
                        bool rankTimeOverLower);
  // Rebuilds both orders with keys computed afresh; ranks are left as they are.
  void Resort();

  // Class ranking: Rank, RankInGross and PositionInResultList; time-over runners get -2.
  void RefreshClassRank();
  // Course ranking: RankInCourse and RankInCourseGross.
  void RefreshCourseRank();
  // Category ranking: RankInCategory and RankInCategoryGross of each entry's category slot.
  void RefreshCategoryRank();

 private:
  enum class Ranking { Class, Course, Category };
  struct SortKeyBelow {
    bool operator()(const ResultListSortStructure& a, const ResultListSortStructure& b) const {
      return a.SortKey < b.SortKey;
    }
  };
  using Sequence = RunnerSequence<ResultListSortStructure, SortKeyBelow>;

  double StatusOffset(const clsRunnerData& runner) const;
  // The runner's net and gross keys as its values give them now.
  struct Keys {
    double netRank, netSort, grossRank, grossSort;
  };
  Keys KeysOf(const clsRunnerData& runner) const;
  double TimePart(double time, int milliSec) const;
  void RefreshRank(Ranking ranking);
  void RankSequence(const Sequence& sequence, Ranking ranking, bool net);

  Sequence net_;
  Sequence gross_;
  int milliSecOrder_ = 0;
  bool roundedUp_ = false;
  bool useMsecForRank_ = false;
  bool rankTimeOverLower_ = false;
  clsRunnerData* firstPlace_ = nullptr;
  clsRunnerData* secondPlace_ = nullptr;
  clsRunnerData* thirdPlace_ = nullptr;
};

}  // namespace OrvikClient2
