/*
 * Holds a course's settings behind 1-based, range-checked accessors and turns them into display
 * text. Setters that affect a card check store their value first and then take a new revision,
 * which also drops the cached accepted codes; ControlCodes rebuilds them on the next request. The
 * control count decides how many legs the leg setters copy and how much the setting text shows, so
 * it has to be set before the legs.
 */
#include "client/entities/clsCourseData.h"

#include <atomic>

#include "client/entities/CourseControlCodes.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Format.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {
namespace {

QString MetresToString(int metres, const QString& formatExpression,
                       const QString& undefinedExpression) {
  if (metres < 1) return undefinedExpression;
  return Platform::Format::Value(metres, formatExpression);
}

// Shared by all courses of the process. Atomic, so that two courses changed on different threads
// still draw different numbers; the first one drawn is 1.
std::atomic<uint64_t> lastCheckRevision{0};

}  // namespace

clsCourseData::clsCourseData() {
  // The arrays already start zeroed; the call also gives the new course a revision of its own.
  ClearControlSetting();
}

// Has to run after the new value is stored. The reset ends the life of the cached object, so a
// reference obtained earlier from ControlCodes must not be kept across a setting change.
void clsCourseData::CheckSettingChanged() {
  checkRevision_ = ++lastCheckRevision;
  controlCodes_.reset();
}

const CourseControlCodes& clsCourseData::ControlCodes() const {
  if (!controlCodes_) controlCodes_ = std::make_shared<const CourseControlCodes>(*this);
  return *controlCodes_;
}

// The upper bound is inclusive, and a bound of 0 rejects every index, which is how an empty leg
// list fails at leg 1.
void clsCourseData::CheckIndex(int index, int upperBound) {
  if (index < 1 || index > upperBound)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("Subscript out of range"));
}

void clsCourseData::setCourseName(const QString& name) {
  courseName_ = name;
  objectId_ = QStringLiteral("COURSE_") + name;
  defaultFileName_ = Common::basCommonFunction::NameToFileName(name);
  QString head;
  QString rest;
  Common::CbasGeneral::SplitAtFirst(name, QStringLiteral("-"), head, rest, false);
  // A name without a hyphen serves whole as its own short name.
  defaultShortName_ = name.contains(QLatin1Char('-')) ? rest : name;
}

QString clsCourseData::CourseShortName() const {
  return givenShortName_.isEmpty() ? defaultShortName_ : givenShortName_;
}

QString clsCourseData::CourseLengthToString(const QString& formatExpression,
                                            const QString& undefinedExpression) const {
  return MetresToString(courseLength_, formatExpression, undefinedExpression);
}

QString clsCourseData::CourseClimbToString(const QString& formatExpression,
                                           const QString& undefinedExpression) const {
  return MetresToString(courseClimb_, formatExpression, undefinedExpression);
}

// The choice is made at each call, so renaming the course changes the result only while no given
// name is stored.
QString clsCourseData::FileName() const {
  return givenFileName_.isEmpty() ? defaultFileName_ : givenFileName_;
}

void clsCourseData::setGivenFileName(const QString& fileName) {
  givenFileName_ = Common::CbasGeneral::ToSafeFileName(fileName);
}

void clsCourseData::setControlCount(int count) {
  // Zero is a valid count but not a valid index, so it bypasses the check. Lowering the count
  // leaves the codes of the dropped controls stored; they show again if it is raised.
  if (count != 0) CheckIndex(count, kMaxControls);
  controlCount_ = count;
  CheckSettingChanged();
}

int clsCourseData::UnitCodeKind(int controlIndex) const {
  CheckIndex(controlIndex, kMaxControls);
  return unitCodeKinds_[controlIndex - 1];
}

// Sets only how many of the control's code slots count; the codes themselves are kept. Zero means
// the control has none.
void clsCourseData::setUnitCodeKind(int controlIndex, int kinds) {
  CheckIndex(controlIndex, kMaxControls);
  if (kinds != 0) CheckIndex(kinds, kMaxCodeKinds);
  unitCodeKinds_[controlIndex - 1] = kinds;
  CheckSettingChanged();
}

int clsCourseData::UnitCode(int controlIndex, int kindIndex) const {
  CheckIndex(controlIndex, kMaxControls);
  CheckIndex(kindIndex, kMaxCodeKinds);
  return unitCodes_[controlIndex - 1][kindIndex - 1];
}

void clsCourseData::setUnitCode(int controlIndex, int kindIndex, int code) {
  CheckIndex(controlIndex, kMaxControls);
  CheckIndex(kindIndex, kMaxCodeKinds);
  unitCodes_[controlIndex - 1][kindIndex - 1] = code;
  CheckSettingChanged();
}

QString clsCourseData::CodesToString(const int* codes, int count, const QString& delimiter,
                                    bool finishCodes) {
  QStringList items;
  for (int kind = 1; kind <= count; ++kind) {
    // Checked on each pass, so a count of 6 raises SubscriptOutOfRange before a sixth code is
    // read. A count of 0 skips the loop and gives empty text.
    CheckIndex(kind, kMaxCodeKinds);
    const int code = codes[kind - 1];
    items.append(finishCodes && code == kFinishUnit ? QStringLiteral("F") : QString::number(code));
  }
  return items.join(delimiter);
}

QString clsCourseData::UnitCodeToString(int controlIndex) const {
  CheckIndex(controlIndex, kMaxControls);
  // With false, a control code of 9999 stays a number; only finish codes turn it into "F".
  return CodesToString(unitCodes_[controlIndex - 1].data(), unitCodeKinds_[controlIndex - 1],
                       QStringLiteral("/"), false);
}

int clsCourseData::FinishUnitCode(int kindIndex) const {
  CheckIndex(kindIndex, kMaxCodeKinds);
  return finishUnitCodes_[kindIndex - 1];
}

void clsCourseData::setFinishUnitCode(int kindIndex, int code) {
  CheckIndex(kindIndex, kMaxCodeKinds);
  finishUnitCodes_[kindIndex - 1] = code;
  CheckSettingChanged();
}

void clsCourseData::setFinishUnitCodeKind(int kinds) {
  if (kinds != 0) CheckIndex(kinds, kMaxCodeKinds);
  finishUnitCodeKind_ = kinds;
  CheckSettingChanged();
}

QString clsCourseData::FinishUnitCodeToString() const {
  return CodesToString(finishUnitCodes_.data(), finishUnitCodeKind_, QStringLiteral("/"), true);
}

// With controls 31 and 32, an untimed second leg, finish code 9999 and showNoTiming set, the text
// is "-31__32-F"; a lift-up start makes it "0-31__32-F".
QString clsCourseData::ControlSettingToString(bool showNoTiming) const {
  const QString noTimingMarker = QStringLiteral("__");
  const QString legMarker = QStringLiteral("-");
  QString text = isLiftUpStart_ ? QStringLiteral("0") : QString();
  for (int control = 1; control <= controlCount_; ++control) {
    text += showNoTiming && noTimingLegs_[control - 1] ? noTimingMarker : legMarker;
    text += UnitCodeToString(control);
  }
  // The leg to the finish sits at index controlCount_, at most 199, which is why the leg arrays
  // hold one entry more than there are controls.
  text += showNoTiming && noTimingLegs_[controlCount_] ? noTimingMarker : legMarker;
  return text + FinishUnitCodeToString();
}

bool clsCourseData::NoTimingLeg(int legIndex) const {
  CheckIndex(legIndex, kMaxLegs);
  return noTimingLegs_[legIndex - 1];
}

void clsCourseData::SetNoTimingLeg(const QList<bool>& noTimingLegs) {
  // Cleared first so that the flag reflects just the legs copied by this call. With 3 controls the
  // list needs 4 elements; flags stored for legs beyond those stay as they were.
  allowNoTimingLeg_ = false;
  for (int leg = 1; leg <= controlCount_ + 1; ++leg) {
    CheckIndex(leg, static_cast<int>(noTimingLegs.size()));
    noTimingLegs_[leg - 1] = noTimingLegs[leg - 1];
    if (noTimingLegs_[leg - 1]) allowNoTimingLeg_ = true;
  }
}

QString clsCourseData::LegName(int legIndex) const {
  CheckIndex(legIndex, kMaxLegs);
  return legNames_[legIndex - 1];
}

void clsCourseData::SetLegName(const QStringList& legNames) {
  for (int leg = 1; leg <= controlCount_ + 1; ++leg) {
    CheckIndex(leg, static_cast<int>(legNames.size()));
    legNames_[leg - 1] = legNames[leg - 1];
    // An empty name still overwrites the stored one but leaves useLegName_ alone.
    if (!legNames_[leg - 1].isEmpty()) useLegName_ = true;
  }
}

void clsCourseData::ClearControlSetting() {
  for (auto& codes : unitCodes_) codes.fill(0);
  unitCodeKinds_.fill(0);
  controlCount_ = 0;
  isLiftUpStart_ = false;
  finishUnitCodes_.fill(0);
  finishUnitCodeKind_ = 0;
  allowNoTimingLeg_ = false;
  noTimingLegs_.fill(false);
  useLegName_ = false;
  legNames_.fill(QString());
  // Called last so that the new revision stands for the fully emptied setting. The course type,
  // names, length and climb are not touched.
  CheckSettingChanged();
}

void clsCourseData::setIsLiftUpStart(bool flag) {
  isLiftUpStart_ = flag;
  CheckSettingChanged();
}

void clsCourseData::setIsFreePoint(bool flag) {
  isFreePoint_ = flag;
  CheckSettingChanged();
}

QString clsCourseData::CourseTypeToAlphabetString() const {
  return isFreePoint_ ? QStringLiteral("Free-Point-O") : QStringLiteral("Point-O");
}

QString clsCourseData::CourseTypeToString(const QString& pointOExpression,
                                          const QString& freePointOExpression) const {
  return isFreePoint_ ? freePointOExpression : pointOExpression;
}

void clsCourseData::RefreshResultList() {
  // The flag is read but not reset here, so every call ranks again until the flag is cleared
  // through its setter.
  if (resultListRefreshed_) resultList_.RefreshCourseRank();
}

QString clsCourseData::OptionValue(const QString& fieldName) const {
  const QString* value = optionValues_.Find(fieldName);
  return value ? *value : QString();
}

}  // namespace OrvikClient2
