#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class clsCourseData;

// One course detached for editing by the event manager and the course
// windows: names, length, climb, course type and the control setting, which
// is up to five alternative codes at each of up to 199 controls, up to five
// finish codes, and a no-timing flag and a name for each leg. Leg i runs to
// control i, leg ControlCount + 1 to the finish. The arrays keep their fixed
// size whatever ControlCount is; every index outside them raises
// SubscriptOutOfRange. Plain values only: it raises nothing, reads and writes
// no file and never touches the synchronised data.
class clsManagerCourse {
 public:
  using OptionTable = Platform::KeyedCollection<QString>;
  static constexpr int kMaxControls = 199;
  static constexpr int kMaxCodeKinds = 5;
  static constexpr int kMaxLegs = 200;
  static constexpr int32_t kFinishUnit = 9999;  // the finish unit itself, written "F"

  clsManagerCourse() { ClearControlSetting(); }

  // Empties the controls, finish codes, no-timing legs and leg names; names,
  // length, climb, file name, course type and options stay.
  void ClearControlSetting();
  // A new record with the same content, sharing this record's option table.
  std::unique_ptr<clsManagerCourse> Clone() const;
  // The whole setting as one text: a leading "0" for a lift-up start, each
  // leg's mark ("-", or "__" for a no-timing leg when asked) before its
  // control's codes joined by "/", the last leg's mark, then the finish codes
  // with 9999 as "F": 0-31-32/33-34-F.
  QString ControlSettingToString(bool showNoTiming = false) const;

  void setCourseName(const QString& value) { courseName_ = value; }
  QString CourseName() const { return courseName_; }
  void setCourseShortName(const QString& value) { courseShortName_ = value; }
  QString CourseShortName() const { return courseShortName_; }
  void setCourseLength(int32_t value) { courseLength_ = value; }
  int32_t CourseLength() const { return courseLength_; }
  // The undefined text when the length is 0 or less.
  QString CourseLengthToString(const QString& formatExpression = kMetrePattern,
                               const QString& undefinedExpression = QString()) const;
  void setCourseClimb(int32_t value) { courseClimb_ = value; }
  int32_t CourseClimb() const { return courseClimb_; }
  QString CourseClimbToString(const QString& formatExpression = kMetrePattern,
                              const QString& undefinedExpression = QString()) const;
  void setFileName(const QString& value) { fileName_ = value; }
  QString FileName() const { return fileName_; }
  // Not checked when set; members that walk the controls check it.
  void setControlCount(int32_t value) { controlCount_ = value; }
  int32_t ControlCount() const { return controlCount_; }
  void setUnitCodeKind(int32_t controlIndex, int32_t value);
  int32_t UnitCodeKind(int32_t controlIndex) const;
  void setUnitCode(int32_t controlIndex, int32_t kindIndex, int32_t value);
  int32_t UnitCode(int32_t controlIndex, int32_t kindIndex) const;
  // The control's codes joined by the delimiter; empty without codes.
  QString UnitCodeToString(int32_t controlIndex,
                           const QString& delimiter = QStringLiteral("/")) const;
  // Reads codes separated by "/", blank, "-" or ","; an empty item reads as
  // code 0. A sixth code raises SubscriptOutOfRange with the first five stored.
  void setUnitCodeToString(int32_t controlIndex, const QString& text);
  void setIsLiftUpStart(bool value) { isLiftUpStart_ = value; }
  bool IsLiftUpStart() const { return isLiftUpStart_; }
  void setFinishUnitCode(int32_t kindIndex, int32_t value);
  int32_t FinishUnitCode(int32_t kindIndex) const;
  // As for a control, with 9999 written "F" and "F" read as 9999.
  QString FinishUnitCodeToString(const QString& delimiter = QStringLiteral("/")) const;
  void setFinishUnitCodeToString(const QString& text);
  void setFinishUnitCodeKind(int32_t value) { finishUnitCodeKind_ = value; }
  int32_t FinishUnitCodeKind() const { return finishUnitCodeKind_; }
  bool AllowNoTimingLeg() const { return allowNoTimingLeg_; }
  bool NoTimingLeg(int32_t legIndex) const;
  // Element i - 1 holds leg i's flag, for legs 1..ControlCount + 1. A list
  // too short raises SubscriptOutOfRange after the legs before the missing one.
  void SetNoTimingLeg(const QList<bool>& noTimingLegs);
  QString LegName(int32_t legIndex) const;
  bool UseLegName() const { return useLegName_; }
  // As SetNoTimingLeg; UseLegName is only ever cleared by ClearControlSetting.
  void SetLegName(const QStringList& legNames);
  bool IsPunchingFinish() const { return finishUnitCodeKind_ != 0; }
  void setIsFreePoint(bool value) { isFreePoint_ = value; }
  bool IsFreePoint() const { return isFreePoint_; }
  void setStartIsNotDefined(bool value) { startIsNotDefined_ = value; }
  bool StartIsNotDefined() const { return startIsNotDefined_; }
  void setFinishIsNotDefined(bool value) { finishIsNotDefined_ = value; }
  bool FinishIsNotDefined() const { return finishIsNotDefined_; }
  QString CourseTypeToAlphabetString() const;
  QString CourseTypeToString(const QString& pointOExpression,
                             const QString& freePointOExpression) const;
  void setOptionValueTable(std::shared_ptr<OptionTable> table) { optionValues_ = std::move(table); }
  const std::shared_ptr<OptionTable>& OptionValueTable() const { return optionValues_; }
  // Empty when the field is not in the table or there is no table.
  QString OptionValue(const QString& fieldName) const;

  // Copies the live course as it stands, flags included, without emptying the
  // setting first; the start and finish editing flags stay. Short name, file
  // name and leg names still carrying a change record's comma escape are
  // unescaped, so an edit never turns them into new names.
  void setCourseData(clsCourseData& courseData);

 private:
  static inline const QString kMetrePattern = QStringLiteral("#,0\\m");
  // Splits a typed code list into at most five codes; returns their number.
  static int32_t ParseCodes(const QString& text, bool finishCodes, int32_t* codes);
  QString LegMark(int32_t legIndex, bool showNoTiming) const;

  QString courseName_;
  QString courseShortName_;
  int32_t courseLength_ = 0;
  int32_t courseClimb_ = 0;
  QString fileName_;
  bool isFreePoint_ = false;
  bool startIsNotDefined_ = false;
  bool finishIsNotDefined_ = false;
  int32_t controlCount_ = 0;
  bool isLiftUpStart_ = false;
  int32_t finishUnitCodeKind_ = 0;
  bool allowNoTimingLeg_ = false;
  bool useLegName_ = false;
  std::array<std::array<int32_t, kMaxCodeKinds>, kMaxControls> unitCodes_{};
  std::array<int32_t, kMaxControls> unitCodeKinds_{};
  std::array<int32_t, kMaxCodeKinds> finishUnitCodes_{};
  std::array<bool, kMaxLegs> noTimingLegs_{};
  std::array<QString, kMaxLegs> legNames_;
  std::shared_ptr<OptionTable> optionValues_;
};

}  // namespace OrvikClient2
