/*
 * Fills a detached record from a live class and turns its limits and times into text. setClassData
 * copies the values one by one, rebuilds the list of point names and points at the live class's
 * option table without owning it, so OptionValue reads the live options while the other values
 * stay as copied. The text methods first compare with the value that stands for none and format
 * the rest through Platform::Format. The two runner lists exist from construction and are not
 * touched by the copy.
 */
#include "client/data/clsManagerClass.h"

#include "client/entities/clsClassData.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsInterTimeList.h"
#include "client/entities/clsManagerRunner.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Format.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

// Both lists must exist from the start, since their getters dereference the pointers without a
// check.
clsManagerClass::clsManagerClass()
    : settledRunners_(std::make_shared<RunnerList>()),
      noneRunners_(std::make_shared<RunnerList>()) {}

QString clsManagerClass::LimitPercentToString(const QString& formatExpression,
                                              const QString& noLimitExpression) const {
  if (limitPercent_ == 0) return noLimitExpression;
  return Platform::Format::Value(limitPercent_, formatExpression);
}

QString clsManagerClass::LimitTimeToString(const QString& formatExpression,
                                           const QString& noLimitExpression) const {
  if (limitTime_ == kNoTime) return noLimitExpression;
  return Platform::Format::Value(limitTime_, formatExpression);
}

QString clsManagerClass::FinishTimeLimitToString(const QString& formatExpression,
                                                 const QString& noFinishLimitExpression) const {
  if (finishTimeLimit_ == kNoTime) return noFinishLimitExpression;
  return Platform::Format::Value(finishTimeLimit_, formatExpression);
}

QString clsManagerClass::WinningTimeToString(const QString& formatExpression,
                                             const QString& noWinningExpression) const {
  // Here 0.0 stands for none, unlike the two time limits above, where kNoTime does and 0.0 is
  // formatted.
  if (winningTime_ == 0.0) return noWinningExpression;
  return Platform::Format::Value(winningTime_, formatExpression);
}

QString clsManagerClass::OptionValue(const QString& fieldName) const {
  if (!optionValues_) return QString();
  const QString* value = optionValues_->Find(fieldName);
  return value ? *value : QString();
}

QString clsManagerClass::IntermediatePointName(int32_t index) const {
  if (index < 1)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("Subscript out of range"));
  // With three points, 3 reads pointNames_[2] and 4 gives an empty text.
  return index > pointNames_.size() ? QString() : pointNames_[index - 1];
}

void clsManagerClass::setClassData(const clsClassData& classData) {
  className_ = classData.ClassName();
  courseName_ = classData.CourseName();
  fileName_ = Common::basCommonFunction::UnescapeComma(classData.FileName());
  qualifyCount_ = classData.QualifyCount();
  prizeCount_ = classData.PrizeCount();
  limitTime_ = classData.LimitTime();
  limitPercent_ = classData.LimitPercent();
  limitRoundType_ = classData.LimitRoundType();
  limitRoundUnit_ = classData.LimitRoundUnit();
  finishTimeLimit_ = classData.FinishTimeLimit();
  winningTime_ = classData.WinningTime();
  // The live class's own table, not a copy; it must outlive this record's use of it.
  optionValues_ =
      std::shared_ptr<const OptionTable>(std::shared_ptr<void>(), &classData.OptionValueTable());
  // Without this a second copy into the same record would append after the old names.
  pointNames_.clear();
  const int pointCount = classData.IntermediateTimeListTable().Count();
  for (int i = 1; i <= pointCount; ++i) {
    const clsInterTimeList* list = classData.IntermediateTimeList(i);
    const clsInterPointData* point = list ? list->IntermediatePointData() : nullptr;
    // A gap still takes a place: if point 2 is missing, point 3 stays reachable under index 3.
    pointNames_.append(point ? point->PointName() : QString());
  }
  entryCount_ = classData.RunnerTable().Count();
}

}  // namespace OrvikClient2
