#pragma once

#include <QString>
#include <memory>

#include "client/base/OrvikEntityTypes.h"
#include "client/entities/clsFinishList.h"
#include "client/entities/clsInterTimeList.h"
#include "client/entities/clsResultList.h"
#include "client/entities/clsStartList.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class clsCourseData;
class clsInterPointData;
class clsRunnerData;
class clsScoreClassData;

// One class: its settings and the live lists of its competitors. At every
// refresh it computes the winner's record time, the percentage time limit and
// the rank-fix record time that the runner status and texts rely on.
class clsClassData {
 public:
  clsClassData() = default;
  clsClassData(const clsClassData&) = delete;
  clsClassData& operator=(const clsClassData&) = delete;

  // True when no percentage limit applies or it can no longer change: nobody
  // still out, or the last competing starter out has already run the winner's time.
  bool LimitPercentTimeFixed() const;

  QString ClassName() const { return className_; }
  // Also renews ObjectId and the default file name.
  void setClassName(const QString& name);
  int ClassIndex() const { return classIndex_; }
  void setClassIndex(int index) { classIndex_ = index; }
  int QualifyCount() const { return qualifyCount_; }
  void setQualifyCount(int count) { qualifyCount_ = count; }
  QString QualifyCountToString(const QString& noneExpression = QStringLiteral("-")) const;
  int PrizeCount() const { return prizeCount_; }
  void setPrizeCount(int count) { prizeCount_ = count; }

  int LimitPercent() const { return limitPercent_; }
  void setLimitPercent(int percent) { limitPercent_ = percent; }
  QString LimitPercentToString(const QString& formatExpression = QStringLiteral("0\\%"),
                               const QString& noLimitExpression = QStringLiteral("-")) const;
  double LimitTime() const { return limitTime_; }
  void setLimitTime(double time) { limitTime_ = time; }
  QString LimitTimeToString(const QString& formatExpression = QStringLiteral("h\\:nn\\:ss"),
                            const QString& noLimitExpression = QStringLiteral("-:--:--")) const;
  double FinishTimeLimit() const { return finishTimeLimit_; }
  void setFinishTimeLimit(double time) { finishTimeLimit_ = time; }
  QString FinishTimeLimitToString(
      const QString& formatExpression = QStringLiteral("h\\:nn\\:ss"),
      const QString& noFinishLimitExpression = QStringLiteral("-:--:--")) const;
  OrvikRoundType LimitRoundType() const { return limitRoundType_; }
  void setLimitRoundType(OrvikRoundType type) { limitRoundType_ = type; }
  double LimitRoundUnit() const { return limitRoundUnit_; }
  void setLimitRoundUnit(double unit) { limitRoundUnit_ = unit; }
  double WinningTime() const { return winningTime_; }
  void setWinningTime(double time) { winningTime_ = time; }
  QString WinningTimeToString(const QString& formatExpression = QStringLiteral("h\\:nn\\:ss"),
                              const QString& noWinningExpression = QStringLiteral("-:--:--")) const;

  QString ObjectId() const { return objectId_; }
  // A single file-name component for exports: the given file name, else the
  // name-derived default.
  QString FileName() const;
  void setGivenFileName(const QString& fileName);
  QString CourseName() const;
  // The main data owns the course; nullptr once it dropped it.
  clsCourseData* CourseData() const { return course_.lock().get(); }
  void setCourseData(const std::shared_ptr<clsCourseData>& course) { course_ = course; }
  clsScoreClassData* ScoreClassData() const { return scoreClass_.lock().get(); }
  void setScoreClassData(const std::shared_ptr<clsScoreClassData>& settings) {
    scoreClass_ = settings;
  }

  double FirstPlaceRecordTime() const { return firstPlaceRecordTime_; }
  // 10.0 when nobody is still out ("all"), -1.0 when no rank can be fixed ("none").
  double RankFixRecordTime() const { return rankFixRecordTime_; }
  QString RankFixRecordTimeTypeToString() const;
  double LimitPercentTime() const { return limitPercentTime_; }
  QString LimitPercentTimeToString(
      const QString& formatExpression = QStringLiteral("h\\:nn\\:ss"),
      const QString& noLimitExpression = QStringLiteral("-:--:--")) const;

  Platform::KeyedCollection<clsRunnerData*>& RunnerTable() { return runnerTable_; }
  const Platform::KeyedCollection<clsRunnerData*>& RunnerTable() const { return runnerTable_; }
  clsStartList& StartList() { return startList_; }
  const clsStartList& StartList() const { return startList_; }
  clsStartList& NotFinishList() { return notFinishList_; }
  const clsStartList& NotFinishList() const { return notFinishList_; }
  clsFinishList& FinishList() { return finishList_; }
  const clsFinishList& FinishList() const { return finishList_; }
  clsResultList& ResultList() { return resultList_; }
  const clsResultList& ResultList() const { return resultList_; }
  const Platform::KeyedCollection<std::unique_ptr<clsInterTimeList>>& IntermediateTimeListTable()
      const {
    return interTimeLists_;
  }
  // By the point's ObjectId; nullptr when there is no such list.
  clsInterTimeList* IntermediateTimeList(const QString& pointObjectId) const;
  // By 1-based position in the table; nullptr outside it.
  clsInterTimeList* IntermediateTimeList(int position) const;
  // Appends a list for the point; a point already listed raises DuplicateKey.
  void AddInterPoint(int orderIndex, const std::shared_ptr<clsInterPointData>& point);

  bool RunnerTableRefreshedFlag() const { return runnerTableRefreshed_; }
  void setRunnerTableRefreshedFlag(bool flag) { runnerTableRefreshed_ = flag; }
  bool StartListRefreshedFlag() const { return startListRefreshed_; }
  void setStartListRefreshedFlag(bool flag) { startListRefreshed_ = flag; }
  bool NotFinishListRefreshedFlag() const { return notFinishListRefreshed_; }
  void setNotFinishListRefreshedFlag(bool flag) { notFinishListRefreshed_ = flag; }
  bool FinishListRefreshedFlag() const { return finishListRefreshed_; }
  void setFinishListRefreshedFlag(bool flag) { finishListRefreshed_ = flag; }
  bool ResultListRefreshedFlag() const { return resultListRefreshed_; }
  void setResultListRefreshedFlag(bool flag) { resultListRefreshed_ = flag; }
  bool IntermediateTimeListRefreshedFlag() const { return interTimeListRefreshed_; }
  void setIntermediateTimeListRefreshedFlag(bool flag) { interTimeListRefreshed_ = flag; }
  // After a refresh has been handled: every list of the class is current again.
  void ClearRefreshedFlags() {
    runnerTableRefreshed_ = startListRefreshed_ = notFinishListRefreshed_ = false;
    finishListRefreshed_ = resultListRefreshed_ = interTimeListRefreshed_ = false;
  }

  // Time of day at which the last starter still out reaches the winner's
  // record time; -1.0 no winner and nobody out, -2.0 not known yet, -3.0 settled.
  double WinnerSettlementTime() const;
  // The same for the runner at that position of the result list.
  double RankSettlementTime(int rankIndex) const;

  const Platform::KeyedCollection<QString>& OptionValueTable() const { return optionValues_; }
  Platform::KeyedCollection<QString>& OptionValueTable() { return optionValues_; }
  // Empty when the field is not in the table.
  QString OptionValue(const QString& fieldName) const;

  // Refresh steps, run by the main data for every class after each batch of changes.
  void CalculateLimitPercentTime();
  void RefreshIntermediateTimeRanks();
  void CalculateRankFixRecordTime(double baseTime);

 private:
  double RoundedLimitPercentTime() const;

  QString className_;
  int classIndex_ = 0;
  QString givenFileName_;
  QString defaultFileName_;
  int prizeCount_ = 0;
  int qualifyCount_ = 0;
  double limitTime_ = kNoTime;
  int limitPercent_ = 0;
  double limitPercentTime_ = kNoTime;
  OrvikRoundType limitRoundType_ = ortRoundUp;
  double limitRoundUnit_ = kOneMinute;
  double finishTimeLimit_ = kNoTime;
  double winningTime_ = 0.0;
  std::weak_ptr<clsCourseData> course_;
  QString objectId_;
  double rankFixRecordTime_ = kNoTime;
  double firstPlaceRecordTime_ = kNoRecordTime;
  Platform::KeyedCollection<clsRunnerData*> runnerTable_;
  clsStartList startList_;
  clsStartList notFinishList_;
  clsFinishList finishList_;
  clsResultList resultList_;
  Platform::KeyedCollection<std::unique_ptr<clsInterTimeList>> interTimeLists_;
  std::weak_ptr<clsScoreClassData> scoreClass_;
  bool runnerTableRefreshed_ = false;
  bool startListRefreshed_ = false;
  bool notFinishListRefreshed_ = false;
  bool finishListRefreshed_ = false;
  bool resultListRefreshed_ = false;
  bool interTimeListRefreshed_ = false;
  Platform::KeyedCollection<QString> optionValues_;
};

}  // namespace OrvikClient2
