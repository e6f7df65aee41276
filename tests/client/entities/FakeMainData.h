#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "client/entities/MainDataLink.h"
#include "client/entities/clsCategoryData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRunnerData.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2::Testing {

// Stands in for the main data: owns the records, keeps the event settings the
// records read, and files a runner in the lists of its status the way the
// status computation does (without computing anything: the test sets the
// runner's computed values itself).
class FakeMainData : public MainDataLink {
 public:
  int runnerNameDefault = 0;
  int clubNameDefault = 0;
  int countryNameDefault = 0;
  bool checkGrossTimeOver = false;
  int statusChecks = 0;

  int RunnerNameDefault() const override { return runnerNameDefault; }
  int ClubNameDefault() const override { return clubNameDefault; }
  int CountryNameDefault() const override { return countryNameDefault; }
  bool CheckGrossTimeOverFlag() const override { return checkGrossTimeOver; }
  int IntermediatePointCount() const override { return points.Count(); }
  std::shared_ptr<clsInterPointData> IntermediatePointData(int pointIndex) const override {
    if (pointIndex < 1 || pointIndex > points.Count()) return nullptr;
    return points.Item(pointIndex);
  }
  void CheckRunnerStatus(clsRunnerData& runner, bool remove) override;

  std::shared_ptr<clsCourseData> AddCourse(const QString& name);
  std::shared_ptr<clsClassData> AddClass(const QString& name,
                                         const std::shared_ptr<clsCourseData>& course);
  std::shared_ptr<clsCategoryData> AddCategory(const QString& name);
  std::shared_ptr<clsInterPointData> AddPoint(const QString& name, int controlCode);
  // A runner of the class with the given computed values, filed in the lists of its status.
  std::shared_ptr<clsRunnerData> AddRunner(
      int startNumber, const std::shared_ptr<clsClassData>& classData,
      const RunnerComputedValues& values,
      const std::vector<std::shared_ptr<clsCategoryData>>& runnerCategories = {});
  // Takes the runner out of every list, gives it new values and files it again.
  void Refile(clsRunnerData& runner, const RunnerComputedValues& values);
  // The refresh steps of the main data after a batch of changes.
  void Refresh(double baseTime);
  // The event's ranking options handed to every result list.
  void SetRankingOption(int milliSecOrder, bool roundedUp, bool useMsecForRank, bool timeOverLower);

  Platform::KeyedCollection<std::shared_ptr<clsClassData>> classes;
  Platform::KeyedCollection<std::shared_ptr<clsCourseData>> courses;
  Platform::KeyedCollection<std::shared_ptr<clsCategoryData>> categories;
  Platform::KeyedCollection<std::shared_ptr<clsInterPointData>> points;
  Platform::KeyedCollection<std::shared_ptr<clsRunnerData>> runners;

 private:
  void File(clsRunnerData& runner);
  void Unfile(clsRunnerData& runner);
};

// Computed values of a finished runner: start and record time in seconds.
RunnerComputedValues Finished(double startSeconds, double recordSeconds, int recordMilliSec = 0);
// Computed values of a runner still out.
RunnerComputedValues StillOut(double startSeconds);
double Seconds(double seconds);

}  // namespace OrvikClient2::Testing
