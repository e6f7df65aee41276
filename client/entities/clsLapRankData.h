#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "client/entities/clsLapRankItem.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class LapDataSource;
class clsClassData;
class clsCourseData;
class clsResultList;

// How each competitor's lap and running total of every leg rank against the
// others of one class or course, and the average of the three fastest laps
// of each leg. A snapshot: computed once when the class or course is set,
// never refreshed. Legs 1..LegCount(): from the start to the first control,
// ..., from the last control to the finish.
class clsLapRankData {
 public:
  static constexpr int kUpperPlaces = 3;

  // Library-internal: the source of the competitors' laps, then one of the
  // two setters, which computes the ranks.
  void SetDataSystemObject(const LapDataSource* source) { source_ = source; }
  // The class's runners on the class's course, by its result list.
  void SetClassData(std::shared_ptr<const clsClassData> classData);
  // The course's runners, by the course's result list.
  void SetCourseData(std::shared_ptr<const clsCourseData> courseData);

  // None when a course is ranked.
  const clsClassData* ClassData() const { return class_.get(); }
  const clsCourseData* CourseData() const { return course_.get(); }
  // None when the competitor is not ranked.
  const clsLapRankItem* LapRankItem(const QString& runnerObjectId) const;
  // The item at place 1..3 of the leg's lap ranking; none for an empty place.
  // A leg outside 0..LegCount() or a place outside 1..3 raises SubscriptOutOfRange.
  const clsLapRankItem* UpperRankItem(int legIndex, int rankIndex) const;
  // Average lap of the leg's upper items; 0 without any.
  double UpperTimeAverage(int legIndex) const;
  int32_t LegCount() const { return legCount_; }
  // The upper averages of legs 1..LegCount() added up.
  double TotalUpperTime() const;

 private:
  void Compute(const clsResultList& resultList);
  void CheckLeg(int legIndex) const;

  const LapDataSource* source_ = nullptr;
  std::shared_ptr<const clsClassData> class_;
  std::shared_ptr<const clsCourseData> course_;
  Platform::KeyedCollection<std::unique_ptr<clsLapRankItem>> items_;
  std::vector<std::array<const clsLapRankItem*, kUpperPlaces>> upperItems_{{}};
  std::vector<double> upperAverages_{0.0};
  int32_t legCount_ = 0;
};

}  // namespace OrvikClient2
