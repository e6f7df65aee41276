/*
 * Matches the punches of one card to the controls of one course and keeps the findings, so that
 * the accessors, CheckDetail and DisqDetail can read them afterwards. Check stores the card,
 * course and runner, copies the codes into match_, has times_ fix the times, sets the start and
 * finish punches apart and matches the rest in free or course order. In course order RetimeInOrder
 * then assigns the punches a second time. Punch tables count from 1, with slot 0 unused.
 */
#include "client/entities/clsSIChecker.h"

#include <algorithm>
#include <cmath>

#include "client/base/OrvikEntityTypes.h"
#include "client/base/clsSICardData.h"
#include "client/entities/CheckedArrayValue.h"
#include "client/entities/CourseCheckReport.h"
#include "client/entities/CourseControlCodes.h"
#include "client/entities/CourseSearch.h"
#include "client/entities/clsCourseData.h"
#include "client/entities/clsRunnerData.h"

namespace OrvikClient2 {

namespace {

// Both marks are negative so that they cannot be mistaken for a control number (1..N) or for 0, a
// punch that stands for nothing.
constexpr int32_t kSILiftUpStartIndex = -1;
constexpr int32_t kSIFinishIndex = -2;

// Matched controls always count as punched: a punch without a time gives 0.
std::vector<double> RaisedToZero(std::vector<double> times) {
  // A time of -1 becomes 0, since -1 in the control times would read as missing; 0.5 stays 0.5.
  // The vector is a copy, so the caller's table keeps its -1.
  for (double& time : times) time = std::max(time, 0.0);
  return times;
}

}  // namespace

// A card without punches is "DISQ" on every course, with nothing missing.
int32_t clsSIChecker::LeastResult(const CardPunchCodes& card, const clsCourseData& course) {
  // The course is tested before the punches, as in Check: an empty card on a course without
  // controls or punching finish gives 999, not 0.
  if (!course.IsPunchingFinish() && course.ControlCount() == 0) return kSettingError;
  if (card.PunchCount() == 0) return 0;
  return card.LeastMissing(course.ControlCodes());
}

CardPunchCodes clsSIChecker::PunchCodes(const clsSICardData& card) {
  std::vector<int32_t> codes(card.PunchCount());
  for (int i = 1; i <= card.PunchCount(); ++i) codes[i - 1] = card.ControlCode(i);
  return CardPunchCodes(std::move(codes));
}

int32_t clsSIChecker::Check(std::shared_ptr<clsSICardData> aSICardData,
                            const PhysicalCardList* aBackupCardDataList,
                            std::shared_ptr<const clsCourseData> aCourseData,
                            std::shared_ptr<const clsRunnerData> aRunnerData, bool aOvernightFlag,
                            bool aUseDnfResult, bool aIgnoreMissPunch) {
  if (!aSICardData) {
    result_ = QStringLiteral("READ PRIMARY CARD FIRST");
    return kNoCard;
  }
  card_ = CardWithBackups(aSICardData, aBackupCardDataList, &clsPhysicalCardData::SICardData);
  course_ = std::move(aCourseData);
  runner_ = std::move(aRunnerData);
  times_.CheckTime = card_->CheckTime();
  if (!course_ || (!course_->IsPunchingFinish() && course_->ControlCount() == 0)) {
    result_ = QStringLiteral("SETTING ERROR");
    return kSettingError;
  }

  const int n = course_->ControlCount();
  controlCount_ = n;
  punchCount_ = card_->PunchCount();
  match_.codes.assign(punchCount_ + 1, 0);
  for (int i = 1; i <= punchCount_; ++i) match_.codes[i] = card_->ControlCode(i);
  match_.Reset(n);
  startPunchTime_ = finishPunchTime_ = kNoCardTime;
  startPunchMilliSec_ = finishPunchMilliSec_ = 0;
  // The 0 returned here is also what a complete card gives, so callers must tell the two apart by
  // the result text.
  if (punchCount_ == 0) {
    match_.controlIndexes.assign(2, 0);  // punch 1 reads as standing for nothing
    result_ = QStringLiteral("DISQ");
    return 0;
  }
  result_.clear();
  // This has to run before the start and finish blocks below, which read StartTime and PunchTimes
  // from times_.
  times_.Fix(*card_, runner_.get(), aOvernightFlag);

  const CourseControlCodes& codes = course_->ControlCodes();
  int first = 1;
  int last = punchCount_;
  if (course_->IsLiftUpStart() && match_.codes[1] == clsSICardData::kStartCode) {
    startPunchTime_ = times_.StartTime;
    startPunchMilliSec_ = times_.StartMilliSec;
    match_.controlIndexes[1] = kSILiftUpStartIndex;
    first = 2;
  }
  if (course_->IsPunchingFinish()) {
    // A finish of 0 means none was found: last stays at the final punch and finishPunchTime_ stays
    // at no time. With 10 punches and the finish at 9, last becomes 8, so punch 10 is left out of
    // the matching as well.
    const int finish = match_.LastFinishPunch(codes, punchCount_);
    if (finish != 0) {
      finishPunchTime_ = times_.PunchTimes[finish];
      finishPunchMilliSec_ = times_.PunchMilliSecs[finish];
      match_.controlIndexes[finish] = kSIFinishIndex;
      last = finish - 1;
    }
  }

  int32_t missing = 0;
  if (course_->IsFreePoint()) {
    missing = match_.MatchFreeOrder(codes, 1, last, times_.PunchTimes, times_.PunchMilliSecs);
  } else {
    // The alignment works on the card's own times, not the fixed ones. The extra slot keeps punch
    // i at index i.
    std::vector<double> cardTimes(punchCount_ + 1, 0.0);
    std::vector<int32_t> cardMilliSecs(punchCount_ + 1, 0);
    for (int i = 1; i <= punchCount_; ++i) {
      cardTimes[i] = card_->PunchTime(i);
      // Rounds to the nearest whole number, where a bare cast would drop the fraction: 249.6 gives
      // 250, not 249.
      cardMilliSecs[i] = static_cast<int32_t>(std::lround(card_->PunchMilliSec(i)));
    }
    missing = match_.MatchInOrder(codes, first, last, RaisedToZero(cardTimes), cardMilliSecs);
    // This may move or clear the finish punch, so it must come before the result text is built.
    // The count of missing controls stays as the alignment gave it.
    RetimeInOrder(codes);
  }
  // The test n > 0 keeps a course without controls from having slot 0 read as its last control.
  result_ = CourseCheckReport::ResultText(*course_, finishPunchTime_ != kNoCardTime,
                                          n > 0 && match_.controlTimes[n] == kNoCardTime, missing,
                                          aUseDnfResult, aIgnoreMissPunch);
  return missing;
}

// The alignment settles which controls count as punched; their times come
// from the earliest punches that fit, in course order, with the fixed times.
void clsSIChecker::RetimeInOrder(const CourseControlCodes& codes) {
  // The marks of the alignment go first, because a punch it used may stand for nothing after the
  // second pass.
  std::fill(match_.controlIndexes.begin(), match_.controlIndexes.end(), 0);
  int next = 1;
  if (startPunchTime_ != kNoCardTime) {
    match_.controlIndexes[1] = kSILiftUpStartIndex;
    next = 2;
  }
  // The returned punch number is where the finish search below begins, so the finish is looked for
  // behind the punches taken for controls.
  next = match_.RetimeControls(codes, next, punchCount_, RaisedToZero(times_.PunchTimes),
                               times_.PunchMilliSecs);
  // Without a finish from Check none is searched for here: this step can move or drop a finish,
  // but not add one.
  if (finishPunchTime_ == kNoCardTime) return;
  const int finish = match_.FindFinishPunch(codes, next, punchCount_);
  if (finish == 0) {
    finishPunchTime_ = kNoCardTime;
    finishPunchMilliSec_ = 0;
    return;
  }
  finishPunchTime_ = times_.PunchTimes[finish];
  finishPunchMilliSec_ = times_.PunchMilliSecs[finish];
  match_.controlIndexes[finish] = kSIFinishIndex;
}

int32_t clsSIChecker::PunchControlIndex(int punchIndex) const {
  return CheckedArrayValue(match_.controlIndexes, punchIndex, 1);
}

double clsSIChecker::ModifiedPunchTime(int punchIndex) const {
  // The size includes the unused slot 0, so a table of size 6 answers for punches 1 to 5.
  if (punchIndex < 1 || punchIndex >= static_cast<int>(times_.PunchTimes.size())) return 0.0;
  return times_.PunchTimes[punchIndex];
}

int32_t clsSIChecker::ModifiedPunchMilliSec(int punchIndex) const {
  if (punchIndex < 1 || punchIndex >= static_cast<int>(times_.PunchMilliSecs.size())) return 0;
  return times_.PunchMilliSecs[punchIndex];
}

double clsSIChecker::ControlTime(int controlIndex) const {
  return CheckedArrayValue(match_.controlTimes, controlIndex, 0);
}

int32_t clsSIChecker::ControlMilliSec(int controlIndex) const {
  return CheckedArrayValue(match_.controlMilliSecs, controlIndex, 0);
}

std::vector<clsCheckDetailItem> clsSIChecker::CheckDetail() const {
  std::vector<clsCheckDetailItem> items;
  if (!HoldsOutcome()) return items;
  // Two marks for no time meet in this method: kNoTime for the runner's start, kNoCardTime for
  // card times and the items.
  const double runnerStart = runner_ ? runner_->StartTime() : kNoTime;
  const auto steps =
      CourseCheckReport::DetailSteps(*course_, match_.Checked(finishPunchTime_ != kNoCardTime, true));
  for (const auto& step : steps) {
    clsCheckDetailItem item = CourseCheckReport::DetailItem(step, match_.codes);
    item.CardTime = kNoCardTime;
    item.CheckHour = item.NoPunchFlag ? kNoCardTime : ModifiedPunchTime(step.punchIndex);
    // The elapsed time counts from the runner's start time, or from the card's start time when the
    // runner has none. A punch at 0.40625 (9:45) after a start at 0.375 (9:00) gives 0.03125 days,
    // or 45 minutes.
    if (item.CheckHour == kNoCardTime)
      item.CheckTime = kNoCardTime;
    else if (runnerStart != kNoTime)
      item.CheckTime = item.CheckHour - runnerStart;
    else if (times_.StartTime != kNoCardTime)
      item.CheckTime = item.CheckHour - times_.StartTime;
    else
      item.CheckTime = kNoCardTime;
    items.push_back(item);
  }
  return items;
}

QString clsSIChecker::DisqDetail() const {
  if (!HoldsOutcome()) return QString();
  return CourseCheckReport::FaultText(*course_,
                                      match_.Checked(finishPunchTime_ != kNoCardTime, true));
}

}  // namespace OrvikClient2
