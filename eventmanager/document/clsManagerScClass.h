#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/KeyedCollection.h"

namespace OrvikClient2 {
class clsScoreClassData;
}

namespace OrvikEventManager2 {

// The event manager's editable copy of one score-orienteering class's rules:
// its times, its two late-penalty scales, the group visit limit, a punched
// start, the punching-finish codes and the points of each control. Values
// only: it raises nothing, checks nothing and touches no file. The class
// name is the key under which the document keeps it.
class clsManagerScClass {
 public:
  using PointTable = Platform::KeyedCollection<float>;
  using MultipleTable = Platform::KeyedCollection<bool>;
  // The punched finish of a SPORTident finish station, and any station.
  static constexpr int32_t kFinishStationCode = 9999;
  static constexpr int32_t kAnyStationCode = 8888;

  clsManagerScClass();

  // Copies the rules, builds new point tables in the source's control order
  // and a new finish-code list.
  void setScoreClassData(const OrvikClient2::clsScoreClassData& source);

  // Durations in days; 10.0 is "not set".
  double StandardTime() const { return standardTime_; }
  void setStandardTime(double value) { standardTime_ = value; }
  double ExtendedTime() const { return extendedTime_; }
  void setExtendedTime(double value) { extendedTime_ = value; }
  double MaximumTime() const { return maximumTime_; }
  void setMaximumTime(double value) { maximumTime_ = value; }
  // The no-limit text for exactly 10.0, else the time in the pattern.
  QString StandardTimeToString(const QString& formatExpression, const QString& noLimitExpression) const;
  QString ExtendedTimeToString(const QString& formatExpression, const QString& noLimitExpression) const;
  QString MaximumTimeToString(const QString& formatExpression, const QString& noLimitExpression) const;

  int32_t StandardDeductionRate() const { return standardDeductionRate_; }
  void setStandardDeductionRate(int32_t value) { standardDeductionRate_ = value; }
  float StandardDeductionPoint() const { return standardDeductionPoint_; }
  void setStandardDeductionPoint(float value) { standardDeductionPoint_ = value; }
  int32_t ExtendedDeductionRate() const { return extendedDeductionRate_; }
  void setExtendedDeductionRate(int32_t value) { extendedDeductionRate_ = value; }
  float ExtendedDeductionPoint() const { return extendedDeductionPoint_; }
  void setExtendedDeductionPoint(float value) { extendedDeductionPoint_ = value; }
  // Seconds; 0 when not used.
  int32_t MemberVisitTimeLimit() const { return memberVisitTimeLimit_; }
  void setMemberVisitTimeLimit(int32_t value) { memberVisitTimeLimit_ = value; }
  bool IsLiftUpStart() const { return isLiftUpStart_; }
  void setIsLiftUpStart(bool value) { isLiftUpStart_ = value; }

  // 0 and false for a control without an entry.
  float ControlPoint(const QString& controlName) const;
  bool ControlPointMultiple(const QString& controlName) const;
  // Replaces any entry of the control in both tables.
  void SetControlPoint(const QString& controlName, float point, bool multiple);
  // A missing control is no error.
  void RemoveControlPoint(const QString& controlName);
  PointTable& ControlPointTable() { return *points_; }
  void setControlPointTable(std::shared_ptr<PointTable> table) { points_ = std::move(table); }
  MultipleTable& ControlPointMultipleTable() { return *multiples_; }
  void setControlPointMultipleTable(std::shared_ptr<MultipleTable> table) {
    multiples_ = std::move(table);
  }

  // The codes joined by the delimiter, 9999 as "F" and 8888 as "*".
  QString PunchingFinishCodeToString(const QString& delimiter) const;
  // Reads codes separated by "/", blanks, "-" or ","; "F" is 9999, "*" 8888.
  void setPunchingFinishCodeToString(const QString& text);
  QList<int32_t>& PunchingFinishCodeList() { return finishCodes_; }
  const QList<int32_t>& PunchingFinishCodeList() const { return finishCodes_; }
  bool IsFinishCode(int32_t code) const { return finishCodes_.contains(code); }

 private:
  double standardTime_;
  double extendedTime_;
  double maximumTime_;
  int32_t standardDeductionRate_ = 0;
  float standardDeductionPoint_ = 0;
  int32_t extendedDeductionRate_ = 0;
  float extendedDeductionPoint_ = 0;
  int32_t memberVisitTimeLimit_ = 0;
  bool isLiftUpStart_ = false;
  std::shared_ptr<PointTable> points_;
  std::shared_ptr<MultipleTable> multiples_;
  QList<int32_t> finishCodes_;
};

}  // namespace OrvikEventManager2
