/*
 * Derives a stage's texts from its stored fields, falling back to another field when one is empty,
 * and copies a stage together with its record tables. A date of 0 adds nothing to the file name
 * and gives an empty date text.
 */
#include "client/multiday/clsMultiDayEventData.h"

#include "client/data/clsManagerClass.h"
#include "client/data/clsManagerCourse.h"
#include "client/entities/clsManagerRunner.h"
#include "client/multiday/MultiDayTables.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Format.h"

namespace OrvikClient2 {

// The copy constructor shares every table pointer, so the record tables present are then replaced
// one by one; an absent table stays absent.
std::shared_ptr<clsMultiDayEventData> clsMultiDayEventData::Copy() const {
  auto copy = std::make_shared<clsMultiDayEventData>(*this);
  if (classTable_) copy->classTable_ = CopyOfRecords(*classTable_);
  if (courseTable_) copy->courseTable_ = CopyOfRecords(*courseTable_);
  if (runnerTable_) copy->runnerTable_ = CopyOfRecords(*runnerTable_);
  return copy;
}

QString clsMultiDayEventData::EventName2a(bool NoBlankFlag) const {
  return NoBlankFlag && eventName2_.isEmpty() ? eventName1_ : eventName2_;
}

QString clsMultiDayEventData::FileName() const {
  if (!fileName_.isEmpty()) return fileName_;
  // The same file name as a class or course of that name gets, with the year in front.
  const QString name = Common::basCommonFunction::NameToFileName(eventName1_);
  // A date in 2024 puts 24_ in front; a stored name was returned above without this prefix.
  if (eventDate_ == 0.0) return name;
  return Platform::Format::Value(eventDate_, QStringLiteral("yy")) + QLatin1Char('_') + name;
}

QString clsMultiDayEventData::EventDateToString(const QString& FormatExpression) const {
  if (eventDate_ == 0.0) return QString();
  return Platform::Format::Value(eventDate_, FormatExpression);
}

QString clsMultiDayEventData::MultiDayDisplayName() const {
  return multiDayDisplayName_.isEmpty() ? multiDayEventId_ : multiDayDisplayName_;
}

}  // namespace OrvikClient2
