#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "client/base/clsPhysicalCardData.h"
#include "client/entities/PunchMatch.h"
#include "client/entities/clsCheckDetailItem.h"

namespace OrvikClient2 {

class CardPunchCodes;
class CourseControlCodes;
class clsCourseData;
class clsEmitCardData;

// Checks one Emit card against one course with the alignment, re-timing and
// result rules of the SPORTident check, on card times (time since the card
// clock's zero) instead of times of day. It also tells whether the card's
// clock was started for this race at all ("NO ACTIVATE"). On the card as
// checked, punch 1 is the start record and the last punch the race end.
//
// A checker keeps the outcome of its last Check; callers make a new checker
// for each check. Its tables are sized to the card and the course.
class clsEmitChecker {
 public:
  static constexpr int32_t kNoCard = 991;
  static constexpr int32_t kSettingError = 999;
  static constexpr int32_t kNoActivate = 99;

  // Returns the number of missing controls; kNoCard without a card,
  // kSettingError without a course that has controls or a punching finish,
  // kNoActivate for a card not started for this race. With a backup list the
  // checker checks its own copy of the card with the backup cards' punches
  // merged in.
  int32_t Check(std::shared_ptr<clsEmitCardData> aEmitCardData,
                const PhysicalCardList* aBackupCardDataList,
                std::shared_ptr<const clsCourseData> aCourseData, bool aUseDnfResult,
                bool aIgnoreMissPunch);

  // The lowest result Check can give the card against the course, so that
  // a search over many courses passes over those that cannot fit better.
  static int32_t LeastResult(const CardPunchCodes& card, const clsCourseData& course);
  static CardPunchCodes PunchCodes(const clsEmitCardData& card);

  QString Result() const { return result_; }
  int32_t PunchCount() const { return punchCount_; }
  // 1..N the control the punch stands for; 0 none; -1 punch 1 of a lift-up
  // start; -2 the finish punch; -3 the race end. An index outside raises
  // SubscriptOutOfRange.
  int32_t PunchControlIndex(int punchIndex) const;
  int32_t ControlCount() const { return controlCount_; }
  // Card time of control 0..N's punch; -1 missing. An index outside raises
  // SubscriptOutOfRange.
  double ControlTime(int controlIndex) const;
  // Card time of the finish punch of a punching finish; -1 otherwise.
  double FinishTime() const { return finishTime_; }
  // Card time of the race end.
  double ReadTime() const { return readTime_; }

  // The card punch by punch, with each missing control where it belongs.
  // `cardTimeBaseHour` is the time of day of card time 0, `startTime` the
  // runner's start time.
  std::vector<clsCheckDetailItem> CheckDetail(double cardTimeBaseHour, double startTime) const;
  // The faults of the card in words; empty when there are none.
  QString DisqDetail() const;

  std::shared_ptr<clsEmitCardData> EmitCardData() const { return card_; }
  std::shared_ptr<const clsCourseData> CourseData() const { return course_; }

 private:
  bool IsActivated() const;
  void RetimeInOrder(const CourseControlCodes& codes);
  bool HoldsOutcome() const { return card_ && course_; }

  QString result_;
  int32_t punchCount_ = 0;
  std::vector<double> cardTimes_;  // punch card times, 1..punchCount_
  int32_t controlCount_ = 0;
  PunchMatch match_;
  double finishTime_ = 0.0;
  double readTime_ = 0.0;
  std::shared_ptr<clsEmitCardData> card_;
  std::shared_ptr<const clsCourseData> course_;
};

}  // namespace OrvikClient2
