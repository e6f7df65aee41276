#pragma once

#include <QString>
#include <memory>

#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class clsManagerClass;
class clsManagerCourse;
class clsManagerRunner;

// One stage of a multi-day series: its names, date, terrain, file name, data
// folder, stage id (the key of every per-stage table of an entry and of every
// stage result), display name and whether it counts towards the totals; and,
// while the event manager or the document reader holds the stage, its class,
// course and runner tables with their option fields and the field-name lines
// of its start and open lists. The tables are shared with whoever set them and
// are absent until set.
class clsMultiDayEventData {
 public:
  using ManagerClassTable = Platform::KeyedCollection<std::shared_ptr<clsManagerClass>>;
  using ManagerCourseTable = Platform::KeyedCollection<std::shared_ptr<clsManagerCourse>>;
  using ManagerRunnerTable = Platform::KeyedCollection<std::shared_ptr<clsManagerRunner>>;
  using FieldNameTable = Platform::KeyedCollection<QString>;

  // A copy with tables of its own holding copies of the class, course and
  // runner records; the option field tables stay shared.
  std::shared_ptr<clsMultiDayEventData> Copy() const;

  QString EventName() const { return eventName1_; }
  QString EventName1() const { return eventName1_; }
  void setEventName1(const QString& value) { eventName1_ = value; }
  QString EventName2() const { return eventName2_; }
  void setEventName2(const QString& value) { eventName2_ = value; }
  // With NoBlankFlag, EventName1 while EventName2 is empty.
  QString EventName2a(bool NoBlankFlag) const;
  // 0 means no date.
  double EventDate() const { return eventDate_; }
  void setEventDate(double value) { eventDate_ = value; }
  // The stored name, or one made from EventName1 and the date when none is stored.
  QString FileName() const;
  void setFileName(const QString& value) { fileName_ = value; }
  QString TerrainName() const { return terrainName_; }
  void setTerrainName(const QString& value) { terrainName_ = value; }
  // Empty when there is no date.
  QString EventDateToString(const QString& FormatExpression = QStringLiteral("yyyy\\/mm\\/dd")) const;
  QString MultiDayEventId() const { return multiDayEventId_; }
  void setMultiDayEventId(const QString& value) { multiDayEventId_ = value; }
  // The stage id when no display name is stored.
  QString MultiDayDisplayName() const;
  void setMultiDayDisplayName(const QString& value) { multiDayDisplayName_ = value; }
  bool ExcludeFromTotalResults() const { return excludeFromTotalResults_; }
  void setExcludeFromTotalResults(bool value) { excludeFromTotalResults_ = value; }
  QString DataFolderPath() const { return dataFolderPath_; }
  void setDataFolderPath(const QString& value) { dataFolderPath_ = value; }

  std::shared_ptr<ManagerClassTable> ClassTable() const { return classTable_; }
  void setClassTable(std::shared_ptr<ManagerClassTable> value) { classTable_ = std::move(value); }
  std::shared_ptr<FieldNameTable> ClassOptionFieldTable() const { return classOptionFields_; }
  void setClassOptionFieldTable(std::shared_ptr<FieldNameTable> value) {
    classOptionFields_ = std::move(value);
  }
  std::shared_ptr<ManagerCourseTable> CourseTable() const { return courseTable_; }
  void setCourseTable(std::shared_ptr<ManagerCourseTable> value) { courseTable_ = std::move(value); }
  std::shared_ptr<FieldNameTable> CourseOptionFieldTable() const { return courseOptionFields_; }
  void setCourseOptionFieldTable(std::shared_ptr<FieldNameTable> value) {
    courseOptionFields_ = std::move(value);
  }
  std::shared_ptr<ManagerRunnerTable> RunnerTable() const { return runnerTable_; }
  void setRunnerTable(std::shared_ptr<ManagerRunnerTable> value) { runnerTable_ = std::move(value); }
  std::shared_ptr<FieldNameTable> RunnerOptionFieldTable() const { return runnerOptionFields_; }
  void setRunnerOptionFieldTable(std::shared_ptr<FieldNameTable> value) {
    runnerOptionFields_ = std::move(value);
  }
  QString StartListFieldString() const { return startListFieldString_; }
  void setStartListFieldString(const QString& value) { startListFieldString_ = value; }
  QString OpenListFieldString() const { return openListFieldString_; }
  void setOpenListFieldString(const QString& value) { openListFieldString_ = value; }

 private:
  QString eventName1_;
  QString eventName2_;
  double eventDate_ = 0.0;
  QString terrainName_;
  QString fileName_;
  QString dataFolderPath_;
  QString multiDayEventId_;
  QString multiDayDisplayName_;
  bool excludeFromTotalResults_ = false;
  std::shared_ptr<ManagerClassTable> classTable_;
  std::shared_ptr<FieldNameTable> classOptionFields_;
  std::shared_ptr<ManagerCourseTable> courseTable_;
  std::shared_ptr<FieldNameTable> courseOptionFields_;
  std::shared_ptr<ManagerRunnerTable> runnerTable_;
  std::shared_ptr<FieldNameTable> runnerOptionFields_;
  QString startListFieldString_;
  QString openListFieldString_;
};

}  // namespace OrvikClient2
