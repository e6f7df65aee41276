#pragma once

#include <QString>

namespace OrvikClient2 {

// One intermediate point of the event: a control whose punches arrive during
// the race, at which times and ranks are shown before the finish.
class clsInterPointData {
 public:
  QString PointName() const { return pointName_; }
  // Also sets ObjectId to "POINT_" and the name.
  void setPointName(const QString& name);
  // 1-based position in the event's point table: the slot a runner keeps its
  // time and rank for this point under.
  int PointIndex() const { return pointIndex_; }
  void setPointIndex(int index) { pointIndex_ = index; }
  int ControlCode() const { return controlCode_; }
  void setControlCode(int code) { controlCode_ = code; }
  QString ObjectId() const { return objectId_; }

 private:
  QString pointName_;
  int pointIndex_ = 0;
  int controlCode_ = 0;
  QString objectId_;
};

}  // namespace OrvikClient2
