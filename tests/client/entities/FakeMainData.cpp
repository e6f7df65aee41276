/*
 * Builds a small event in memory for the entity tests and keeps its runners entered in the lists
 * of their class, course and categories. Times are fractions of a day, so helpers convert seconds
 * before they fill a runner's computed values. A runner is either filed directly with values the
 * test chose, or left to the base class's status check, which reports to the tables and counts
 * kept here. Points have to be added before the classes and runners that use them, because both
 * read the point count when they are made.
 */
#include "FakeMainData.h"

namespace OrvikClient2::Testing {

double At(int hours, int minutes, int seconds) {
  // The factors are doubles, so the sum is too: At(10, 0) passes on 36000 seconds, which is 36000
  // / 86400 or about 0.4167 of a day.
  return Seconds(hours * 3600.0 + minutes * 60.0 + seconds);
}

double Seconds(double seconds) {
  return seconds / 86400.0;
}

RunnerComputedValues Finished(double startSeconds, double recordSeconds, int recordMilliSec) {
  RunnerComputedValues values;
  values.Status = OrvikRunnerStatus::orsFinish;
  values.StartTime = Seconds(startSeconds);
  values.RecordTime = Seconds(recordSeconds);
  values.RecordMilliSec = recordMilliSec;
  // Start and record are added in seconds and converted once: a start of 36000 and a record of
  // 1001 give 37001 / 86400 of a day.
  values.FinishTime = Seconds(startSeconds + recordSeconds);
  // Gross and record time are equal here; a test that needs them to differ has to change the
  // returned values before filing the runner.
  values.GrossRecordTime = values.RecordTime;
  values.BasicResult = QStringLiteral("OK");
  values.RankingPlaceFlag = true;
  return values;
}

RunnerComputedValues StillOut(double startSeconds) {
  RunnerComputedValues values;
  values.Status = OrvikRunnerStatus::orsNotFinish;
  values.StartTime = Seconds(startSeconds);
  return values;
}

void FakeMainData::CheckRunnerStatus(clsRunnerData& runner, bool remove) {
  // Counts each call, including those with remove set, before the base class does the real check.
  ++statusChecks;
  MainDataLink::CheckRunnerStatus(runner, remove);
}

void FakeMainData::AddRunnerToRunnerTable(clsRunnerData& runner) {
  // The table stores a bare pointer and owns nothing; a runner from NewRunner stays alive through
  // checkedRunners.
  runnerTable.Add(&runner, runner.ObjectId());
}

void FakeMainData::RemoveRunnerFromRunnerTable(const clsRunnerData& runner) {
  runnerTable.Remove(runner.ObjectId());
}

void FakeMainData::AddRunnerToCardNumberTable(clsRunnerData& runner) {
  // Slots count from 1 and a card number of 0 means an empty slot. Runners with the same number
  // share one list, and a runner holding a number in two slots is entered twice.
  for (int slot = 1; slot <= clsRunnerData::kCardNumberCount; ++slot)
    if (runner.CardNumberAt(slot) != 0) cardNumberTable[runner.CardNumberAt(slot)].append(&runner);
}

void FakeMainData::RemoveRunnerFromCardNumberTable(const clsRunnerData& runner) {
  // Searches the whole table instead of asking the runner for its numbers, so entries are found
  // even if the numbers have changed since. erase returns the next entry, which is why the loop
  // header does not advance the iterator itself.
  for (auto card = cardNumberTable.begin(); card != cardNumberTable.end();) {
    card->removeAll(&runner);
    card = card->isEmpty() ? cardNumberTable.erase(card) : std::next(card);
  }
}

void FakeMainData::AddRunnerToSuspiciousTable(clsRunnerData& runner) {
  suspiciousTable.Add(&runner, runner.ObjectId());
}

void FakeMainData::RemoveRunnerFromSuspiciousTable(const clsRunnerData& runner) {
  suspiciousTable.Remove(runner.ObjectId());
}

std::shared_ptr<clsRunnerData> FakeMainData::MakeRunner(
    int startNumber, const std::shared_ptr<clsClassData>& classData,
    const std::vector<std::shared_ptr<clsCategoryData>>& runnerCategories) {
  auto runner = std::make_shared<clsRunnerData>();
  runner->SetMainDataObject(this);
  runner->setStartNumber(startNumber);
  runner->setClassData(classData);
  // The point count is read at this moment; a point added later is not counted for this runner.
  runner->InitIntermediateTimes(points.Count());
  // The vector counts from 0 and the category slots from 1, so the first category goes into slot
  // 1.
  for (size_t slot = 0; slot < runnerCategories.size(); ++slot)
    runner->setCategoryData(static_cast<int>(slot) + 1, runnerCategories[slot]);
  return runner;
}

std::shared_ptr<clsRunnerData> FakeMainData::NewRunner(
    int startNumber, const std::shared_ptr<clsClassData>& classData,
    const std::vector<std::shared_ptr<clsCategoryData>>& runnerCategories) {
  auto runner = MakeRunner(startNumber, classData, runnerCategories);
  // Goes into checkedRunners and not into runners, which holds the runners filed directly by
  // AddRunner.
  checkedRunners.push_back(runner);
  return runner;
}

std::shared_ptr<clsCourseData> FakeMainData::AddCourse(const QString& name) {
  auto course = std::make_shared<clsCourseData>();
  course->setCourseName(name);
  course->setCourseIndex(courses.Count() + 1);
  courses.Add(course, course->ObjectId());
  return course;
}

std::shared_ptr<clsClassData> FakeMainData::AddClass(const QString& name,
                                                     const std::shared_ptr<clsCourseData>& course) {
  auto classData = std::make_shared<clsClassData>();
  // The object id is built from the name, as M21E gives CLASS_M21E, so the name must be set before
  // the id is used as the key.
  classData->setClassName(name);
  classData->setClassIndex(classes.Count() + 1);
  classData->setCourseData(course);
  // Enters the points known so far under their positions from 1; points added afterwards do not
  // reach this class.
  for (int point = 1; point <= points.Count(); ++point)
    classData->AddInterPoint(point, points.Item(point));
  classes.Add(classData, classData->ObjectId());
  return classData;
}

std::shared_ptr<clsCategoryData> FakeMainData::AddCategory(const QString& name) {
  auto category = std::make_shared<clsCategoryData>();
  category->setCategoryName(name);
  categories.Add(category, category->ObjectId());
  return category;
}

std::shared_ptr<clsInterPointData> FakeMainData::AddPoint(const QString& name, int controlCode) {
  auto point = std::make_shared<clsInterPointData>();
  point->setPointName(name);
  point->setControlCode(controlCode);
  point->setPointIndex(points.Count() + 1);
  points.Add(point, point->ObjectId());
  return point;
}

std::shared_ptr<clsRunnerData> FakeMainData::AddRunner(
    int startNumber, const std::shared_ptr<clsClassData>& classData,
    const RunnerComputedValues& values,
    const std::vector<std::shared_ptr<clsCategoryData>>& runnerCategories) {
  auto runner = MakeRunner(startNumber, classData, runnerCategories);
  // The values must be in place before File runs, because it picks the lists by the runner's
  // status.
  runner->setComputedValues(values);
  runners.Add(runner, runner->ObjectId());
  File(*runner);
  return runner;
}

void FakeMainData::Refile(clsRunnerData& runner, const RunnerComputedValues& values) {
  // Unfile also goes by status, so it must run while the old values stand. With the new values set
  // first, a runner going from out to finished would stay in the not-finished lists.
  Unfile(runner);
  runner.setComputedValues(values);
  File(runner);
}

void FakeMainData::File(clsRunnerData& runner) {
  // A runner must have a class to be filed, whereas a missing course is simply passed over below.
  clsClassData& classData = *runner.ClassData();
  classData.RunnerTable().Add(&runner, runner.ObjectId());
  classData.StartList().AddRunner(runner);
  if (runner.Status() == OrvikRunnerStatus::orsNotFinish)
    classData.NotFinishList().AddRunner(runner);
  if (runner.Status() == OrvikRunnerStatus::orsFinish) {
    classData.FinishList().AddRunner(runner);
    classData.ResultList().AddRunner(runner);
    classData.setResultListRefreshedFlag(true);
    if (clsCourseData* course = runner.CourseData()) {
      course->ResultList().AddRunner(runner);
      course->setResultListRefreshedFlag(true);
    }
  }
  for (int slot = 1; slot <= runner.CategoryDataCount(); ++slot) {
    clsCategoryData& category = *runner.CategoryData(slot);
    category.IncreaseEntryCount();
    if (runner.Status() == OrvikRunnerStatus::orsNotFinish)
      category.NotFinishList().AddRunner(runner);
    if (runner.Status() == OrvikRunnerStatus::orsFinish) {
      // The category's result list is also told which of the runner's slots holds this category.
      category.ResultList().AddRunner(runner, slot);
      category.setResultListRefreshedFlag(true);
    }
  }
}

void FakeMainData::Unfile(clsRunnerData& runner) {
  clsClassData& classData = *runner.ClassData();
  // Presence in the class's runner table marks a runner as filed. One that is not in it is left
  // alone, so a second call does not lower the category entry counts again.
  if (!classData.RunnerTable().HasKey(runner.ObjectId())) return;
  classData.RunnerTable().Remove(runner.ObjectId());
  classData.StartList().RemoveRunner(runner);
  if (runner.Status() == OrvikRunnerStatus::orsNotFinish)
    classData.NotFinishList().RemoveRunner(runner);
  if (runner.Status() == OrvikRunnerStatus::orsFinish) {
    classData.FinishList().RemoveRunner(runner);
    classData.ResultList().RemoveRunner(runner);
    classData.setResultListRefreshedFlag(true);
    if (clsCourseData* course = runner.CourseData()) {
      course->ResultList().RemoveRunner(runner);
      course->setResultListRefreshedFlag(true);
    }
  }
  for (int slot = 1; slot <= runner.CategoryDataCount(); ++slot) {
    clsCategoryData& category = *runner.CategoryData(slot);
    category.DecreaseEntryCount();
    if (runner.Status() == OrvikRunnerStatus::orsNotFinish)
      category.NotFinishList().RemoveRunner(runner);
    if (runner.Status() == OrvikRunnerStatus::orsFinish) {
      category.ResultList().RemoveRunner(runner);
      category.setResultListRefreshedFlag(true);
    }
  }
}

void FakeMainData::Refresh(double baseTime) {
  for (const auto& classData : classes) {
    classData->CalculateLimitPercentTime();
    classData->RefreshIntermediateTimeRanks();
  }
  // Starts only after each class has been through both steps of the first loop.
  for (const auto& classData : classes) classData->CalculateRankFixRecordTime(baseTime);
  for (const auto& course : courses) course->RefreshResultList();
  for (const auto& category : categories) {
    category->RefreshResultList();
    category->CalculateRankFixRecordTime(baseTime);
  }
}

void FakeMainData::SetRankingOption(int milliSecOrder, bool roundedUp, bool useMsecForRank,
                                    bool timeOverLower) {
  // Only lists that exist now receive the options, so add classes, courses and categories first.
  // The parameters milliSecOrder and roundedUp hide the members of the same names, and
  // MilliSecOrder() and RoundedUpFlag() go on returning the members.
  for (const auto& classData : classes)
    classData->ResultList().SetRankingOption(milliSecOrder, roundedUp, useMsecForRank,
                                             timeOverLower);
  for (const auto& course : courses)
    course->ResultList().SetRankingOption(milliSecOrder, roundedUp, useMsecForRank, timeOverLower);
  for (const auto& category : categories)
    category->ResultList().SetRankingOption(milliSecOrder, roundedUp, useMsecForRank,
                                            timeOverLower);
}

}  // namespace OrvikClient2::Testing
