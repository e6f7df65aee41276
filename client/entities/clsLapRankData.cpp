/*
 * Ranks the laps and running totals of a result list's runners leg by leg and keeps the three
 * fastest laps of each leg with their average. A setter fixes the course and hands the result list
 * to Compute, which builds one lap data and one rank item per runner, collects their times in one
 * sorter per leg, then writes the ranks back into the items. The source must be set before either
 * setter, since without it nothing is ranked. The rank items are owned by one keyed collection;
 * sorters and upper places only point into it.
 */
#include "client/entities/clsLapRankData.h"

#include <cmath>

#include "client/entities/LapDataSource.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsLapData.h"
#include "client/entities/clsResultList.h"
#include "client/entities/clsRunnerData.h"
#include "common/CclsSort.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

// Compared with == in Compute, so the lap data must deliver exactly this value for a skipped leg.
constexpr double kSkippedLeg = -1.0;

// Times are ranked in whole milliseconds: a lap worked out from two times of
// day and the same lap entered by hand tie, as the operator sees them.
double RankKey(double time) { return std::round(time * 86400000.0); }

// The lap or running-total ranking of one leg.
using LegRanking = std::unique_ptr<Common::CclsSort>;

// One entry more than there are legs, so that a leg number is used directly as index; entry 0
// stays without times.
std::vector<LegRanking> NewRankings(int legCount) {
  std::vector<LegRanking> rankings(legCount + 1);
  for (auto& ranking : rankings) ranking = std::make_unique<Common::CclsSort>();
  return rankings;
}

}  // namespace

void clsLapRankData::SetClassData(std::shared_ptr<const clsClassData> classData) {
  class_ = std::move(classData);
  const clsCourseData* course = class_ ? class_->CourseData() : nullptr;
  // The course is fetched again from the source by its id. Compute compares course pointers, so
  // this must be the very object the runners refer to.
  course_ = course && source_ ? source_->CourseData(course->ObjectId()) : nullptr;
  if (class_) Compute(class_->ResultList());
}

void clsLapRankData::SetCourseData(std::shared_ptr<const clsCourseData> courseData) {
  class_.reset();
  course_ = std::move(courseData);
  if (course_) Compute(course_->ResultList());
}

void clsLapRankData::Compute(const clsResultList& resultList) {
  items_.Clear();
  // The finish adds a leg: 10 controls make 11 legs.
  legCount_ = course_ ? course_->ControlCount() + 1 : 0;
  // These tables point into items_, so they are reset along with it, and before the early return,
  // which leaves them empty but sized for the getters.
  upperItems_.assign(legCount_ + 1, {});
  upperAverages_.assign(legCount_ + 1, 0.0);
  if (!course_ || !source_) return;
  auto lapRankings = NewRankings(legCount_);
  auto elapseRankings = NewRankings(legCount_);

  for (int position = 1; position <= resultList.Count(); ++position) {
    const clsRunnerData* runner = resultList.RunnerData(position);
    // A runner of the class on another course is not ranked here.
    if (!runner || runner->CourseData() != course_.get() || items_.HasKey(runner->ObjectId()))
      continue;
    auto lapData = std::make_shared<clsLapData>();
    lapData->SetDataSystemObject(source_);
    lapData->SetRunnerData(source_->RunnerData(runner->ObjectId()), false);
    // The plain pointer stays valid after the move, because the collection holds the item through
    // a unique_ptr and not by value.
    auto owned = std::make_unique<clsLapRankItem>(lapData, legCount_);
    clsLapRankItem* item = owned.get();
    items_.Add(std::move(owned), runner->ObjectId());

    // A lap after a leg without one is not ranked; once the running total
    // breaks (other than by a skipped leg) no later total is ranked.
    double total = 0;
    bool rankLap = true;
    bool rankElapse = true;
    // Laps of 5, skipped, 4, 6 give totals 5, none, 9, 15: the 4 is not ranked, but the totals 9
    // and 15 are. Were leg 2 missing instead of skipped, the totals 9 and 15 would still be
    // stored, only without a rank.
    for (int leg = 1; leg <= legCount_; ++leg) {
      const double lap = lapData->LapTime(leg);
      if (lap > 0) {
        total += lap;
        item->SetElapseTime(leg, total);
        if (rankLap) lapRankings[leg]->AddObject(RankKey(lap), item);
        if (rankElapse) elapseRankings[leg]->AddObject(RankKey(total), item);
        rankLap = true;
      } else if (lap == kSkippedLeg) {
        rankLap = false;
      } else {
        rankLap = rankElapse = false;
      }
    }
  }

  for (int leg = 1; leg <= legCount_; ++leg) {
    Common::CclsSort& laps = *lapRankings[leg];
    laps.CalcRankOrder();
    double sum = 0;
    int upper = 0;
    for (int line = 1; line <= laps.Count(); ++line) {
      auto* item = laps.ObjectItem<clsLapRankItem>(line);
      item->SetLapRank(leg, laps.LineObject(line).RankOrder);
      // Places are filled by line, not by rank, so a fourth runner tied with the third is left
      // out.
      if (upper < kUpperPlaces) {
        upperItems_[leg][upper++] = item;
        sum += item->LapTime(leg);
      }
    }
    // Divides by the places really filled: with only two laps of 4 and 6 minutes the average is 5.
    if (upper > 0) upperAverages_[leg] = sum / upper;

    Common::CclsSort& totals = *elapseRankings[leg];
    totals.CalcRankOrder();
    for (int line = 1; line <= totals.Count(); ++line)
      totals.ObjectItem<clsLapRankItem>(line)->SetElapseRank(leg, totals.LineObject(line).RankOrder);
  }
}

void clsLapRankData::CheckLeg(int legIndex) const {
  if (legIndex < 0 || legIndex > legCount_)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("Subscript out of range"));
}

const clsLapRankItem* clsLapRankData::LapRankItem(const QString& runnerObjectId) const {
  if (!items_.HasKey(runnerObjectId)) return nullptr;
  return items_.Item(runnerObjectId).get();
}

const clsLapRankItem* clsLapRankData::UpperRankItem(int legIndex, int rankIndex) const {
  CheckLeg(legIndex);
  if (rankIndex < 1 || rankIndex > kUpperPlaces)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("Subscript out of range"));
  return upperItems_[legIndex][rankIndex - 1];
}

double clsLapRankData::UpperTimeAverage(int legIndex) const {
  CheckLeg(legIndex);
  return upperAverages_[legIndex];
}

// A leg nobody has a ranked lap on adds 0, so the sum then covers fewer legs than the course has.
double clsLapRankData::TotalUpperTime() const {
  double total = 0;
  for (int leg = 1; leg <= legCount_; ++leg) total += upperAverages_[leg];
  return total;
}

}  // namespace OrvikClient2
