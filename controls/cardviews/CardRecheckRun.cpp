/*
 * Runs a queue of cards through the card manager as a small state machine driven by a timer, lock
 * replies and journal refreshes. pendingCard_ is the card whose lock the next tick asks for,
 * currentCard_ the next one to decide, and heldLock_ the lock of a step awaiting its records.
 * Control goes from Tick to OnLockSucceeded, which calls DecideStretch and flushes, and then to
 * EndStep, which unlocks and fills pendingCard_ again. Clearing currentCard_ is what keeps a step
 * from being followed by another.
 */
#include "controls/cardviews/CardRecheckRun.h"

#include "client/base/clsCardItem.h"
#include "client/cards/clsCardData.h"
#include "client/cards/clsCardManager.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/SignalConnections.h"
#include "client/network/clsLockData.h"
#include "client/network/clsLockRequest.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionResources.h"

namespace OrvikClientCtrl2 {

namespace {

using Common::basCommonFunction::GetResourceText;

constexpr int kRecheckTickMilliseconds = 100;

}  // namespace

CardRecheckRun::CardRecheckRun(OrvikClient2::clsClientSystem* clientSystem, QObject* parent)
    : QObject(parent), clientSystem_(clientSystem) {
  timer_.setInterval(kRecheckTickMilliseconds);
  connect(&timer_, &Platform::Timer::timeout, this, [this] {
    Common::RunEventHandler(QStringLiteral("CardRecheckRun.Timer1_Timer"), [this] { Tick(); });
  });
  OrvikClient2::clsChangesData* journal =
      clientSystem->DataSystemObject()->ChangesDataObject();
  journalConnections_ = {connect(
      journal, &OrvikClient2::clsChangesData::RefreshNetworkWaitList, this, [this, journal] {
        Common::RunEventHandler(
            QStringLiteral("CardRecheckRun.mChangesData_RefreshNetworkWaitList"), [this, journal] {
              // The wait list can also run empty while no step is waiting, so a refresh counts
              // only when a lock is held.
              if (!heldLock_.isEmpty() && journal->NetworkWaitList().Count() == 0) EndStep();
            });
      })};
}

CardRecheckRun::~CardRecheckRun() {
  // Disconnected before unlocking, so that a journal refresh cannot call EndStep on an object
  // being destroyed.
  OrvikClient2::DisconnectAll(journalConnections_);
  if (lockRequest_) lockRequest_->TryUnlockAll();
}

void CardRecheckRun::Start(const QStringList& cardObjectIds) {
  if (cardObjectIds.isEmpty() || clientSystem_ == nullptr) return;
  targets_ = cardObjectIds;
  position_ = 1;
  currentCard_ = targets_.first();
  heldLock_.clear();
  running_ = true;
  emit StatusChanged(GetResourceText("RES_WAIT_MESSAGE"));
  // A requester of an earlier run goes, and the locks it still holds with it.
  lockRequest_ = clientSystem_->NetworkSystemObject()->LockDataObject()->LockRequestObject();
  connect(lockRequest_.get(), &OrvikClient2::clsLockRequest::LockSucceeded, this,
          [this](const QString& lockedId) {
            Common::RunEventHandler(QStringLiteral("CardRecheckRun.mCheckLockRequest_LockSucceeded"),
                                    [this, lockedId] { OnLockSucceeded(lockedId); });
          });
  connect(lockRequest_.get(), &OrvikClient2::clsLockRequest::LockFailed, this, [this] {
    Common::RunEventHandler(QStringLiteral("CardRecheckRun.mCheckLockRequest_LockFailed"),
                            [this] { Halt(); });
  });
  // The signals are connected by now, so the direct Tick can ask for the first lock at once
  // instead of 100 ms later, even if the reply comes during the call.
  pendingCard_ = currentCard_;
  timer_.start();
  Tick();
}

void CardRecheckRun::Stop() {
  // Cleared first, so that EndStep below unlocks without queueing another card. A lock still being
  // asked for is given back by OnLockSucceeded when it arrives.
  running_ = false;
  position_ = 0;
  pendingCard_.clear();
  timer_.stop();
  if (!heldLock_.isEmpty()) EndStep();
}

void CardRecheckRun::Tick() {
  if (!running_) {
    timer_.stop();
    return;
  }
  if (pendingCard_.isEmpty()) return;
  // Emptied before the request, so that later ticks do not ask again and a card queued during
  // TryLock is not overwritten.
  const QString card = std::exchange(pendingCard_, QString());
  emit StatusChanged(GetResourceText("RES_WAIT_MESSAGE"));
  lockRequest_->TryLock(card);
}

// Leaves running_ set and the timer going; with no card pending or current, the ticks do nothing
// until Stop or a new Start.
void CardRecheckRun::Halt() {
  position_ = 0;
  currentCard_.clear();
  emit StatusChanged(GetResourceText("RES_WINDOW_LOCK_FAILED"));
}

void CardRecheckRun::OnLockSucceeded(const QString& lockedId) {
  if (!running_) {
    lockRequest_->TryUnlock(lockedId);
    return;
  }
  try {
    DecideStretch();
  } catch (...) {
    // The run cannot go on past a card the card manager failed on.
    Halt();
    lockRequest_->TryUnlock(lockedId);
    throw;
  }
  // The operation log goes first, so that its lines never trail the records.
  clientSystem_->OperationDataObject()->FlashStock();
  // If nothing was sent, no returning record would end the step, so EndStep is called directly
  // below.
  const bool sent = clientSystem_->DataSystemObject()->ChangesDataObject()->FlashStock();
  heldLock_ = lockedId;
  // The last step needs no round trip: the run is over already.
  if (!sent || !running_) EndStep();
}

// With targets A, B and C, where only B has no user, A and B are decided under A's lock. position_
// is then 3 and currentCard_ is C, which gets a lock of its own; after C, position_ 4 exceeds the
// size and the run ends.
void CardRecheckRun::DecideStretch() {
  OrvikClient2::clsDataSystem* dataSystem = clientSystem_->DataSystemObject();
  const auto* cards = dynamic_cast<const OrvikClient2::clsCardData*>(
      dataSystem->DataObject(OrvikClient2::DataObjectRole::Card));
  while (running_ && !currentCard_.isEmpty()) {
    const auto item = cards != nullptr ? cards->CardItem(currentCard_) : nullptr;
    const auto physical = item != nullptr ? cards->PhyisicalCardData(item) : nullptr;
    currentCard_.clear();
    if (physical == nullptr) {
      // Cards decided earlier in this stretch are still flushed, because the caller carries on
      // after this return.
      Halt();
      return;
    }
    const OrvikClient2::clsRunnerData* user =
        dataSystem->MainDataObject()->RunnerData(item->UserObjectId());
    const OrvikClient2::clsCardManagerResult result =
        clientSystem_->CardManagerObject()->ManageCompetitorCard(
            physical, true, false, false, false, false, false,
            user != nullptr ? user->StartNumber() : -1, 0);
    const QString text = result.RunnerData != nullptr
                             ? result.RunnerData->RunnerName() + QStringLiteral("    ") +
                                   result.ManagedResult
                             : result.ManagedResult;
    emit CardDecided(item->ObjectId(), text);
    ++position_;
    if (position_ > targets_.size()) {
      // The run is marked as over before Completed is raised, yet the flush and the unlocking
      // follow only when the caller resumes.
      running_ = false;
      position_ = 0;
      emit Completed();
      return;
    }
    currentCard_ = targets_.at(position_ - 1);
    // A card without a user is sent and comes back before the next is
    // decided, so that the next decision sees the registry as it left it.
    if (user == nullptr) return;
  }
}

void CardRecheckRun::EndStep() {
  // heldLock_ is emptied before the unlock call, so a refresh arriving during it cannot end the
  // same step twice.
  lockRequest_->TryUnlock(std::exchange(heldLock_, QString()));
  if (!currentCard_.isEmpty() && running_) pendingCard_ = currentCard_;
}

}  // namespace OrvikClientCtrl2
