#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/base/clsPhysicalCardData.h"
#include "client/entities/LapTimeList.h"
#include "client/entities/clsCheckDetailItem.h"
#include "client/entities/clsEmitChecker.h"
#include "client/entities/clsSIChecker.h"

namespace OrvikClient2 {

class LapDataSource;
class clsCardItem;
class clsCourseData;
class clsEmitCardData;
class clsRunnerData;
class clsSICardData;

// One competitor's punching card turned into laps against a course: the card
// is checked with its card system's course check, the check kept, and one lap
// computed per leg. Built once from one source (a runner, a read card item, a
// bare card, or a physical card with a given course and times), it does not
// follow later changes; a caller that needs current laps builds a new one.
// Only a check against another course changes it afterwards.
//
// Times are date values in days; 10.0 is no start time and -1 no finish,
// record, punch or check time.
class clsLapData {
 public:
  static inline const QString kTimePattern = QStringLiteral("h\\:nn\\:ss");
  static inline const QString kCardNumberPattern = QStringLiteral("\\<0000\\>");

  // Library-internal setters: the source first, then exactly one builder.
  // The source is used only while a builder runs.
  void SetDataSystemObject(const LapDataSource* source);
  // The runner's read cards against its course, with the laps entered by
  // hand unless they are to be ignored.
  void SetRunnerData(std::shared_ptr<clsRunnerData> runner, bool ignoreManualLap);
  // One read card; with useCardUser against the course of the card's user,
  // otherwise against the course that fits it best.
  void SetCardItem(std::shared_ptr<clsCardItem> cardItem, bool useCardUser);
  // A bare card against the course that fits it best.
  void SetEmitCardData(std::shared_ptr<clsEmitCardData> emitCard);
  void SetSICardData(std::shared_ptr<clsSICardData> siCard);
  // A card against a given course, with given start, finish and record times.
  void SetPhysicalCardData(const clsPhysicalCardData& card,
                           std::shared_ptr<const clsCourseData> course, double startTime,
                           double finishTime, double recordTime);

  // Laps, legs 1..LapCount().
  int32_t LapCount() const { return laps_.Count(); }
  double LapTime(int index) const { return laps_.Time(index, freePoint_); }
  QString LapTimeToString(int index, const QString& formatExpression = QString(),
                          const QString& noLap = QString(),
                          const QString& skipLap = QStringLiteral("-"),
                          const QString& disqLap = QStringLiteral("X")) const;
  QString LapTimeTypeToString(int index, const QString& normalLap = QStringLiteral("normal"),
                              const QString& noLap = QStringLiteral("none"),
                              const QString& skipLap = QStringLiteral("skip"),
                              const QString& disqLap = QStringLiteral("disq")) const;

  // The card's punches, 1..PunchCount(), in card order.
  int32_t PunchCount() const;
  int32_t PunchUnitCode(int punchIndex) const;
  // "F" for the finish unit, "S" for a start record, else the code.
  QString PunchUnitCodeToString(int punchIndex) const;
  // Emit: the card time; SPORTident: the time since the card's start punch.
  double PunchUnitTime(int punchIndex) const;
  // The punch's time of day.
  double PunchUnitHour(int punchIndex) const;
  QString PunchUnitTimeToString(int punchIndex,
                                const QString& formatExpression = kTimePattern) const;
  QString PunchUnitHourToString(int punchIndex,
                                const QString& formatExpression = kTimePattern) const;
  // ".hh" hundredths of a SPORTident punch; empty for none and for Emit.
  QString PunchUnitHourMilliSecToString(int punchIndex) const;
  int32_t PunchControlIndex(int punchIndex) const;
  // "S" the start punch, "F" the finish punch, empty for no control and the
  // race end, else the control.
  QString PunchControlIndexToString(int punchIndex) const;

  // "--:--:--" for a SPORTident card, which keeps no read time of its own.
  QString ReadDateToString(const QString& formatExpression = kTimePattern) const;
  QString DisqDetail() const;
  // None without a runner or a check.
  std::optional<std::vector<clsCheckDetailItem>> CheckDetail() const;
  QString CheckResult() const;

  // A test card's time: its finish punch, else its last control.
  QString TestRunTimeToString(const QString& formatExpression = kTimePattern,
                              bool withInfo = false) const;
  QString TestRunDetail() const;
  QString TestRunDisqDetail() const;

  // Checks the card against another course as well; the other-course laps
  // are built when makeLap is set. The same course again changes nothing.
  void CheckAnotherCourse(std::shared_ptr<const clsCourseData> courseData, bool makeLap);
  int32_t PunchAnotherControlIndex(int punchIndex) const;
  QString PunchAnotherControlIndexToString(int punchIndex) const;
  int32_t AnotherLapCount() const { return anotherLaps_.Count(); }
  double AnotherLapTime(int index) const { return anotherLaps_.Time(index, anotherFreePoint_); }
  QString AnotherLapTimeToString(int index, const QString& formatExpression = QString(),
                                 const QString& noLap = QString(),
                                 const QString& skipLap = QStringLiteral("-"),
                                 const QString& disqLap = QStringLiteral("X")) const;
  QString AnotherDisqDetail() const;
  QString AnotherCheckResult() const;

  std::shared_ptr<clsEmitCardData> EmitCardData() const { return emitCard_; }
  const clsEmitChecker* EmitChecker() const { return emitCheck_.get(); }
  std::shared_ptr<clsSICardData> SICardData() const { return siCard_; }
  const clsSIChecker* SIChecker() const { return siCheck_.get(); }
  clsRunnerData* RunnerData() const { return runner_.get(); }
  const clsCourseData* CourseData() const { return course_.get(); }
  QString CourseName() const;
  const clsCardItem* CardItem() const { return cardItem_.get(); }
  int32_t CardNumber() const;
  QString CardNumberToString(const QString& formatExpression = kCardNumberPattern) const;
  const clsEmitChecker* AnotherEmitChecker() const { return anotherEmitCheck_.get(); }
  const clsSIChecker* AnotherSIChecker() const { return anotherSICheck_.get(); }
  bool FreePointFlag() const { return freePoint_; }
  double CheckTime() const { return checkTime_; }

 private:
  // What the Emit check gives, else what the SI check gives, else `none`.
  template <class Value, class Get>
  static Value FromCheck(const std::unique_ptr<clsEmitChecker>& emitCheck,
                         const std::unique_ptr<clsSIChecker>& siCheck, Value none, Get get) {
    if (emitCheck) return get(*emitCheck);
    if (siCheck) return get(*siCheck);
    return none;
  }

  void ClearSources();
  void TakeRunnerTimes();
  void TakeRunnerCards();
  void MakeCardFromItem();
  void BuildLaps();
  void CheckCard();
  // The course that fits the card best among the event's courses; none when
  // every course leaves it at 989 or more.
  std::shared_ptr<const clsCourseData> BestCourse();
  void BuildAnotherLaps();
  void ApplyManualLaps(bool ignoreManualLap);
  QString PunchIndexText(int32_t controlIndex) const;

  const LapDataSource* source_ = nullptr;
  bool overnightFlag_ = false;
  bool useDnfResult_ = false;
  bool ignoreMissPunch_ = false;

  std::shared_ptr<clsRunnerData> runner_;
  std::shared_ptr<const clsCourseData> course_;
  std::shared_ptr<clsCardItem> cardItem_;
  std::shared_ptr<clsEmitCardData> emitCard_;
  std::shared_ptr<clsSICardData> siCard_;
  std::optional<PhysicalCardList> backupCards_;
  std::unique_ptr<clsEmitChecker> emitCheck_;
  std::unique_ptr<clsSIChecker> siCheck_;
  double startTime_ = 10.0;
  double finishTime_ = -1.0;
  double recordTime_ = -1.0;
  bool searchCourse_ = false;
  bool freePoint_ = false;
  double checkTime_ = -1.0;
  double cardTimeBase_ = 0.0;
  LapTimeList laps_;

  std::shared_ptr<const clsCourseData> anotherCourse_;
  std::unique_ptr<clsEmitChecker> anotherEmitCheck_;
  std::unique_ptr<clsSIChecker> anotherSICheck_;
  bool anotherFreePoint_ = false;
  LapTimeList anotherLaps_;
};

}  // namespace OrvikClient2
