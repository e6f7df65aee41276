#pragma once

#include <QString>
#include <memory>

#include "platform/KeyedCollection.h"

namespace Telvane2 {

class clsAnalyzer;
class clsLapData;
class clsResultsHolder;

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

  // The runners of every class that runs the segment, cut to its legs; with
  // a sex option only runners of that sex, and the option in the name.
  // Not executed.
  std::unique_ptr<clsAnalyzer> Analyzer(const QString& sexOption = QString()) const;
  std::unique_ptr<clsResultsHolder> ResultsHolder(const QString& sexOption = QString()) const;
  // A new record of the runner's legs from the segment's first control,
  // started at his clock time there; "N/A" unless every leg is timed.
  std::shared_ptr<clsLapData> MakeSegmentLap(clsLapData& runner, int firstPosition) const;

  void SetControlCount(int controlCount) { controlCount_ = controlCount; }
  void SetSegmentName(const QString& name) { segmentName_ = name; }
  void SetSegmentBinaryName(const QString& name) { segmentBinaryName_ = name; }

 private:
  QString DataSetNameFor(const QString& sexOption) const;
  template <class DataSet>
  void Fill(DataSet& dataSet, const QString& sexOption) const;

  int controlCount_ = 0;
  QString segmentName_;
  QString segmentBinaryName_;
};

}  // namespace Telvane2
