#pragma once

#include <QString>
#include <memory>

#include "client/entities/RunnerSequence.h"

namespace OrvikClient2 {

class clsInterPointData;
class clsRunnerData;

// One entry of an intermediate time list; the key is taken when the runner is
// inserted and renewed only by UpdateRunner.
struct InterTimeListSortStructure {
  clsRunnerData* RunnerData = nullptr;  // not owned
  bool RankingPlaceFlag = false;        // the runner has a record time at the point
  double SortKey = 10.0;                // record time at the point in days; 10.0 without one
};

// The ranking of one class at one intermediate point. Callers of AddRunner,
// RemoveRunner and UpdateRunner raise NeedRefreshRankFlag themselves (and the
// class's IntermediateTimeListRefreshedFlag); ranks follow at the next refresh.
class clsInterTimeList {
 public:
  clsInterTimeList() = default;
  clsInterTimeList(const clsInterTimeList&) = delete;
  clsInterTimeList& operator=(const clsInterTimeList&) = delete;

  // The point of this list; the event's point table owns it. nullptr once the
  // table dropped it.
  clsInterPointData* IntermediatePointData() const { return point_.lock().get(); }
  void setIntermediatePointData(const std::shared_ptr<clsInterPointData>& point) { point_ = point; }
  // 1-based position of the point among the class's points, in course order.
  int IntermediateOrderIndex() const { return orderIndex_; }
  void setIntermediateOrderIndex(int index) { orderIndex_ = index; }
  bool NeedRefreshRankFlag() const { return needRefreshRank_; }
  void setNeedRefreshRankFlag(bool flag) { needRefreshRank_ = flag; }

  int Count() const { return entries_.Count(); }
  // The runner at a 1-based position in rank order; outside 1..Count() raises InvalidArgument.
  clsRunnerData* RunnerData(int orderIndex) const { return entries_.At(orderIndex).RunnerData; }

  // Empties the list.
  void Init() { entries_.Clear(); }
  // A runner already in the list raises DuplicateKey; the list stays unchanged.
  void AddRunner(clsRunnerData& runner);
  // A runner not in the list raises InvalidArgument; the list stays unchanged.
  void RemoveRunner(const clsRunnerData& runner);
  // Moves the runner to the place of its present record time at the point.
  void UpdateRunner(clsRunnerData& runner);
  // Stores every entry's rank in its runner (1, 2, 2, 4; 0 without a record
  // time) and clears NeedRefreshRankFlag.
  void RefreshRank();

 private:
  struct SortKeyBelow {
    bool operator()(const InterTimeListSortStructure& a,
                    const InterTimeListSortStructure& b) const {
      return a.SortKey < b.SortKey;
    }
  };
  int PointIndex() const;

  std::weak_ptr<clsInterPointData> point_;
  int orderIndex_ = 0;
  bool needRefreshRank_ = false;
  RunnerSequence<InterTimeListSortStructure, SortKeyBelow> entries_;
};

}  // namespace OrvikClient2
