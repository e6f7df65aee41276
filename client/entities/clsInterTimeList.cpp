/*
 * Sorts runners by their record time at one point and writes the resulting ranks back into them.
 * Adding or removing a runner leaves the stored ranks as they were until RefreshRank walks the
 * list.
 */
#include "client/entities/clsInterTimeList.h"

#include "client/base/OrvikEntityTypes.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRunnerData.h"

namespace OrvikClient2 {

int clsInterTimeList::PointIndex() const {
  const clsInterPointData* point = IntermediatePointData();
  // 0 lies outside the point table, whose positions start at 1.
  return point ? point->PointIndex() : 0;
}

void clsInterTimeList::AddRunner(clsRunnerData& runner) {
  InterTimeListSortStructure entry;
  entry.RunnerData = &runner;
  const double recordTime = runner.IntermediateRecordTime(PointIndex());
  entry.RankingPlaceFlag = recordTime != kNoRecordTime;
  entry.SortKey = entry.RankingPlaceFlag ? recordTime : kNoTime;
  entries_.Add(entry, runner.ObjectId());
}

void clsInterTimeList::RemoveRunner(const clsRunnerData& runner) {
  entries_.Remove(runner.ObjectId());
}

void clsInterTimeList::UpdateRunner(clsRunnerData& runner) {
  RemoveRunner(runner);
  AddRunner(runner);
}

void clsInterTimeList::RefreshRank() {
  const int pointIndex = PointIndex();
  int counter = 0;
  int lastRank = 0;
  double lastKey = 0.0;
  for (int position = 1; position <= entries_.Count(); ++position) {
    const InterTimeListSortStructure& entry = entries_.At(position);
    int rank = 0;
    if (entry.RankingPlaceFlag) {
      ++counter;
      // Equal keys share a rank while the counter moves on: 0.50, 0.51, 0.51, 0.52 give 1, 2, 2,
      // 4. The test on the counter keeps the first entry from being compared with the initial
      // lastKey.
      rank = (counter > 1 && entry.SortKey == lastKey) ? lastRank : counter;
      lastRank = rank;
      lastKey = entry.SortKey;
    }
    entry.RunnerData->setIntermediateRank(pointIndex, rank);
  }
  needRefreshRank_ = false;
}

}  // namespace OrvikClient2
