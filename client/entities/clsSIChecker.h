#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "client/base/clsPhysicalCardData.h"
#include "client/entities/PunchMatch.h"
#include "client/entities/SIModifiedTimes.h"
#include "client/entities/clsCheckDetailItem.h"

namespace OrvikClient2 {

class CardPunchCodes;
class CourseControlCodes;
class clsCourseData;
class clsRunnerData;
class clsSICardData;

// Checks one SPORTident card against one course: which control each punch
// stands for, which controls are missing, whether the finish unit was
// punched, and the card's result: "OK", "P" and the number of missing
// controls, "DNF", or one of the refusals "DISQ" (no punches), "SETTING ERROR"
// (no usable course) and "READ PRIMARY CARD FIRST" (no card). Times are date
// values in days with the milliseconds apart; -1 means no time.
//
// A checker keeps the outcome of its last Check; callers make a new checker
// for each check. Its tables are sized to the card and the course.
class clsSIChecker {
 public:
  static constexpr int32_t kNoCard = 991;
  static constexpr int32_t kSettingError = 999;

  // Returns the number of missing controls; kNoCard without a card,
  // kSettingError without a course that has controls or a punching finish,
  // 0 for a card without punches. With a backup list the checker checks its
  // own copy of the card with the backup cards' punches merged in.
  int32_t Check(std::shared_ptr<clsSICardData> aSICardData, const PhysicalCardList* aBackupCardDataList,
                std::shared_ptr<const clsCourseData> aCourseData,
                std::shared_ptr<const clsRunnerData> aRunnerData, bool aOvernightFlag,
                bool aUseDnfResult, bool aIgnoreMissPunch);

  // The lowest result Check can give the card against the course, so that
  // a search over many courses passes over those that cannot fit better.
  static int32_t LeastResult(const CardPunchCodes& card, const clsCourseData& course);
  static CardPunchCodes PunchCodes(const clsSICardData& card);

  QString Result() const { return result_; }
  int32_t PunchCount() const { return punchCount_; }
  // 1..N the control the punch stands for; 0 none; -1 the start punch of a
  // lift-up start; -2 the finish punch. An index outside raises SubscriptOutOfRange.
  int32_t PunchControlIndex(int punchIndex) const;
  // 0 outside the punches.
  double ModifiedPunchTime(int punchIndex) const;
  int32_t ModifiedPunchMilliSec(int punchIndex) const;
  int32_t ControlCount() const { return controlCount_; }
  // Control 0..N; -1 missing, 0 punched without a time. An index outside
  // raises SubscriptOutOfRange.
  double ControlTime(int controlIndex) const;
  int32_t ControlMilliSec(int controlIndex) const;
  double StartPunchTime() const { return startPunchTime_; }
  int32_t StartPunchMilliSec() const { return startPunchMilliSec_; }
  double FinishPunchTime() const { return finishPunchTime_; }
  int32_t FinishPunchMilliSec() const { return finishPunchMilliSec_; }
  double ModifiedFinishUnitTime() const { return times_.FinishTime; }
  int32_t ModifiedFinishUnitMilliSec() const { return times_.FinishMilliSec; }
  double ModifiedStartUnitTime() const { return times_.StartTime; }
  int32_t ModifiedStartUnitMilliSec() const { return times_.StartMilliSec; }
  double CheckTime() const { return times_.CheckTime; }

  // The card punch by punch, with each missing control where it belongs.
  std::vector<clsCheckDetailItem> CheckDetail() const;
  // The faults of the card in words; empty when there are none.
  QString DisqDetail() const;

  std::shared_ptr<clsSICardData> SICardData() const { return card_; }
  std::shared_ptr<const clsCourseData> CourseData() const { return course_; }

 private:
  void RetimeInOrder(const CourseControlCodes& codes);
  bool HoldsOutcome() const { return card_ && course_; }

  QString result_;
  int32_t punchCount_ = 0;
  int32_t controlCount_ = 0;
  PunchMatch match_;
  double startPunchTime_ = -1.0;
  int32_t startPunchMilliSec_ = 0;
  double finishPunchTime_ = -1.0;
  int32_t finishPunchMilliSec_ = 0;
  SIModifiedTimes times_;
  std::shared_ptr<clsSICardData> card_;
  std::shared_ptr<const clsCourseData> course_;
  std::shared_ptr<const clsRunnerData> runner_;
};

}  // namespace OrvikClient2
