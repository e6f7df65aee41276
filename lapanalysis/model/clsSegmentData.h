#pragma once

#include <QString>

#include "platform/KeyedCollection.h"

namespace Telvane2 {

// A stretch of at least two legs that two or more courses share.
class clsSegmentData {
 public:
  // "course number <TAB> position of the first control", each its own key.
  Platform::KeyedCollection<QString> TargetCourseTable;
  // "class name;position", keyed by the class name.
  Platform::KeyedCollection<QString> TargetClassList;

  int ControlCount() const { return controlCount_; }
  const QString& SegmentName() const { return segmentName_; }
  const QString& SegmentBinaryName() const { return segmentBinaryName_; }

  void SetControlCount(int controlCount) { controlCount_ = controlCount; }
  void SetSegmentName(const QString& name) { segmentName_ = name; }
  void SetSegmentBinaryName(const QString& name) { segmentBinaryName_ = name; }

 private:
  int controlCount_ = 0;
  QString segmentName_;
  QString segmentBinaryName_;
};

}  // namespace Telvane2
