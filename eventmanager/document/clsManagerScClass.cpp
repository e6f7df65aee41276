/*
 * Holds the rules of one score class for editing, filled from a client's score class or through
 * setters. Points and multiple marks live in two tables keyed by control name, and the methods
 * that load, set or remove a control act on both to keep their keys alike. Code that edits or
 * replaces one table directly has to keep the other matched. The finish codes go to text and back
 * through two methods that use the same letter and star.
 */
#include "eventmanager/document/clsManagerScClass.h"

#include "client/base/OrvikEntityTypes.h"
#include "client/score/clsScoreClassData.h"
#include "platform/Format.h"
#include "platform/NumberText.h"

namespace OrvikEventManager2 {

namespace {

// The comparison is exact, so the marker must be stored unchanged; a time only close to it is
// formatted like any other.
QString ScoreTimeText(double time, const QString& format, const QString& noLimit) {
  return time == OrvikClient2::kNoTime ? noLimit : Platform::Format::Value(time, format);
}

}  // namespace

// Both tables exist from the start because the accessors dereference them without a check.
clsManagerScClass::clsManagerScClass()
    : standardTime_(OrvikClient2::kNoTime),
      extendedTime_(OrvikClient2::kNoTime),
      maximumTime_(OrvikClient2::kNoTime),
      points_(std::make_shared<PointTable>()),
      multiples_(std::make_shared<MultipleTable>()) {}

void clsManagerScClass::setScoreClassData(const OrvikClient2::clsScoreClassData& source) {
  standardDeductionPoint_ = source.StandardDeductionPoint();
  standardDeductionRate_ = source.StandardDeductionRate();
  extendedDeductionPoint_ = source.ExtendedDeductionPoint();
  extendedDeductionRate_ = source.ExtendedDeductionRate();
  memberVisitTimeLimit_ = source.MemberVisitTimeLimit();
  standardTime_ = source.StandardTime();
  extendedTime_ = source.ExtendedTime();
  maximumTime_ = source.MaximumTime();
  isLiftUpStart_ = source.IsLiftUpStart();
  // New tables are made instead of emptying the old ones, so a holder of an earlier shared table
  // does not see its content change.
  points_ = std::make_shared<PointTable>();
  multiples_ = std::make_shared<MultipleTable>();
  for (const QString& name : source.ControlNameTable()) {
    // A name the source lists twice is taken once, which leaves one entry per control in both
    // tables.
    if (points_->HasKey(name)) continue;
    points_->Add(source.ControlPoint(name), name);
    multiples_->Add(source.ControlPointMultiple(name), name);
  }
  finishCodes_ = source.PunchingFinishCodeList();
}

QString clsManagerScClass::StandardTimeToString(const QString& formatExpression,
                                                const QString& noLimitExpression) const {
  return ScoreTimeText(standardTime_, formatExpression, noLimitExpression);
}

QString clsManagerScClass::ExtendedTimeToString(const QString& formatExpression,
                                                const QString& noLimitExpression) const {
  return ScoreTimeText(extendedTime_, formatExpression, noLimitExpression);
}

QString clsManagerScClass::MaximumTimeToString(const QString& formatExpression,
                                               const QString& noLimitExpression) const {
  return ScoreTimeText(maximumTime_, formatExpression, noLimitExpression);
}

float clsManagerScClass::ControlPoint(const QString& controlName) const {
  const float* point = points_->Find(controlName);
  return point ? *point : 0.0f;
}

bool clsManagerScClass::ControlPointMultiple(const QString& controlName) const {
  const bool* multiple = multiples_->Find(controlName);
  return multiple ? *multiple : false;
}

void clsManagerScClass::SetControlPoint(const QString& controlName, float point, bool multiple) {
  RemoveControlPoint(controlName);
  points_->Add(point, controlName);
  multiples_->Add(multiple, controlName);
}

void clsManagerScClass::RemoveControlPoint(const QString& controlName) {
  // Each table is asked separately, because one replaced through its setter may lack a control
  // that the other has.
  if (points_->HasKey(controlName)) points_->Remove(controlName);
  if (multiples_->HasKey(controlName)) multiples_->Remove(controlName);
}

QString clsManagerScClass::PunchingFinishCodeToString(const QString& delimiter) const {
  QStringList texts;
  for (int32_t code : finishCodes_) {
    if (code == kFinishStationCode)
      texts << QStringLiteral("F");
    else if (code == kAnyStationCode)
      texts << QStringLiteral("*");
    else
      texts << QString::number(code);
  }
  return texts.join(delimiter);
}

// All separators become commas and the empty pieces are skipped: "F/31 - 32" turns into
// "F,31,,,32" and gives 9999, 31, 32. The minus sign is a separator too, so "-5" is read as 5.
// Only a capital F stands for the finish, and an empty text leaves the list empty.
void clsManagerScClass::setPunchingFinishCodeToString(const QString& text) {
  QString separated = text;
  separated.replace(u'/', u',').replace(u' ', u',').replace(u'-', u',');
  finishCodes_.clear();
  for (const QString& piece : separated.trimmed().split(u',')) {
    const QString code = piece.trimmed();
    if (code.isEmpty()) continue;
    if (code == u"F")
      finishCodes_ << kFinishStationCode;
    else if (code == u"*")
      finishCodes_ << kAnyStationCode;
    else
      finishCodes_ << static_cast<int32_t>(Platform::NumberText::LeadingNumber(code));
  }
}

}  // namespace OrvikEventManager2
