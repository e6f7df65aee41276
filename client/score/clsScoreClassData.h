#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "client/base/OrvikEntityTypes.h"
#include "client/score/clsScoreCheckData.h"
#include "client/score/clsScoreResultList.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class clsClassData;
class clsScoreData;
class clsScoreRunnerData;

// The score-orienteering rules of one class: standard, extended and maximum
// times with their deductions, the points of every control, the unit codes
// that count as a punched finish and the lift-up start, and the class's
// score result list. The score data creates one per class with score
// settings when it reads the score tables; the rules do not change until the
// tables are read again.
class clsScoreClassData {
 public:
  // The unit codes with a fixed meaning among the finish codes.
  static constexpr int32_t kFinishUnitCode = 9999;
  static constexpr int32_t kAnyUnitCode = 8888;

  clsScoreClassData() = default;
  clsScoreClassData(const clsScoreClassData&) = delete;
  clsScoreClassData& operator=(const clsScoreClassData&) = delete;

  // nullptr once the main data dropped the class.
  clsClassData* ClassDataObject() const { return class_.lock().get(); }
  // The class's identity, kept from when the class was set.
  QString ClassObjectId() const { return classObjectId_; }

  // Durations in days; 10.0 stands for "not set".
  double StandardTime() const { return standardTime_; }
  void setStandardTime(double time) { standardTime_ = time; }
  double ExtendedTime() const { return extendedTime_; }
  void setExtendedTime(double time) { extendedTime_ = time; }
  double MaximumTime() const { return maximumTime_; }
  void setMaximumTime(double time) { maximumTime_ = time; }
  // The time formatted, or NoLimitExpression when it is not set.
  QString StandardTimeToString(const QString& FormatExpression = QStringLiteral("h\\:nn\\:ss"),
                               const QString& NoLimitExpression = QStringLiteral("-:--:--")) const;
  QString ExtendedTimeToString(const QString& FormatExpression = QStringLiteral("h\\:nn\\:ss"),
                               const QString& NoLimitExpression = QStringLiteral("-:--:--")) const;
  QString MaximumTimeToString(const QString& FormatExpression = QStringLiteral("h\\:nn\\:ss"),
                              const QString& NoLimitExpression = QStringLiteral("-:--:--")) const;

  // Seconds per deduction step (0: no deduction) and the points each
  // started step costs.
  int32_t StandardDeductionRate() const { return standardDeductionRate_; }
  void SetStandardDeductionRate(int32_t rate) { standardDeductionRate_ = rate; }
  float StandardDeductionPoint() const { return standardDeductionPoint_; }
  void SetStandardDeductionPoint(float points) { standardDeductionPoint_ = points; }
  int32_t ExtendedDeductionRate() const { return extendedDeductionRate_; }
  void SetExtendedDeductionRate(int32_t rate) { extendedDeductionRate_ = rate; }
  float ExtendedDeductionPoint() const { return extendedDeductionPoint_; }
  void SetExtendedDeductionPoint(float points) { extendedDeductionPoint_ = points; }
  // The late deduction of a time taken (days, -1 for none): 0 or negative.
  // Every started step of the standard rate beyond the standard time, up to
  // the extended time, costs the standard points; beyond the extended time
  // the extended rate and points apply. A standard time of 10.0 or a rate of
  // 0 switches its deduction off.
  float LateDeduction(double RecordTime) const;
  // Over the maximum time, or finished after the class's latest finish time.
  bool IsLate(double RecordTime, double FinishTime) const;
  // Seconds within which the cards of all group members must punch a
  // control; 0 for no member rule.
  int32_t MemberVisitTimeLimit() const { return memberVisitTimeLimit_; }
  void SetMemberVisitTimeLimit(int32_t seconds) { memberVisitTimeLimit_ = seconds; }

  // Sets the points of a control once; a name already set raises
  // DuplicateKey and changes nothing.
  void SetControlPoint(const QString& aControlName, float aPoint, bool aPointMultiple);
  // 0 and false for a control the class gives no points.
  float ControlPoint(const QString& aControlName) const;
  bool ControlPointMultiple(const QString& aControlName) const;
  const Platform::KeyedCollection<QString>& ControlNameTable() const { return controlNames_; }
  // The sum of the positive control points, as of the last CalcFullPoint.
  void CalcFullPoint();
  float FullPoint() const { return fullPoint_; }

  bool IsLiftUpStart() const { return liftUpStart_; }
  void setIsLiftUpStart(bool flag) { liftUpStart_ = flag; }
  // Appends the code; codes stand in the order added, repeats kept.
  void AddPunchingFinishCode(int32_t aUnitCode) { finishCodes_.append(aUnitCode); }
  const QList<int32_t>& PunchingFinishCodeList() const { return finishCodes_; }
  // The codes joined by "/": 9999 as "F", 8888 as "*".
  QString PunchingFinishCodeToString() const;
  bool IsFinishCode(int32_t aUnitCode) const { return finishCodes_.contains(aUnitCode); }
  bool IsAnyUnitFinishCode() const { return IsFinishCode(kAnyUnitCode); }

  // Writes the points of every check: a punch before the start scores
  // nothing; a control counted once scores at its first visit; an
  // every-visit control scores at each visit except one less than a minute
  // after the check before it. aStartPunchTime 10.0 takes the runner's start.
  void RefreshScorePoint(ScoreCheckList* ControlCheckList,
                         const clsScoreRunnerData* aScoreRunnerData,
                         double aStartPunchTime) const;

  clsScoreResultList& ResultList() { return resultList_; }
  const clsScoreResultList& ResultList() const { return resultList_; }
  bool ResultListRefreshedFlag() const { return resultListRefreshed_; }
  void SetResultListRefreshedFlag(bool flag) { resultListRefreshed_ = flag; }
  // Ranks the runners of the class when its result list changed in this pass.
  void RefreshResultList();

  // For the score table reader.
  void SetScoreDataObject(clsScoreData* scoreData) { scoreData_ = scoreData; }
  void SetClassDataObject(const std::shared_ptr<clsClassData>& classData);
  // For the main data, when a class limit edit is replayed.
  void SetClassLimitChangedFlag(bool flag);

 private:
  QString TimeText(double time, const QString& format, const QString& noLimit) const;

  clsScoreData* scoreData_ = nullptr;
  std::weak_ptr<clsClassData> class_;
  QString classObjectId_;
  Platform::KeyedCollection<float> controlPoints_;
  Platform::KeyedCollection<bool> controlPointMultiples_;
  Platform::KeyedCollection<QString> controlNames_;
  float fullPoint_ = 0.0f;
  clsScoreResultList resultList_;
  bool resultListRefreshed_ = false;
  double standardTime_ = kNoTime;
  double extendedTime_ = kNoTime;
  double maximumTime_ = kNoTime;
  int32_t standardDeductionRate_ = 0;
  float standardDeductionPoint_ = 0.0f;
  int32_t extendedDeductionRate_ = 0;
  float extendedDeductionPoint_ = 0.0f;
  int32_t memberVisitTimeLimit_ = 0;
  bool liftUpStart_ = false;
  QList<int32_t> finishCodes_;
};

}  // namespace OrvikClient2
