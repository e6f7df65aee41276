#include "client/entities/clsEmitChecker.h"

#include <algorithm>

#include "client/base/OrvikEntityTypes.h"
#include "client/base/clsEmitCardData.h"
#include "client/entities/CheckedArrayValue.h"
#include "client/entities/CourseCheckReport.h"
#include "client/entities/CourseControlCodes.h"
#include "client/entities/CourseSearch.h"
#include "client/entities/clsCourseData.h"

namespace OrvikClient2 {

namespace {

constexpr int32_t kRaceEndIndex = -3;

}  // namespace

int32_t clsEmitChecker::Check(std::shared_ptr<clsEmitCardData> aEmitCardData,
                              const PhysicalCardList* aBackupCardDataList,
                              std::shared_ptr<const clsCourseData> aCourseData,
                              bool aUseDnfResult, bool aIgnoreMissPunch) {
  if (!aEmitCardData) {
    result_ = QStringLiteral("READ PRIMARY CARD FIRST");
    return kNoCard;
  }
  card_ = CardWithBackups(aEmitCardData, aBackupCardDataList, &clsPhysicalCardData::EmitCardData);
  course_ = std::move(aCourseData);
  if (!course_ || (!course_->IsPunchingFinish() && course_->ControlCount() == 0)) {
    result_ = QStringLiteral("SETTING ERROR");
    return kSettingError;
  }

  const int n = course_->ControlCount();
  controlCount_ = n;
  punchCount_ = card_->PunchCount();
  match_.codes.assign(punchCount_ + 1, 0);
  cardTimes_.assign(punchCount_ + 1, 0.0);
  for (int i = 1; i <= punchCount_; ++i) {
    match_.codes[i] = card_->UnitCode(i);
    cardTimes_[i] = card_->UnitTime(i);
  }
  match_.Reset(n);
  result_.clear();
  finishTime_ = readTime_ = kNoCardTime;

  // A card without punches (none is ever decoded) has neither a start
  // record nor a race end: it is checked as a card that punched nothing.
  const CourseControlCodes& codes = course_->ControlCodes();
  int last = 0;
  if (punchCount_ > 0) {
    readTime_ = cardTimes_[punchCount_];
    match_.controlIndexes[punchCount_] = kRaceEndIndex;
    if (course_->IsLiftUpStart()) match_.controlIndexes[1] = kLiftUpStartIndex;
    last = punchCount_ - 1;
    if (course_->IsPunchingFinish()) {
      const int finish = match_.LastFinishPunch(codes, punchCount_ - 1);
      if (finish != 0) {
        finishTime_ = cardTimes_[finish];
        match_.controlIndexes[finish] = kFinishIndex;
        last = finish - 1;
      }
    }
  }

  // Punch 1 is the start record: it never fills a free-order control.
  const std::vector<int32_t> noMilliSecs;
  const int32_t missing =
      course_->IsFreePoint() ? match_.MatchFreeOrder(codes, 2, last, cardTimes_, noMilliSecs)
                             : match_.MatchInOrder(codes, 1, last, cardTimes_, noMilliSecs);
  if (!IsActivated()) {
    result_ = QStringLiteral("NO ACTIVATE");
    return kNoActivate;
  }
  if (!course_->IsFreePoint()) RetimeInOrder(codes);
  result_ = CourseCheckReport::ResultText(*course_, finishTime_ != kNoCardTime,
                                          n > 0 && match_.controlTimes[n] == kNoCardTime, missing,
                                          aUseDnfResult, aIgnoreMissPunch);
  return missing;
}

// Any course may find the card not started for this race.
int32_t clsEmitChecker::LeastResult(const CardPunchCodes& card, const clsCourseData& course) {
  if (!course.IsPunchingFinish() && course.ControlCount() == 0) return kSettingError;
  return std::min(kNoActivate, card.LeastMissing(course.ControlCodes()));
}

CardPunchCodes clsEmitChecker::PunchCodes(const clsEmitCardData& card) {
  std::vector<int32_t> codes(card.PunchCount());
  for (int i = 1; i <= card.PunchCount(); ++i) codes[i - 1] = card.UnitCode(i);
  return CardPunchCodes(std::move(codes));
}

// A card started for this race has punches that run forward in card time;
// consecutive punches of one code and the weak-battery marks aside.
bool clsEmitChecker::IsActivated() const {
  int32_t previousCode = 0;
  double previousTime = 0.0;
  for (int p = 2; p <= punchCount_; ++p) {
    const int32_t code = match_.codes[p];
    if (code == clsEmitCardData::kBatteryShortCode) continue;
    if (code != previousCode && cardTimes_[p] <= previousTime) return false;
    previousCode = code;
    previousTime = cardTimes_[p];
  }
  return true;
}

// The alignment settles which controls count as punched; their times come
// from the earliest punches before the race end that fit, in course order.
void clsEmitChecker::RetimeInOrder(const CourseControlCodes& codes) {
  for (int p = 1; p < punchCount_; ++p) {
    int32_t& index = match_.controlIndexes[p];
    if (index != kRaceEndIndex && index != kLiftUpStartIndex) index = 0;
  }
  const std::vector<int32_t> noMilliSecs;
  const int next = match_.RetimeControls(codes, 1, punchCount_ - 1, cardTimes_, noMilliSecs);
  if (finishTime_ == kNoCardTime) return;
  const int finish = match_.FindFinishPunch(codes, next, punchCount_ - 1);
  finishTime_ = finish == 0 ? kNoCardTime : cardTimes_[finish];
  if (finish != 0) match_.controlIndexes[finish] = kFinishIndex;
}

int32_t clsEmitChecker::PunchControlIndex(int punchIndex) const {
  return CheckedArrayValue(match_.controlIndexes, punchIndex, 1);
}

double clsEmitChecker::ControlTime(int controlIndex) const {
  return CheckedArrayValue(match_.controlTimes, controlIndex, 0);
}

std::vector<clsCheckDetailItem> clsEmitChecker::CheckDetail(double cardTimeBaseHour,
                                                            double startTime) const {
  std::vector<clsCheckDetailItem> items;
  if (!HoldsOutcome()) return items;
  const auto steps =
      CourseCheckReport::DetailSteps(*course_, match_.Checked(finishTime_ != kNoCardTime, false));
  for (const auto& step : steps) {
    clsCheckDetailItem item = CourseCheckReport::DetailItem(step, match_.codes);
    item.CardTime = item.NoPunchFlag ? kNoCardTime : cardTimes_[step.punchIndex];
    if (item.CardTime != kNoCardTime) {
      item.CheckHour = item.CardTime + cardTimeBaseHour;
      item.CheckTime = item.CheckHour - startTime;
    } else {
      item.CheckHour = item.CheckTime = kNoCardTime;
    }
    items.push_back(item);
  }

  // Times of day must rise along the list and stay before midnight: a punch
  // that breaks this loses its times, and so does every punch before it.
  double bound = 1.0;
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    if (item->NoPunchFlag) continue;
    if (item->CheckHour >= bound) {
      item->CheckHour = item->CheckTime = kNoCardTime;
      bound = 0.0;
    } else if (item->CheckHour != kNoCardTime) {
      bound = item->CheckHour;
    }
  }
  return items;
}

QString clsEmitChecker::DisqDetail() const {
  if (!HoldsOutcome()) return QString();
  return CourseCheckReport::FaultText(*course_,
                                      match_.Checked(finishTime_ != kNoCardTime, false));
}

}  // namespace OrvikClient2
