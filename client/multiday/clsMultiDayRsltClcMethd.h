#pragma once

#include <QString>
#include <cstdint>

namespace OrvikClient2 {

// How a series totals its stages: the method ("simple-time", "race-point" or
// "simple-score"; any other name counts as "simple-time"), the style that
// computes a stage's race points, whether stages run in another class count,
// and how many best stages count (0: all).
class clsMultiDayRsltClcMethd {
 public:
  static inline const QString kSimpleTime = QStringLiteral("simple-time");
  static inline const QString kRacePoint = QStringLiteral("race-point");
  static inline const QString kSimpleScore = QStringLiteral("simple-score");

  QString MethodName() const { return methodName_; }
  void setMethodName(const QString& value) { methodName_ = value; }
  QString StyleObjectId() const { return styleObjectId_; }
  void setStyleObjectId(const QString& value) { styleObjectId_ = value; }
  bool IncludeOtherClass() const { return includeOtherClass_; }
  void setIncludeOtherClass(bool value) { includeOtherClass_ = value; }
  int32_t IncludeRaceCount() const { return includeRaceCount_; }
  void setIncludeRaceCount(int32_t value) { includeRaceCount_ = value; }

  // The name compares exactly, letter case included.
  bool IsRacePoint() const { return methodName_ == kRacePoint; }
  bool IsSimpleScore() const { return methodName_ == kSimpleScore; }
  bool IsSimpleTime() const { return !IsRacePoint() && !IsSimpleScore(); }

 private:
  QString methodName_ = kSimpleTime;
  QString styleObjectId_;
  bool includeOtherClass_ = false;
  int32_t includeRaceCount_ = 0;
};

}  // namespace OrvikClient2
