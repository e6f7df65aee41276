/*
 * Holds the detached form of a course and converts its control setting between arrays, code lists
 * and one text. Indices are 1-based for callers and pass CheckIndex before an array is touched,
 * while controlCount_ and the kind counts say how much of the fixed arrays is in use. That makes
 * order matter: the count is set first, since the leg setters, Clone and setCourseData loop by it.
 * Typed codes come in through ParseCodes and go out through clsCourseData::CodesToString. The
 * option table is shared by a clone and merely pointed to after a copy from a live course.
 */
#include "client/data/clsManagerCourse.h"

#include <algorithm>

#include "client/entities/clsCourseData.h"
#include "common/CclsSplit.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Format.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

const QString kFinishUnitText = QStringLiteral("F");

// Lets 1 to upperBound through; with an upperBound of 0, as for an empty list, any index raises.
void CheckIndex(int32_t index, int upperBound) {
  if (index < 1 || index > upperBound)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("Subscript out of range"));
}

QString MetresText(int32_t metres, const QString& formatExpression,
                   const QString& undefinedExpression) {
  return metres <= 0 ? undefinedExpression : Platform::Format::Value(metres, formatExpression);
}

int32_t CodeValue(const QString& item) {
  const auto code = Platform::Rounding::ToLongHalfEven(Platform::NumberText::LeadingNumber(item));
  if (!code)
    throw Platform::RuntimeError(Platform::ErrorCode::Overflow, QStringLiteral("Overflow"));
  return *code;
}

}  // namespace

// Also serves as the constructor's start state. startIsNotDefined_ and finishIsNotDefined_ are not
// part of the setting and stay.
void clsManagerCourse::ClearControlSetting() {
  unitCodes_ = {};
  unitCodeKinds_ = {};
  finishUnitCodes_ = {};
  noTimingLegs_ = {};
  legNames_.fill(QString());
  controlCount_ = 0;
  isLiftUpStart_ = false;
  finishUnitCodeKind_ = 0;
  allowNoTimingLeg_ = false;
  useLegName_ = false;
}

// Copies through the indexed setters, so a control count above 199 or a kind count above five
// raises instead of giving a partial copy. Old codes beyond a kind count and legs beyond the last
// one are not carried over; those places stay empty in the clone.
std::unique_ptr<clsManagerCourse> clsManagerCourse::Clone() const {
  auto copy = std::make_unique<clsManagerCourse>();
  copy->setCourseName(courseName_);
  copy->setCourseLength(courseLength_);
  copy->setCourseClimb(courseClimb_);
  copy->setFileName(fileName_);
  copy->setCourseShortName(courseShortName_);
  copy->setIsFreePoint(isFreePoint_);
  // Must precede SetNoTimingLeg and SetLegName, which loop by the clone's own count; at its
  // initial 0 they would take over leg 1 alone.
  copy->setControlCount(controlCount_);
  copy->setIsLiftUpStart(isLiftUpStart_);
  copy->setStartIsNotDefined(startIsNotDefined_);
  copy->setFinishIsNotDefined(finishIsNotDefined_);
  for (int32_t control = 1; control <= controlCount_; ++control) {
    copy->setUnitCodeKind(control, UnitCodeKind(control));
    for (int32_t kind = 1; kind <= UnitCodeKind(control); ++kind)
      copy->setUnitCode(control, kind, UnitCode(control, kind));
  }
  copy->setFinishUnitCodeKind(finishUnitCodeKind_);
  for (int32_t kind = 1; kind <= finishUnitCodeKind_; ++kind)
    copy->setFinishUnitCode(kind, FinishUnitCode(kind));
  // The flags of the copy follow from its own legs, not from this record's flags.
  copy->SetNoTimingLeg(QList<bool>(noTimingLegs_.begin(), noTimingLegs_.end()));
  copy->SetLegName(QStringList(legNames_.begin(), legNames_.end()));
  copy->setOptionValueTable(optionValues_);
  return copy;
}

QString clsManagerCourse::LegMark(int32_t legIndex, bool showNoTiming) const {
  // The index is looked up, and so checked, only when showNoTiming is true.
  return showNoTiming && NoTimingLeg(legIndex) ? QStringLiteral("__") : QStringLiteral("-");
}

QString clsManagerCourse::ControlSettingToString(bool showNoTiming) const {
  // Lift-up start, controls 31 and 32/33, leg 2 untimed and finish code 9999 give 0-31__32/33-F
  // when the marks are asked for; without a lift-up start the text begins with the first leg's
  // mark.
  QString text = isLiftUpStart_ ? QStringLiteral("0") : QString();
  for (int32_t control = 1; control <= controlCount_; ++control)
    text += LegMark(control, showNoTiming) + UnitCodeToString(control);
  text += LegMark(controlCount_ + 1, showNoTiming);
  return text + FinishUnitCodeToString();
}

QString clsManagerCourse::CourseLengthToString(const QString& formatExpression,
                                               const QString& undefinedExpression) const {
  return MetresText(courseLength_, formatExpression, undefinedExpression);
}

QString clsManagerCourse::CourseClimbToString(const QString& formatExpression,
                                              const QString& undefinedExpression) const {
  return MetresText(courseClimb_, formatExpression, undefinedExpression);
}

void clsManagerCourse::setUnitCodeKind(int32_t controlIndex, int32_t value) {
  CheckIndex(controlIndex, kMaxControls);
  unitCodeKinds_[controlIndex - 1] = value;
}

int32_t clsManagerCourse::UnitCodeKind(int32_t controlIndex) const {
  CheckIndex(controlIndex, kMaxControls);
  return unitCodeKinds_[controlIndex - 1];
}

void clsManagerCourse::setUnitCode(int32_t controlIndex, int32_t kindIndex, int32_t value) {
  CheckIndex(controlIndex, kMaxControls);
  CheckIndex(kindIndex, kMaxCodeKinds);
  unitCodes_[controlIndex - 1][kindIndex - 1] = value;
}

int32_t clsManagerCourse::UnitCode(int32_t controlIndex, int32_t kindIndex) const {
  CheckIndex(controlIndex, kMaxControls);
  CheckIndex(kindIndex, kMaxCodeKinds);
  return unitCodes_[controlIndex - 1][kindIndex - 1];
}

int32_t clsManagerCourse::ParseCodes(const QString& text, bool finishCodes, int32_t* codes) {
  QString separated = text;
  // Each separator becomes its own comma, so neighbours produce empty items: "31 / 32" reads as
  // 31, 0, 0, 32. The minus counts as a separator too, so a negative code cannot be typed.
  separated.replace(QLatin1Char('/'), QLatin1Char(','))
      .replace(QLatin1Char(' '), QLatin1Char(','))
      .replace(QLatin1Char('-'), QLatin1Char(','));
  Common::CclsSplit split;
  split.setExpression(QStringLiteral(","), separated);
  for (int32_t item = 0; item <= split.Bound(); ++item) {
    // Checked before the write, as codes points at a five-element array; a sixth item raises with
    // the caller's kind count not yet changed.
    CheckIndex(item + 1, kMaxCodeKinds);
    const QString value = split.Value(item);
    // F is compared exactly and just for finish codes; in a control's list it goes to CodeValue
    // like other text.
    codes[item] = finishCodes && value == kFinishUnitText ? kFinishUnit : CodeValue(value);
  }
  return split.Bound() + 1;
}

QString clsManagerCourse::UnitCodeToString(int32_t controlIndex, const QString& delimiter) const {
  CheckIndex(controlIndex, kMaxControls);
  return clsCourseData::CodesToString(unitCodes_[controlIndex - 1].data(),
                                      unitCodeKinds_[controlIndex - 1], delimiter, false);
}

void clsManagerCourse::setUnitCodeToString(int32_t controlIndex, const QString& text) {
  CheckIndex(controlIndex, kMaxControls);
  std::array<int32_t, kMaxCodeKinds>& codes = unitCodes_[controlIndex - 1];
  const int32_t count = ParseCodes(text, false, codes.data());
  unitCodeKinds_[controlIndex - 1] = count;
  // Clears what a longer list left behind: after 31/32/33, setting 40 leaves 40, 0, 0, 0, 0.
  std::fill(codes.begin() + count, codes.end(), 0);
}

void clsManagerCourse::setFinishUnitCode(int32_t kindIndex, int32_t value) {
  CheckIndex(kindIndex, kMaxCodeKinds);
  finishUnitCodes_[kindIndex - 1] = value;
}

int32_t clsManagerCourse::FinishUnitCode(int32_t kindIndex) const {
  CheckIndex(kindIndex, kMaxCodeKinds);
  return finishUnitCodes_[kindIndex - 1];
}

QString clsManagerCourse::FinishUnitCodeToString(const QString& delimiter) const {
  return clsCourseData::CodesToString(finishUnitCodes_.data(), finishUnitCodeKind_, delimiter,
                                      true);
}

void clsManagerCourse::setFinishUnitCodeToString(const QString& text) {
  const int32_t count = ParseCodes(text, true, finishUnitCodes_.data());
  finishUnitCodeKind_ = count;
  std::fill(finishUnitCodes_.begin() + count, finishUnitCodes_.end(), 0);
}

bool clsManagerCourse::NoTimingLeg(int32_t legIndex) const {
  CheckIndex(legIndex, kMaxLegs);
  return noTimingLegs_[legIndex - 1];
}

void clsManagerCourse::SetNoTimingLeg(const QList<bool>& noTimingLegs) {
  // Reset first so the flag ends up describing legs 1 to controlCount_ + 1 of this list; a flag
  // left in the array beyond them does not count, and extra list elements are ignored.
  allowNoTimingLeg_ = false;
  for (int32_t leg = 1; leg <= controlCount_ + 1; ++leg) {
    CheckIndex(leg, kMaxLegs);
    CheckIndex(leg, static_cast<int>(noTimingLegs.size()));
    noTimingLegs_[leg - 1] = noTimingLegs[leg - 1];
    if (noTimingLegs_[leg - 1]) allowNoTimingLeg_ = true;
  }
}

QString clsManagerCourse::LegName(int32_t legIndex) const {
  CheckIndex(legIndex, kMaxLegs);
  return legNames_[legIndex - 1];
}

void clsManagerCourse::SetLegName(const QStringList& legNames) {
  for (int32_t leg = 1; leg <= controlCount_ + 1; ++leg) {
    CheckIndex(leg, kMaxLegs);
    CheckIndex(leg, static_cast<int>(legNames.size()));
    legNames_[leg - 1] = legNames[leg - 1];
    // Set but not reset here, so passing names that are all empty leaves an earlier true in place.
    if (!legNames_[leg - 1].isEmpty()) useLegName_ = true;
  }
}

QString clsManagerCourse::CourseTypeToAlphabetString() const {
  return CourseTypeToString(QStringLiteral("Point-O"), QStringLiteral("Free-Point-O"));
}

QString clsManagerCourse::CourseTypeToString(const QString& pointOExpression,
                                             const QString& freePointOExpression) const {
  return isFreePoint_ ? freePointOExpression : pointOExpression;
}

QString clsManagerCourse::OptionValue(const QString& fieldName) const {
  if (!optionValues_) return QString();
  const QString* value = optionValues_->Find(fieldName);
  return value ? *value : QString();
}

// Works on the record in place: places beyond the live counts keep old values. If control 1 had
// three codes and the live course has two, the third stays in the array, outside the count.
void clsManagerCourse::setCourseData(clsCourseData& courseData) {
  using Common::basCommonFunction::UnescapeComma;
  courseName_ = courseData.CourseName();
  courseLength_ = courseData.CourseLength();
  courseClimb_ = courseData.CourseClimb();
  fileName_ = UnescapeComma(courseData.FileName());
  courseShortName_ = UnescapeComma(courseData.CourseShortName());
  isFreePoint_ = courseData.IsFreePoint();
  controlCount_ = courseData.ControlCount();
  isLiftUpStart_ = courseData.IsLiftUpStart();
  for (int32_t control = 1; control <= controlCount_; ++control) {
    setUnitCodeKind(control, courseData.UnitCodeKind(control));
    for (int32_t kind = 1; kind <= UnitCodeKind(control); ++kind)
      setUnitCode(control, kind, courseData.UnitCode(control, kind));
  }
  finishUnitCodeKind_ = courseData.FinishUnitCodeKind();
  for (int32_t kind = 1; kind <= finishUnitCodeKind_; ++kind)
    setFinishUnitCode(kind, courseData.FinishUnitCode(kind));
  // Copied as it stands; SetNoTimingLeg would derive it from the legs instead.
  allowNoTimingLeg_ = courseData.AllowNoTimingLeg();
  // 199 controls need legs 1 to 200, which fills the array exactly.
  for (int32_t leg = 1; leg <= controlCount_ + 1; ++leg) {
    CheckIndex(leg, kMaxLegs);
    noTimingLegs_[leg - 1] = courseData.NoTimingLeg(leg);
  }
  useLegName_ = courseData.UseLegName();
  for (int32_t leg = 1; leg <= controlCount_ + 1; ++leg) {
    CheckIndex(leg, kMaxLegs);
    legNames_[leg - 1] = UnescapeComma(courseData.LegName(leg));
  }
  // The live course's own table, not a copy; it must outlive this record's use of it.
  optionValues_ =
      std::shared_ptr<OptionTable>(std::shared_ptr<void>(), &courseData.OptionValueTable());
}

}  // namespace OrvikClient2
