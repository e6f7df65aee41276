#pragma once

#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "client/entities/clsResultList.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class CourseControlCodes;

// One course: names, length and climb, the codes accepted at each control, the
// finish unit codes, the legs that are not timed, the leg names, the course
// type and the result list that ranks its finishers across classes.
class clsCourseData {
 public:
  static constexpr int kMaxControls = 199;
  static constexpr int kMaxCodeKinds = 5;
  static constexpr int kMaxLegs = 200;
  static constexpr int kFinishUnit = 9999;  // the finish unit itself, written "F"

  // The first `count` codes joined by `delimiter`; with `finishCodes` the
  // finish unit is written "F". A count above kMaxCodeKinds raises InvalidArgument.
  static QString CodesToString(const int* codes, int count, const QString& delimiter,
                               bool finishCodes);

  clsCourseData();
  clsCourseData(const clsCourseData&) = delete;
  clsCourseData& operator=(const clsCourseData&) = delete;

  // "-" between controls ("__" before a no-timing leg when asked), codes of one
  // control joined by "/", a leading "0" for a lift-up start: -31-32/132-33-F.
  QString ControlSettingToString(bool showNoTiming = false) const;

  QString CourseName() const { return courseName_; }
  // Also renews ObjectId, the default file name and the default short name.
  void setCourseName(const QString& name);
  // The given short name, else the part of the name after its first "-".
  QString CourseShortName() const;
  void setGivenShortName(const QString& shortName) { givenShortName_ = shortName; }
  int CourseIndex() const { return courseIndex_; }
  void setCourseIndex(int index) { courseIndex_ = index; }
  QString ObjectId() const { return objectId_; }

  int CourseLength() const { return courseLength_; }
  void setCourseLength(int metres) { courseLength_ = metres; }
  // The undefined text when the length is below 1, else the length formatted.
  QString CourseLengthToString(const QString& formatExpression = QStringLiteral("#,0\\m"),
                               const QString& undefinedExpression = QString()) const;
  int CourseClimb() const { return courseClimb_; }
  void setCourseClimb(int metres) { courseClimb_ = metres; }
  QString CourseClimbToString(const QString& formatExpression = QStringLiteral("#,0\\m"),
                              const QString& undefinedExpression = QString()) const;

  // A single file-name component for exports: the given file name, else the
  // name-derived default.
  QString FileName() const;
  void setGivenFileName(const QString& fileName);

  int ControlCount() const { return controlCount_; }
  // Above kMaxControls raises SubscriptOutOfRange.
  void setControlCount(int count);
  // Control indexes 1..199 and kinds 1..5; others raise SubscriptOutOfRange.
  int UnitCodeKind(int controlIndex) const;
  void setUnitCodeKind(int controlIndex, int kinds);
  int UnitCode(int controlIndex, int kindIndex) const;
  void setUnitCode(int controlIndex, int kindIndex, int code);
  // The control's codes joined by "/"; empty for a control without codes.
  QString UnitCodeToString(int controlIndex) const;

  bool IsLiftUpStart() const { return isLiftUpStart_; }
  void setIsLiftUpStart(bool flag);
  // Kind indexes 1..5; others raise SubscriptOutOfRange.
  int FinishUnitCode(int kindIndex) const;
  void setFinishUnitCode(int kindIndex, int code);
  // The finish codes joined by "/", 9999 written "F"; empty when there is none.
  QString FinishUnitCodeToString() const;
  int FinishUnitCodeKind() const { return finishUnitCodeKind_; }
  void setFinishUnitCodeKind(int kinds);
  bool IsPunchingFinish() const { return finishUnitCodeKind_ != 0; }

  bool AllowNoTimingLeg() const { return allowNoTimingLeg_; }
  // Leg i ends at control i; leg ControlCount() + 1 at the finish. Leg indexes
  // 1..200; others raise SubscriptOutOfRange.
  bool NoTimingLeg(int legIndex) const;
  // Element i - 1 of the list is leg i's flag, for legs 1..ControlCount() + 1.
  // A list too short raises SubscriptOutOfRange after the legs before the
  // missing one were copied.
  void SetNoTimingLeg(const QList<bool>& noTimingLegs);
  QString LegName(int legIndex) const;
  bool UseLegName() const { return useLegName_; }
  // As SetNoTimingLeg, for the leg names; UseLegName is only ever cleared by
  // ClearControlSetting.
  void SetLegName(const QStringList& legNames);
  // Empties the controls, finish codes, no-timing legs and leg names.
  void ClearControlSetting();

  // Renewed by every change that can change a card check against the course
  // (controls, codes, finish codes, course type, lift-up start); no two
  // courses of a process ever share one, so equal revisions mean the same
  // course as it was.
  uint64_t CheckRevision() const { return checkRevision_; }
  // The codes the course accepts, built once for each revision.
  const CourseControlCodes& ControlCodes() const;

  bool IsFreePoint() const { return isFreePoint_; }
  void setIsFreePoint(bool flag);
  QString CourseTypeToAlphabetString() const;
  QString CourseTypeToString(const QString& pointOExpression,
                             const QString& freePointOExpression) const;

  clsResultList& ResultList() { return resultList_; }
  const clsResultList& ResultList() const { return resultList_; }
  bool ResultListRefreshedFlag() const { return resultListRefreshed_; }
  void setResultListRefreshedFlag(bool flag) { resultListRefreshed_ = flag; }
  // Recomputes the course ranks when the result list changed.
  void RefreshResultList();

  const Platform::KeyedCollection<QString>& OptionValueTable() const { return optionValues_; }
  Platform::KeyedCollection<QString>& OptionValueTable() { return optionValues_; }
  // Empty when the field is not in the table.
  QString OptionValue(const QString& fieldName) const;

 private:
  static void CheckIndex(int index, int upperBound);
  void CheckSettingChanged();

  QString courseName_;
  int courseIndex_ = 0;
  int courseLength_ = 0;
  int courseClimb_ = 0;
  QString givenFileName_;
  QString givenShortName_;
  QString objectId_;
  bool isFreePoint_ = false;
  QString defaultFileName_;
  QString defaultShortName_;
  std::array<std::array<int, kMaxCodeKinds>, kMaxControls> unitCodes_{};
  std::array<int, kMaxControls> unitCodeKinds_{};
  int controlCount_ = 0;
  bool isLiftUpStart_ = false;
  std::array<int, kMaxCodeKinds> finishUnitCodes_{};
  int finishUnitCodeKind_ = 0;
  bool allowNoTimingLeg_ = false;
  std::array<bool, kMaxLegs> noTimingLegs_{};
  bool useLegName_ = false;
  std::array<QString, kMaxLegs> legNames_;
  clsResultList resultList_;
  bool resultListRefreshed_ = false;
  uint64_t checkRevision_ = 0;
  mutable std::shared_ptr<const CourseControlCodes> controlCodes_;
  Platform::KeyedCollection<QString> optionValues_;
};

}  // namespace OrvikClient2
