// The score card check: the cards of the operation turned into the runner's
// visits, the start and finish the cards give, the points, and the time and
// result calculation at its end. Nothing shared changes.

#include <QList>
#include <algorithm>
#include <cmath>

#include "client/cards/clsCardData.h"
#include "client/entities/clsRunnerData.h"
#include "client/score/clsScoreCardManager.h"
#include "client/score/clsScoreClassData.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreRunnerData.h"

namespace OrvikClient2 {

namespace {

// Items in ascending check time; an item goes before the items of an equal
// time already there, so among equal times the one added later comes first.
class CheckTimeOrder {
 public:
  void Add(const clsScoreCheckData& item) {
    const auto at = std::lower_bound(
        items_.begin(), items_.end(), item.CheckTime,
        [](const clsScoreCheckData& held, double time) { return held.CheckTime < time; });
    items_.insert(at, item);
  }
  const ScoreCheckList& Items() const { return items_; }

 private:
  ScoreCheckList items_;
};

// The visits of the group members to one control, at most one per card.
class MemberGroup {
 public:
  const QString& ControlName() const { return controlName_; }
  qsizetype Count() const { return items_.size(); }
  void Restart(const QString& controlName) {
    items_.clear();
    controlName_ = controlName;
  }
  // A later punch of the same card replaces its earlier one at the end.
  void Set(const clsScoreCheckData& item) {
    items_.erase(std::remove_if(items_.begin(), items_.end(),
                                [&](const clsScoreCheckData& held) {
                                  return held.CardNumber == item.CardNumber;
                                }),
                 items_.end());
    items_.append(item);
  }
  // Of equal times the first in group order.
  const clsScoreCheckData& Earliest() const {
    return *std::min_element(items_.begin(), items_.end(), ByTime);
  }
  const clsScoreCheckData& Latest() const {
    return *std::max_element(items_.begin(), items_.end(), ByTime);
  }

 private:
  static bool ByTime(const clsScoreCheckData& a, const clsScoreCheckData& b) {
    return a.CheckTime < b.CheckTime;
  }
  ScoreCheckList items_;
  QString controlName_;
};

// Whole milliseconds between two check times, so that whole-second punches
// compare with the limit as the seconds they are.
int64_t MilliSecondsBetween(double earlier, double later) {
  return std::llround((later - earlier) * 86400.0 * 1000.0);
}

}  // namespace

void clsScoreCardManager::CheckData() {
  cardList_.clear();
  if (operationMode_ == CardReading) cardList_ = readCards_;
  cardList_.insert(cardList_.end(), stockCards_.begin(), stockCards_.end());
  FindRunner();
  const clsScoreClassData* rules = scoreRunner_ ? scoreRunner_->ScoreClassData() : nullptr;
  MergeStoredCards();

  std::vector<clsScoreCardWrapper> wrappers(cardList_.size());
  const clsScoreData* scoreData = ScoreData();
  for (size_t i = 0; i < cardList_.size() && scoreData; ++i)
    wrappers[i].DataSet(*cardList_[i], *scoreData, rules);

  const int32_t limit = rules ? rules->MemberVisitTimeLimit() : 0;
  const clsRunnerData* runner = scoreRunner_ ? scoreRunner_->RunnerDataObject() : nullptr;
  const int members = runner ? runner->CardNumberCount() : 0;
  isMemberCardReadingWay_ = limit != 0 && static_cast<int>(cardList_.size()) < members;

  controlChecks_.clear();
  if (limit != 0)
    BuildMemberVisits(wrappers, members, limit);
  else
    BuildCardVisits(wrappers);
  TakeCardStartAndFinish(wrappers, limit != 0, members);
  ScoreVisits();

  // A class that lets any unit end the course: the last scoring visit.
  if (cardTimes_.CardFinishTime == kNoRecordTime && rules && rules->IsAnyUnitFinishCode()) {
    for (auto it = controlChecks_.crbegin(); it != controlChecks_.crend(); ++it) {
      if (it->ScorePoint > 0.0f && it->CheckTime != kNoRecordTime) {
        cardTimes_.CardFinishTime = it->CheckTime;
        cardTimes_.CardFinishMilliSec = 0;
        break;
      }
    }
  }
  cardTimes_.LiftUpRecordTime = kNoRecordTime;
  if (rules && rules->IsLiftUpStart() && cardTimes_.CardFinishTime != kNoRecordTime &&
      cardList_.size() == 1 && cardList_.front()->CardType() == ocdEmit &&
      cardList_.front()->EmitCardData()) {
    cardTimes_.LiftUpRecordTime =
        cardTimes_.CardFinishTime - cardList_.front()->EmitCardData()->ActivateTime();
  }
  Calculate({});
  isComplete_ = operationMode_ == ExtraOperation || scoreRunner_ != nullptr;
}

void clsScoreCardManager::FindRunner() {
  scoreRunner_.reset();
  if (specifiedUser_) {
    scoreRunner_ = specifiedUser_;
    return;
  }
  clsScoreData* scoreData = ScoreData();
  if (operationMode_ != CardReading || inputStartNumber_ || !scoreData) return;
  // Only read cards name the runner; stored cards are not tried.
  for (const auto& card : readCards_) {
    if (const clsScoreRunnerData* user = scoreData->CardUser(card->CardNumber())) {
      scoreRunner_ = ScoreRunner(user->ObjectId());
      return;
    }
  }
}

void clsScoreCardManager::MergeStoredCards() {
  // Once per runner and operation, so a merged card the operator removed
  // does not come back.
  if (!allowMultiCardUse_ || !scoreRunner_ || mergedCardUser_ == scoreRunner_) return;
  const clsRunnerData* runner = scoreRunner_->RunnerDataObject();
  const clsCardData* registry = CardData();
  if (runner && registry) {
    for (const QString& cardId : runner->CardObjectIdList()) {
      // A listed card the registry does not know is left out.
      auto card = registry->PhyisicalCardData(cardId);
      if (!card) continue;
      const bool listed =
          std::any_of(cardList_.begin(), cardList_.end(), [&](const auto& held) {
            return held->ObjectId().compare(card->ObjectId(), Qt::CaseInsensitive) == 0;
          });
      if (listed) continue;
      stockCards_.push_back(card);
      cardList_.push_back(std::move(card));
    }
  }
  mergedCardUser_ = scoreRunner_;
}

void clsScoreCardManager::BuildMemberVisits(const std::vector<clsScoreCardWrapper>& wrappers,
                                            int members, int32_t limitSeconds) {
  // Only trusted times take part. A visit counts when every member punched
  // the control within the limit, with no punch of another control between.
  CheckTimeOrder order;
  for (const clsScoreCardWrapper& wrapper : wrappers)
    for (const clsScoreCheckData& item : wrapper.ValidHourCheckList()) order.Add(item);
  MemberGroup group;
  for (const clsScoreCheckData& item : order.Items()) {
    if (item.ControlName != group.ControlName() || group.ControlName().isEmpty())
      group.Restart(item.ControlName);
    group.Set(item);
    if (group.Count() < members) continue;
    const clsScoreCheckData& latest = group.Latest();
    if (MilliSecondsBetween(group.Earliest().CheckTime, latest.CheckTime) <=
        static_cast<int64_t>(limitSeconds) * 1000) {
      controlChecks_.append(latest);
      group.Restart(QString());
    }
  }
}

void clsScoreCardManager::BuildCardVisits(const std::vector<clsScoreCardWrapper>& wrappers) {
  if (wrappers.size() < 2) {
    if (!wrappers.empty()) controlChecks_ = wrappers.front().ValidCheckList();
    return;
  }
  // Untrusted times that are known first, then the trusted ones of all cards
  // by time, then the punches without a time, card by card.
  CheckTimeOrder order;
  for (const clsScoreCardWrapper& wrapper : wrappers) {
    for (const clsScoreCheckData& item : wrapper.ValidHourCheckList()) order.Add(item);
    for (const clsScoreCheckData& item : wrapper.InvalidHourCheckList())
      if (item.CheckTime != kNoRecordTime) controlChecks_.append(item);
  }
  controlChecks_.append(order.Items());
  for (const clsScoreCardWrapper& wrapper : wrappers)
    for (const clsScoreCheckData& item : wrapper.InvalidHourCheckList())
      if (item.CheckTime == kNoRecordTime) controlChecks_.append(item);
}

void clsScoreCardManager::TakeCardStartAndFinish(const std::vector<clsScoreCardWrapper>& wrappers,
                                                 bool memberWay, int members) {
  cardTimes_.CardStartTime = kNoTime;
  cardTimes_.CardStartMilliSec = 0;
  cardTimes_.CardFinishTime = kNoRecordTime;
  cardTimes_.CardFinishMilliSec = 0;
  // A start counts only before the first punch with a time.
  double firstPunch = kNoRecordTime;
  for (const clsScoreCheckData& item : controlChecks_)
    if (item.CheckTime > 0.0 && (firstPunch == kNoRecordTime || item.CheckTime < firstPunch))
      firstPunch = item.CheckTime;

  const clsScoreCardWrapper* start = nullptr;
  int starts = 0;
  const clsScoreCardWrapper* finish = nullptr;
  int finishes = 0;
  for (const clsScoreCardWrapper& wrapper : wrappers) {
    if (firstPunch != kNoRecordTime && wrapper.StartTime() != kNoTime &&
        wrapper.StartTime() < firstPunch) {
      ++starts;
      if (!start || wrapper.StartTime() < start->StartTime()) start = &wrapper;
    }
    if (wrapper.FinishTime() != kNoRecordTime) {
      ++finishes;
      // Members: the last of them to finish; otherwise the first finish.
      if (!finish || (memberWay ? wrapper.FinishTime() > finish->FinishTime()
                                : wrapper.FinishTime() < finish->FinishTime()))
        finish = &wrapper;
    }
  }
  if (start && (!memberWay || starts >= members)) {
    cardTimes_.CardStartTime = start->StartTime();
    cardTimes_.CardStartMilliSec = start->StartMilliSec();
  }
  if (finish && (!memberWay || finishes >= members)) {
    cardTimes_.CardFinishTime = finish->FinishTime();
    cardTimes_.CardFinishMilliSec = finish->FinishMilliSec();
  }
}

void clsScoreCardManager::ScoreVisits() {
  standardRawPoint_ = NoPointValue;
  const clsScoreClassData* rules = scoreRunner_ ? scoreRunner_->ScoreClassData() : nullptr;
  if (!rules) {
    for (clsScoreCheckData& item : controlChecks_) item.ScorePoint = 0.0f;
    return;
  }
  if (controlChecks_.isEmpty()) return;
  rules->RefreshScorePoint(&controlChecks_, scoreRunner_.get(), cardTimes_.CardStartTime);
  float sum = 0.0f;
  for (const clsScoreCheckData& item : controlChecks_) sum += item.ScorePoint;
  standardRawPoint_ = sum;
}

}  // namespace OrvikClient2
