#pragma once

#include <QHash>
#include <QList>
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
// records read, its runner, card-number and suspicious tables and its counts.
// A runner's status check runs for real (CheckStatus); AddRunner and Refile
// instead file a runner with values the test sets itself.
class FakeMainData : public MainDataLink {
 public:
  int runnerNameDefault = 0;
  int clubNameDefault = 0;
  int countryNameDefault = 0;
  bool checkGrossTimeOver = false;
  int milliSecOrder = 0;
  bool roundedUp = false;
  bool rankTimeOverLower = false;
  QString formatDisqExpression;
  bool ignoreLatePossibility = false;
  double lateStartAlert = 0.0;
  double earlyStartAlert = 0.0;
  bool initializing = false;
  int statusChecks = 0;

  int RunnerNameDefault() const override { return runnerNameDefault; }
  int ClubNameDefault() const override { return clubNameDefault; }
  int CountryNameDefault() const override { return countryNameDefault; }
  bool CheckGrossTimeOverFlag() const override { return checkGrossTimeOver; }
  int MilliSecOrder() const override { return milliSecOrder; }
  bool RoundedUpFlag() const override { return roundedUp; }
  bool RankTimeOverLower() const override { return rankTimeOverLower; }
  bool FormatDisqFlag() const override { return !formatDisqExpression.isEmpty(); }
  QString FormatDisqExpression() const override { return formatDisqExpression; }
  bool IgnoreLatePossibilityFlag() const override { return ignoreLatePossibility; }
  double LateStartAlert() const override { return lateStartAlert; }
  double EarlyStartAlert() const override { return earlyStartAlert; }
  bool InitializingFlag() const override { return initializing; }
  int IntermediatePointCount() const override { return points.Count(); }
  std::shared_ptr<clsInterPointData> IntermediatePointData(int pointIndex) const override {
    if (pointIndex < 1 || pointIndex > points.Count()) return nullptr;
    return points.Item(pointIndex);
  }
  void CheckRunnerStatus(clsRunnerData& runner, bool remove) override;

  void AddRunnerToRunnerTable(clsRunnerData& runner) override;
  void RemoveRunnerFromRunnerTable(const clsRunnerData& runner) override;
  void AddRunnerToCardNumberTable(clsRunnerData& runner) override;
  void RemoveRunnerFromCardNumberTable(const clsRunnerData& runner) override;
  void AddRunnerToSuspiciousTable(clsRunnerData& runner) override;
  void RemoveRunnerFromSuspiciousTable(const clsRunnerData& runner) override;
  void setSuspiciousRunnerTableRefreshedFlag(bool flag) override { suspiciousRefreshed = flag; }
  void IncreaseEntryCount() override { ++entryCount; }
  void DecreaseEntryCount() override { --entryCount; }
  void IncreaseOpenEntryCount() override { ++openEntryCount; }
  void DecreaseOpenEntryCount() override { --openEntryCount; }
  void IncreaseStartCount() override { ++startCount; }
  void DecreaseStartCount() override { --startCount; }
  void IncreaseFinishCount() override { ++finishCount; }
  void DecreaseFinishCount() override { --finishCount; }

  // A runner of the class, owned here and entered in no table yet; its
  // status check files it.
  std::shared_ptr<clsRunnerData> NewRunner(
      int startNumber, const std::shared_ptr<clsClassData>& classData,
      const std::vector<std::shared_ptr<clsCategoryData>>& runnerCategories = {});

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
  // The tables and counts the status check keeps.
  std::vector<std::shared_ptr<clsRunnerData>> checkedRunners;
  Platform::KeyedCollection<clsRunnerData*> runnerTable;
  Platform::KeyedCollection<clsRunnerData*> suspiciousTable;
  QHash<int32_t, QList<const clsRunnerData*>> cardNumberTable;
  bool suspiciousRefreshed = false;
  int entryCount = 0;
  int openEntryCount = 0;
  int startCount = 0;
  int finishCount = 0;

 private:
  std::shared_ptr<clsRunnerData> MakeRunner(
      int startNumber, const std::shared_ptr<clsClassData>& classData,
      const std::vector<std::shared_ptr<clsCategoryData>>& runnerCategories);
  void File(clsRunnerData& runner);
  void Unfile(clsRunnerData& runner);
};

// Computed values of a finished runner: start and record time in seconds.
RunnerComputedValues Finished(double startSeconds, double recordSeconds, int recordMilliSec = 0);
// Computed values of a runner still out.
RunnerComputedValues StillOut(double startSeconds);
double Seconds(double seconds);
// A time of day or a duration in days.
double At(int hours, int minutes, int seconds = 0);
// Ten o'clock in seconds, as Finished and StillOut take it.
inline constexpr double kTenOClock = 36000;

}  // namespace OrvikClient2::Testing
