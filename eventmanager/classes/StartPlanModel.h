#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

#include "eventmanager/document/ManagerTables.h"

namespace OrvikEventManager2 {

// What the start draw page shows of all classes: the rows of the start plan
// grid in plan order, per minute of the day the planned slots and settled
// starts of all classes, of each course and of each class, and the warning
// of two entries of one course on one second. Rebuilt from the document on
// every refresh; the page only draws it.
class StartPlanModel {
 public:
  static constexpr int kLastMinute = 1440;
  using MinuteCounts = std::array<int32_t, kLastMinute + 1>;
  using ClassPointer = std::shared_ptr<OrvikClient2::clsManagerClass>;
  enum Column { kCourse, kClass, kEntries, kSettled, kRemaining, kPlan, kCurrent, kColumnCount };

  // Course by course in course-table order, by first slot within a course
  // (classes without a plan first, equal begins in reverse class-table
  // order), classes naming no course last in class-table order. The model
  // holds the classes, so a class table replaced meanwhile leaves nothing dangling.
  void BuildClassOrder(ClassTableType& classes, CourseTableType& courses);
  // Counts, row texts and the warning of the current start list; the class
  // order of the last build.
  void Refresh();

  int ClassCount() const { return static_cast<int>(classOrder_.size()); }
  int CourseCount() const { return courseCount_; }
  // Row from 1, as the grid counts.
  const ClassPointer& ClassAt(int row) const { return classOrder_[row - 1]; }
  // Course position of the row's class from 1; 0 when no course has its name.
  int CoursePosition(int row) const { return coursePositions_[row - 1]; }
  QStringList RowTexts(int row) const { return rowTexts_[row - 1]; }

  const MinuteCounts& PlanCountAll() const { return planAll_; }
  const MinuteCounts& CurrentCountAll() const { return currentAll_; }
  // Course position from 1, class row from 1.
  const MinuteCounts& PlanCountByCourse(int course) const { return planByCourse_[course]; }
  const MinuteCounts& CurrentCountByCourse(int course) const { return currentByCourse_[course]; }
  const MinuteCounts& PlanCountByClass(int row) const { return planByClass_[row]; }
  const MinuteCounts& CurrentCountByClass(int row) const { return currentByClass_[row]; }
  const MinuteCounts& VacantCountByClass(int row) const { return vacantByClass_[row]; }
  int FirstMinute() const { return firstMinute_; }
  int LastMinute() const { return lastMinute_; }
  QString DrawWarningText() const { return warning_; }
  // Whether the course's settled starts or planned slots share a minute, at the last refresh.
  bool CourseClash(int course) const { return clash_[course]; }

  // The plan text of the grid; empty for a plan not set or no entries.
  static QString PlanText(const OrvikClient2::clsManagerClass& managerClass, int entryCount);
  // A plan is set when its begin is above 0 and its interval 0 or above.
  static bool PlanIsSet(const OrvikClient2::clsManagerClass& managerClass);
  // The minute of the day a time falls into, 0 to 1440.
  static int MinuteOf(double time);
  // The draw slots of the class's last draw per minute (slots after 24:00 left out).
  static MinuteCounts DrawSlotCounts(const OrvikClient2::clsManagerClass& managerClass);

 private:
  void CountRow(int row);
  void CheckEqualStartTimes();
  bool FindEqualStart(int course, bool planned);
  void Widen(int minute);

  std::vector<ClassPointer> classOrder_;
  std::vector<int> coursePositions_;
  int courseCount_ = 0;
  std::vector<QStringList> rowTexts_;
  MinuteCounts planAll_{};
  MinuteCounts currentAll_{};
  std::vector<MinuteCounts> planByCourse_;
  std::vector<MinuteCounts> currentByCourse_;
  std::vector<MinuteCounts> planByClass_;
  std::vector<MinuteCounts> currentByClass_;
  std::vector<MinuteCounts> vacantByClass_;
  std::vector<bool> clash_;
  int firstMinute_ = kLastMinute;
  int lastMinute_ = 0;
  QString warning_;
};

}  // namespace OrvikEventManager2
