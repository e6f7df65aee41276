#pragma once

#include <QString>
#include <memory>

namespace OrvikClient2 {

class CourseChoiceMemo;
class clsCardItem;
class clsCourseData;
class clsRunnerData;

// What lap data looks up in the event while it builds: the course-check
// settings of the event, runners and courses, and the registered card reads.
// The data system gives one over its main data, event settings and card
// registry; the lap data uses it only while a setter builds.
class LapDataSource {
 public:
  virtual ~LapDataSource() = default;

  virtual bool OvernightFlag() const = 0;
  virtual bool UseDnfResult() const = 0;
  virtual bool IgnoreMissPunch() const = 0;
  // The event gives a runner several cards whose punches complete each other.
  virtual bool UseMultiCardFlag() const = 0;

  // nullptr when there is no such runner, course or card read.
  virtual std::shared_ptr<clsRunnerData> RunnerData(const QString& runnerId) const = 0;
  virtual std::shared_ptr<clsCourseData> CourseData(const QString& courseId) const = 0;
  // The courses in table order, positions 1..CourseCount().
  virtual int CourseCount() const = 0;
  virtual std::shared_ptr<clsCourseData> CourseAt(int position) const = 0;
  virtual std::shared_ptr<clsCardItem> CardItem(const QString& cardId) const = 0;
  // Where the course each card fits best is kept between builds; nullptr
  // where nothing is kept.
  virtual CourseChoiceMemo* CourseChoices() const { return nullptr; }
};

}  // namespace OrvikClient2
