#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

#include "client/base/OrvikEntityTypes.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class clsClassData;
class clsManagerRunner;

// One class detached for editing by the event manager: names, course, prize
// and qualification counts, time limits, winning time, option values, its
// intermediate points, its start plan and its entries with and without a
// start time. Plain values only: it raises nothing, reads and writes no file
// and never touches the synchronised data.
class clsManagerClass {
 public:
  using OptionTable = Platform::KeyedCollection<QString>;
  // Entries keyed by start number in decimal, shared with the event manager's runner table.
  using RunnerList = Platform::KeyedCollection<std::shared_ptr<clsManagerRunner>>;

  clsManagerClass();

  void setClassName(const QString& value) { className_ = value; }
  QString ClassName() const { return className_; }
  void setQualifyCount(int32_t value) { qualifyCount_ = value; }
  int32_t QualifyCount() const { return qualifyCount_; }
  void setPrizeCount(int32_t value) { prizeCount_ = value; }
  int32_t PrizeCount() const { return prizeCount_; }
  void setLimitPercent(int32_t value) { limitPercent_ = value; }
  int32_t LimitPercent() const { return limitPercent_; }
  // The no-limit text for 0.
  QString LimitPercentToString(const QString& formatExpression = QStringLiteral("0\\%"),
                               const QString& noLimitExpression = QStringLiteral("-")) const;
  void setLimitTime(double value) { limitTime_ = value; }
  double LimitTime() const { return limitTime_; }
  // The no-limit text for exactly 10.0.
  QString LimitTimeToString(const QString& formatExpression = kTimePattern,
                            const QString& noLimitExpression = kNoTimeText) const;
  void setFinishTimeLimit(double value) { finishTimeLimit_ = value; }
  double FinishTimeLimit() const { return finishTimeLimit_; }
  QString FinishTimeLimitToString(const QString& formatExpression = kTimePattern,
                                  const QString& noFinishLimitExpression = kNoTimeText) const;
  void setLimitRoundType(OrvikRoundType value) { limitRoundType_ = value; }
  OrvikRoundType LimitRoundType() const { return limitRoundType_; }
  void setLimitRoundUnit(double value) { limitRoundUnit_ = value; }
  double LimitRoundUnit() const { return limitRoundUnit_; }
  void setWinningTime(double value) { winningTime_ = value; }
  double WinningTime() const { return winningTime_; }
  // The no-winning-time text for 0; a negative time is formatted.
  QString WinningTimeToString(const QString& formatExpression = kTimePattern,
                              const QString& noWinningExpression = kNoTimeText) const;
  void setFileName(const QString& value) { fileName_ = value; }
  QString FileName() const { return fileName_; }
  void setCourseName(const QString& value) { courseName_ = value; }
  QString CourseName() const { return courseName_; }
  // None until a copy from a live class shares that class's own table.
  const OptionTable* OptionValueTable() const { return optionValues_.get(); }
  // Empty when the field is not in the table or there is no table.
  QString OptionValue(const QString& fieldName) const;
  int32_t IntermediateCount() const { return static_cast<int32_t>(pointNames_.size()); }
  // Empty beyond the last point; below 1 raises SubscriptOutOfRange.
  QString IntermediatePointName(int32_t index) const;

  // The start plan and the last draw, kept for the event manager's start-time draw.
  void setStartSlotBegin(double value) { startSlotBegin_ = value; }
  double StartSlotBegin() const { return startSlotBegin_; }
  // Minutes; -1.0 means the class has no start plan.
  void setStartSlotInterval(double value) { startSlotInterval_ = value; }
  double StartSlotInterval() const { return startSlotInterval_; }
  void setStartSlotVacantInterval(int32_t value) { startSlotVacantInterval_ = value; }
  int32_t StartSlotVacantInterval() const { return startSlotVacantInterval_; }
  void setStartSlotVacantBeginSize(int32_t value) { startSlotVacantBeginSize_ = value; }
  int32_t StartSlotVacantBeginSize() const { return startSlotVacantBeginSize_; }
  void setStartSlotVacantEndSize(int32_t value) { startSlotVacantEndSize_ = value; }
  int32_t StartSlotVacantEndSize() const { return startSlotVacantEndSize_; }
  void setStartDrawSlotBegin(double value) { startDrawSlotBegin_ = value; }
  double StartDrawSlotBegin() const { return startDrawSlotBegin_; }
  void setStartDrawSlotInterval(double value) { startDrawSlotInterval_ = value; }
  double StartDrawSlotInterval() const { return startDrawSlotInterval_; }
  void setStartDrawSlotSize(int32_t value) { startDrawSlotSize_ = value; }
  int32_t StartDrawSlotSize() const { return startDrawSlotSize_; }

  RunnerList& StartTimeSettledRunnerList() { return *settledRunners_; }
  void setStartTimeSettledRunnerList(std::shared_ptr<RunnerList> list) {
    settledRunners_ = std::move(list);
  }
  RunnerList& StartTimeNoneRunnerList() { return *noneRunners_; }
  void setStartTimeNoneRunnerList(std::shared_ptr<RunnerList> list) {
    noneRunners_ = std::move(list);
  }
  // The live class's number of entries when it was copied.
  int32_t EntryCount() const { return entryCount_; }

  // Copies the live class's settings, option table (shared), point names and
  // entry count; the start plan and the runner lists stay as they were. A
  // file name still carrying a change record's comma escape is unescaped.
  void setClassData(const clsClassData& classData);

 private:
  static inline const QString kTimePattern = QStringLiteral("h\\:nn\\:ss");
  static inline const QString kNoTimeText = QStringLiteral("-:--:--");

  QString className_;
  int32_t qualifyCount_ = 0;
  int32_t prizeCount_ = 0;
  int32_t limitPercent_ = 0;
  double limitTime_ = kNoTime;
  double finishTimeLimit_ = kNoTime;
  OrvikRoundType limitRoundType_ = ortRoundUp;
  double limitRoundUnit_ = kOneMinute;
  double winningTime_ = 0.0;
  QString fileName_;
  QString courseName_;
  std::shared_ptr<const OptionTable> optionValues_;
  QStringList pointNames_;
  double startSlotBegin_ = 0.0;
  double startSlotInterval_ = -1.0;
  int32_t startSlotVacantInterval_ = 0;
  int32_t startSlotVacantBeginSize_ = 0;
  int32_t startSlotVacantEndSize_ = 0;
  double startDrawSlotBegin_ = 0.0;
  double startDrawSlotInterval_ = 0.0;
  int32_t startDrawSlotSize_ = 0;
  std::shared_ptr<RunnerList> settledRunners_;
  std::shared_ptr<RunnerList> noneRunners_;
  int32_t entryCount_ = 0;
};

}  // namespace OrvikClient2
