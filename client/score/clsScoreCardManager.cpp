// The operation around the score card check: its start, the cards and the
// runner the operator gives, sending its records and cancelling it.

#include "client/score/clsScoreCardManager.h"

#include <QSet>
#include <algorithm>

#include "client/cards/clsCardData.h"
#include "client/data/clsDataSystem.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/OperationLogPieces.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/ClientSystemHost.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsScoreRunnerData.h"
#include "client/score/clsScoreSystem.h"

namespace OrvikClient2 {

namespace {

const QString kFinishName = QStringLiteral("F");

}  // namespace

// Null until an operation has begun with a score system.
clsScoreData* clsScoreCardManager::ScoreData() const {
  return scoreSystem_ ? scoreSystem_->ScoreDataObject() : nullptr;
}

clsCardData* clsScoreCardManager::CardData() const {
  return scoreSystem_ ? scoreSystem_->CardDataObject() : nullptr;
}

clsChangesData* clsScoreCardManager::Changes() const {
  ClientSystemHost* clientSystem = scoreSystem_ ? scoreSystem_->ClientSystemObject() : nullptr;
  clsDataSystem* dataSystem = clientSystem ? clientSystem->DataSystemObject() : nullptr;
  return dataSystem ? dataSystem->ChangesDataObject() : nullptr;
}

clsScoreCardManager::ScoreRunnerPointer clsScoreCardManager::ScoreRunner(
    const QString& runnerId) const {
  clsScoreData* scoreData = ScoreData();
  // The first call creates the entry on demand but does not give a shared pointer, so the table is
  // searched again for the one that shares ownership.
  if (!scoreData || !scoreData->ScoreRunnerData(runnerId, true)) return nullptr;
  const ScoreRunnerPointer* found = scoreData->ScoreRunnerTable().Find(runnerId);
  return found ? *found : nullptr;
}

// Clears what an earlier start could have left behind. The mode and the two input flags are not
// touched here; both Init methods set them right after.
void clsScoreCardManager::Begin(clsScoreSystem* scoreSystem) {
  scoreSystem_ = scoreSystem;
  cardTimes_.SpecifiedFinishTime = kNoRecordTime;
  specifiedUser_.reset();
  isComplete_ = isSendDone_ = isMemberCardReadingWay_ = false;
  readCards_.clear();
  stockCards_.clear();
  mergedCardUser_.reset();
  editCardData_ = false;
}

void clsScoreCardManager::InitByReader(clsScoreSystem* ScoreSystemObject, bool InputStartNumber,
                                       bool AllowMultiCardUse) {
  Begin(ScoreSystemObject);
  operationMode_ = CardReading;
  inputStartNumber_ = InputStartNumber;
  allowMultiCardUse_ = AllowMultiCardUse;
}

void clsScoreCardManager::InitByExtraOperation(clsScoreSystem* ScoreSystemObject,
                                               const clsScoreRunnerData* ScoreRunnerObject) {
  Begin(ScoreSystemObject);
  // Looked up again by identity, because the operation needs the shared pointer from the table and
  // not the caller's plain one.
  if (ScoreRunnerObject) specifiedUser_ = ScoreRunner(ScoreRunnerObject->ObjectId());
  operationMode_ = ExtraOperation;
  inputStartNumber_ = false;
  allowMultiCardUse_ = true;
}

// Looks through read and stored cards together and ignores case, so one card cannot enter the
// operation twice by different ways.
bool clsScoreCardManager::HoldsCard(const QString& objectId) const {
  for (const PhysicalCardList* list : {&readCards_, &stockCards_})
    for (const auto& card : *list)
      if (card->ObjectId().compare(objectId, Qt::CaseInsensitive) == 0) return true;
  return false;
}

void clsScoreCardManager::AddReadCard(std::shared_ptr<clsPhysicalCardData> PhysicalCardData) {
  if (!PhysicalCardData || HoldsCard(PhysicalCardData->ObjectId())) return;
  readCards_.push_back(std::move(PhysicalCardData));
}

void clsScoreCardManager::AddStockCard(std::shared_ptr<clsCardItem> CardItem) {
  const clsCardData* registry = CardData();
  if (!CardItem || !registry) return;
  auto card = registry->PhyisicalCardData(std::move(CardItem));
  if (!card || HoldsCard(card->ObjectId())) return;
  stockCards_.push_back(std::move(card));
  // Set only when a card has really joined; SendCommand hands it to the log of a card data edit.
  editCardData_ = true;
}

bool clsScoreCardManager::IsUnregisteredCard(const clsPhysicalCardData& card) const {
  const clsCardData* registry = CardData();
  return registry && !registry->CardItem(card.ObjectId());
}

void clsScoreCardManager::StockUnattendedCard(const clsPhysicalCardData& card) {
  Changes()->AddGotUnattendedCard(card.ObjectId(), card.CardNumber(), card.CardType(),
                                  card.OrvikFormat());
}

void clsScoreCardManager::RemoveCard(int32_t Index) {
  if (Index < 1 || Index > static_cast<int32_t>(cardList_.size())) return;
  // A shared copy keeps the card alive while it is erased from the lists below. cardList_ itself
  // is not changed here, so its positions still match the last check.
  const auto card = cardList_[Index - 1];
  // A read card taken out of the operation must still be registered.
  if (IsUnregisteredCard(*card)) {
    StockUnattendedCard(*card);
    Changes()->FlashStock();
  }
  // The search compares pointers, which works because cardList_ is expected to hold the same card
  // objects as the two source lists.
  for (PhysicalCardList* list : {&readCards_, &stockCards_}) {
    const auto it = std::find(list->begin(), list->end(), card);
    if (it != list->end()) list->erase(it);
  }
  editCardData_ = true;
}

void clsScoreCardManager::SetSpecifiedUser(const QString& RunnerObjectId) {
  specifiedUser_ = RunnerObjectId.isEmpty() ? nullptr : ScoreRunner(RunnerObjectId);
}

void clsScoreCardManager::SetSpecifiedFinishTime(double FinishTime) {
  cardTimes_.SpecifiedFinishTime = FinishTime;
}

// Feeds the calculation from the runner's stored start gate time and secondary finish instead of
// from cards. A finish given by the caller replaces the stored one and carries no milliseconds, so
// the stored milliseconds must not be mixed in.
void clsScoreCardManager::CheckForManualEdit(float aStandardRawPoint,
                                             double aSeconadaryFinishTime,
                                             float aCompulsoryRawPoint, float aCompulsoryAdjust) {
  scoreRunner_ = specifiedUser_;
  standardRawPoint_ = aStandardRawPoint;
  const clsRunnerData* runner = scoreRunner_ ? scoreRunner_->RunnerDataObject() : nullptr;
  cardTimes_.CardStartTime = runner ? runner->StartGateStartTime() : kNoTime;
  cardTimes_.CardStartMilliSec = runner ? runner->StartGateStartMilliSec() : 0;
  if (aSeconadaryFinishTime != kNoRecordTime) {
    cardTimes_.CardFinishTime = aSeconadaryFinishTime;
    cardTimes_.CardFinishMilliSec = 0;
  } else {
    cardTimes_.CardFinishTime = runner ? runner->SecondaryFinishTime() : kNoRecordTime;
    cardTimes_.CardFinishMilliSec = runner ? runner->SecondaryFinishMilliSec() : 0;
  }
  // No card is involved, so a lift-up time from an earlier check must not enter the preview.
  cardTimes_.LiftUpRecordTime = kNoRecordTime;
  Calculate({true, aCompulsoryRawPoint, aCompulsoryAdjust});
  // With this off, SendCommand returns at its first test.
  isComplete_ = false;
}

void clsScoreCardManager::Calculate(const ScoreGivenPoints& given) {
  const clsRunnerData* runner = scoreRunner_ ? scoreRunner_->RunnerDataObject() : nullptr;
  // The times come first, because the late deduction is worked out from them.
  times_ = basScoreCardCalculation::CalcRecordTime(runner, cardTimes_);
  result_ = basScoreCardCalculation::CalcScoreResult(scoreRunner_.get(), ScoreData(), times_,
                                                     standardRawPoint_, given);
}

QString clsScoreCardManager::ScorePointToString() const {
  return basScorePoint::PointText(result_.ScorePoint);
}

// Change records go out before the log entries. Either journal may be absent, and the other is
// still flushed.
void clsScoreCardManager::FlushJournals() {
  if (clsChangesData* changes = Changes()) changes->FlashStock();
  ClientSystemHost* clientSystem = scoreSystem_ ? scoreSystem_->ClientSystemObject() : nullptr;
  if (clsOperationData* log = clientSystem ? clientSystem->OperationDataObject() : nullptr)
    log->FlashStock();
}

ScoreCheckList clsScoreCardManager::SentVisits() const {
  // The finish and unnamed visits are left out, and so is an unscored
  // repeat of the visit before; scored repeats stay.
  ScoreCheckList visits;
  // Visits 31 with 10 points, 31 with 0, 32 with 10 and 31 with 0 are sent as 31, 32, 31: only the
  // second is a repeat of the visit before. Finish and unnamed visits do not change lastName, so
  // an unscored 31 after 31 and an unnamed visit is still dropped.
  QString lastName = QStringLiteral("0");
  for (const clsScoreCheckData& check : controlChecks_) {
    if (check.ControlName == kFinishName || check.ControlName.isEmpty()) continue;
    if (check.ScorePoint <= 0.0f && check.ControlName == lastName) continue;
    visits.append(check);
    lastName = check.ControlName;
  }
  return visits;
}

void clsScoreCardManager::ReleaseOwner(const clsScoreRunnerData& owner, const QString& runnerId) {
  // The other runner gives up every card this operation holds; its other
  // cards wait unattended, and its card result is wiped.
  clsChangesData& changes = *Changes();
  const QString ownerId = owner.ObjectId();
  const clsRunnerData* ownerRunner = owner.RunnerDataObject();
  const QStringList ownerCards = ownerRunner ? ownerRunner->CardObjectIdList() : QStringList();
  for (const QString& cardId : ownerCards) {
    // If the owner holds A and B and the operation holds only A, then A goes to the operation's
    // runner and B becomes unattended.
    const bool inOperation = std::any_of(cardList_.begin(), cardList_.end(), [&](const auto& card) {
      return card->ObjectId().compare(cardId, Qt::CaseInsensitive) == 0;
    });
    if (inOperation)
      changes.AddChangeCardUser(cardId, runnerId);
    else
      changes.AddChangeCardStatusToUnattended(cardId);
  }
  scoreSystem_->AddChangesRunnerCard(ownerId, {});
  if (!ownerCards.isEmpty()) changes.AddGotCardData(ownerId, QString());
  changes.AddGotSecondaryTime(ownerId, QString(), kNoRecordTime, 0, kNoRecordTime, 0);
  // No points and no visits, so the owner's earlier card result does not remain beside the one
  // that now goes to the other runner.
  scoreSystem_->AddChangesStandardResult(ownerId, NoPointValue, nullptr);
  scoreSystem_->AddOperationsLogResultEdit(owner, QString());
}

// Stocks the records in a fixed order: the cards and their former owners, the runner's card list,
// the times, the points with the visits, and last the notice and log entries.
void clsScoreCardManager::SendCommand(bool aFlushCommand) {
  if (isSendDone_ || !isComplete_ || !scoreRunner_) return;
  clsChangesData& changes = *Changes();
  const clsCardData* registry = CardData();
  const QString runnerId = scoreRunner_->ObjectId();
  const clsRunnerData* runner = scoreRunner_->RunnerDataObject();
  // The runner's cards as they were before this operation.
  const QStringList formerCards = runner ? runner->CardObjectIdList() : QStringList();

  QStringList cardIds;
  // Owners already released, by case-folded identity. ReleaseOwner moves all of an owner's cards
  // in this operation at once, so a second card of the same owner must not wipe and log that owner
  // again.
  QSet<QString> released;
  for (const auto& card : cardList_) {
    const QString cardId = card->ObjectId();
    const auto item = registry ? registry->CardItem(cardId) : nullptr;
    // Four cases need a record: a card the registry lacks is entered as attended, an unattended
    // one becomes attended, one whose user has no score runner changes user, and one held by
    // another runner makes that runner release it. A card the runner already holds needs none.
    if (!item) {
      changes.AddGotAttendedCard(cardId, card->CardNumber(), runnerId, card->CardType(),
                                 card->OrvikFormat());
    } else if (item->Status() == ocsUnattended) {
      changes.AddChangeCardStatusToAttended(cardId, runnerId);
    } else {
      const ScoreRunnerPointer owner = ScoreRunner(item->UserObjectId());
      if (!owner) {
        changes.AddChangeCardUser(cardId, runnerId);
      } else if (owner != scoreRunner_ && !released.contains(owner->ObjectId().toCaseFolded())) {
        ReleaseOwner(*owner, runnerId);
        released.insert(owner->ObjectId().toCaseFolded());
      }
    }
    cardIds << cardId;
  }
  // With former cards A and B and operation cards B and C, A becomes unattended and the runner's
  // new list is B and C.
  for (const QString& cardId : formerCards) {
    if (!cardIds.contains(cardId, Qt::CaseInsensitive))
      changes.AddChangeCardStatusToUnattended(cardId);
  }
  // The card-data record empties the runner's card list where it is
  // replayed, so it goes before the record of the operation's cards.
  if (!formerCards.isEmpty()) changes.AddGotCardData(runnerId, QString());
  scoreSystem_->AddChangesRunnerCard(runnerId, cardIds);

  // A start punch left by an earlier reading is cleared when the cards give none.
  if (cardTimes_.CardStartTime != kNoTime)
    changes.AddGotStartPunchTime(runnerId, cardTimes_.CardStartTime, cardTimes_.CardStartMilliSec);
  else if (runner && runner->StartGateStartTime() != kNoTime && runner->StartGateTimeIsPunchTime())
    changes.AddGotStartPunchTime(runnerId, kNoTime, 0);

  // The card finish, not the computed finish, is what is sent.
  if (result_.ScorePoint == NoPointValue && cardTimes_.CardFinishTime == kNoRecordTime &&
      operationMode_ == ExtraOperation)
    changes.AddGotSecondaryTime(runnerId, QString(), kNoRecordTime, 0, kNoRecordTime, 0);
  else
    changes.AddGotSecondaryTime(runnerId, QStringLiteral("OK"), cardTimes_.LiftUpRecordTime, 0,
                                cardTimes_.CardFinishTime, cardTimes_.CardFinishMilliSec);
  // A typed finish travels as its own compulsory edit beside the card finish, with the start and
  // the time taken left at none.
  if (cardTimes_.SpecifiedFinishTime != kNoRecordTime)
    changes.AddCompulsoryResultEdit(runnerId, QString(), kNoRecordTime, 0,
                                    cardTimes_.SpecifiedFinishTime, 0, 0.0, 0);

  const ScoreCheckList visits = SentVisits();
  scoreSystem_->AddChangesStandardResult(runnerId, standardRawPoint_, &visits);
  // Only a reading desk operation posts a notice for the card reader; an operation on a known
  // runner is logged as a card data edit.
  if (operationMode_ == CardReading) {
    scoreSystem_->AddCardReaderNotice(cardIds, {runnerId}, result_.Result);
    scoreSystem_->AddOperationsLogCardRead(*scoreRunner_, cardList_, result_.Result);
  } else {
    scoreSystem_->AddOperationsLogCardDataEdit(*scoreRunner_, cardList_, result_.Result,
                                               editCardData_);
  }
  // Without a flush the records stay in stock and isSendDone_ stays false.
  if (!aFlushCommand) return;
  FlushJournals();
  isSendDone_ = true;
}

// An operation on a known runner registers nothing when cancelled. For a reading, only cards the
// registry lacks are stocked, logged and announced, with an empty runner list in the notice.
void clsScoreCardManager::CancelOperation() {
  if (operationMode_ == CardReading && scoreSystem_) {
    // Every card read in this operation, whatever the last check held, so a
    // card read after it is registered as well.
    for (const auto& card : readCards_) {
      if (!IsUnregisteredCard(*card)) continue;
      StockUnattendedCard(*card);
      scoreSystem_->AddOperationsLogUnattendedCard(*card);
      scoreSystem_->AddCardReaderNotice({card->ObjectId()}, {},
                                        OperationLogPieces::Res("RES_CLIENT_LOG_UNATTENDED"));
    }
    FlushJournals();
    // The emptied list and the mode set below make a second cancel do nothing.
    readCards_.clear();
  }
  operationMode_ = NoOperation;
}

}  // namespace OrvikClient2
