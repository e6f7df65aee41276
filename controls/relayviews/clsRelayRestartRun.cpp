/*
 * Carries out a relay restart as a small state machine driven by lock answers. Execute checks
 * everything and queues one lock id per class and leg, LockNext requests them singly, and each
 * success leads back to LockNext until the queue is empty and Write records the result. An id
 * moves from pending_ through requested_ to taken_, and taken_ later decides which done records
 * are written. A failed lock or Stop gives everything back before Write is reached.
 * SetClientSystem must come first, since Execute refuses to run without a requester.
 */
#include "controls/relayviews/clsRelayRestartRun.h"

#include <cmath>

#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsLockRequest.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionResources.h"

namespace OrvikClientCtrl2 {

namespace {

const QString kRestartRunRoutine = QStringLiteral("clsRelayRestartRun");

OrvikClient2::clsRelayData* RelayDataOf(OrvikClient2::clsClientSystem& clientSystem) {
  return dynamic_cast<OrvikClient2::clsRelayData*>(
      clientSystem.DataSystemObject()->DataObject(OrvikClient2::DataObjectRole::Relay));
}

}  // namespace

clsRelayRestartRun::clsRelayRestartRun(QObject* parent) : QObject(parent) {}

clsRelayRestartRun::~clsRelayRestartRun() {
  Common::RunEventHandler(kRestartRunRoutine, [this] {
    if (lockRequest_) lockRequest_->TryUnlockAll();
  });
}

void clsRelayRestartRun::SetClientSystem(OrvikClient2::clsClientSystem* clientSystem) {
  clientSystem_ = clientSystem;
  // Destroying the old requester also ends its connections, so answers come from one requester at
  // a time.
  lockRequest_.reset();
  if (!clientSystem_) return;
  lockRequest_ = clientSystem_->NetworkSystemObject()->LockDataObject()->LockRequestObject();
  connect(lockRequest_.get(), &OrvikClient2::clsLockRequest::LockSucceeded, this,
          [this](const QString& objectId) {
            Common::RunEventHandler(kRestartRunRoutine, [this, objectId] { OnLockSucceeded(objectId); });
          });
  // The failure carries no id into the handler: one refused lock fails the whole run, whichever
  // entry it was for.
  connect(lockRequest_.get(), &OrvikClient2::clsLockRequest::LockFailed, this, [this] {
    Common::RunEventHandler(kRestartRunRoutine, [this] { OnLockFailed(); });
  });
}

QString clsRelayRestartRun::Execute(const QList<OrvikClient2::clsRunnerData*>& targets,
                                    const QList<RelayRestartEntry>& entries, double timeOfDay) {
  using Common::basCommonFunction::GetResourceText;
  if (!clientSystem_ || !lockRequest_) return GetResourceText("RES_WINDOW_LOCK_FAILED");
  lockRequest_->TryUnlockAll();
  ClearLocks();
  const OrvikClient2::clsLockData& locks = *clientSystem_->NetworkSystemObject()->LockDataObject();
  // The targets' own locks are only looked at, never taken; the locks this run takes are those of
  // classes and legs.
  for (const OrvikClient2::clsRunnerData* runner : targets)
    if (locks.IsLocked(runner->ObjectId()))
      return GetResourceText("RES_WINDOW_LOCK_FAILED") + QStringLiteral("\r\n") +
             runner->StartNumberToString(QStringLiteral("(000)")) + u' ' + runner->RunnerName();
  const OrvikClient2::clsRelayData* relayData = RelayDataOf(*clientSystem_);
  const auto classes = relayData ? relayData->RelayClassDataTable() : nullptr;
  QStringList pending;
  for (const RelayRestartEntry& entry : entries) {
    // Positions count from 1. An entry outside the table is passed over without failing the run,
    // so with 3 classes an entry for position 4 adds no lock.
    if (!classes || entry.classPosition < 1 || entry.classPosition > classes->Count()) continue;
    const OrvikClient2::clsRelayClassData& relayClass = *classes->Item(entry.classPosition);
    // The present time may equal the limit: with a limit of 100, a time of 100 passes and 99 is
    // refused.
    if (relayClass.ChangeOverLimitTime(entry.leg) > timeOfDay)
      return GetResourceText("RES_RELAY_RESTART_BEFORE_TIME");
    const QString lockId = RelayRestartList::LockId(relayClass.RelayClassIndex(), entry.leg);
    if (locks.IsLocked(lockId)) return GetResourceText("RES_WINDOW_LOCK_FAILED");
    pending << lockId;
  }
  // Members change only after every check has passed, so a refusal leaves the earlier targets in
  // place and starts no locking.
  targets_.clear();
  for (const OrvikClient2::clsRunnerData* runner : targets) targets_ << runner->ObjectId();
  pending_ = pending;
  // Must precede LockNext, which does nothing outside Locking. With no ids pending, Write runs
  // inside this call and the state can already be Done when Execute returns.
  SetState(State::Locking);
  LockNext();
  return QString();
}

void clsRelayRestartRun::LockNext() {
  if (state_ != State::Locking) return;
  if (pending_.isEmpty()) {
    Write();
    return;
  }
  // Stored before the request goes out, so that an answer arriving during TryLock already finds
  // the id it is compared with.
  requested_ = pending_.takeFirst();
  lockRequest_->TryLock(requested_);
}

void clsRelayRestartRun::OnLockSucceeded(const QString& objectId) {
  // Drops answers that come after a stop or belong to another id. Since requested_ is cleared
  // below, a repeated answer for the same id is dropped too.
  if (state_ != State::Locking || requested_.isEmpty() || objectId != requested_) return;
  taken_ << requested_;
  requested_.clear();
  emit LockTaken(taken_.last());
  // A receiver of LockTaken may have called Stop; LockNext checks the state again and then
  // requests nothing more.
  LockNext();
}

void clsRelayRestartRun::OnLockFailed() {
  if (state_ != State::Locking) return;
  lockRequest_->TryUnlockAll();
  ClearLocks();
  SetState(State::LockFailed);
}

void clsRelayRestartRun::Stop() {
  if (lockRequest_) lockRequest_->TryUnlockAll();
  ClearLocks();
  SetState(State::Selecting);
}

void clsRelayRestartRun::Finish() {
  if (state_ == State::Done) SetState(State::Selecting);
}

void clsRelayRestartRun::DropNotStarted() {
  if (!clientSystem_) return;
  const OrvikClient2::clsMainData* mainData = clientSystem_->DataSystemObject()->MainDataObject();
  // Only a runner that is found and not started is removed. An id that finds no runner stays in
  // the list, and Write skips it.
  targets_.removeIf([mainData](const QString& objectId) {
    const OrvikClient2::clsRunnerData* runner = mainData ? mainData->RunnerData(objectId) : nullptr;
    return runner && runner->Status() == OrvikClient2::OrvikRunnerStatus::orsNotStart;
  });
}

// Start times of every target first, then one done record per class and leg
// locked; the journal goes before the log, both before the unlock.
void clsRelayRestartRun::Write() {
  OrvikClient2::clsOperationData& log = *clientSystem_->OperationDataObject();
  OrvikClient2::clsChangesData& journal = *clientSystem_->DataSystemObject()->ChangesDataObject();
  const OrvikClient2::clsMainData* mainData = clientSystem_->DataSystemObject()->MainDataObject();
  const OrvikClient2::clsRelayData* relayData = RelayDataOf(*clientSystem_);
  const auto classes = relayData ? relayData->RelayClassDataTable() : nullptr;
  try {
    for (const QString& objectId : targets_) {
      const OrvikClient2::clsRunnerData* runner = mainData ? mainData->RunnerData(objectId) : nullptr;
      const OrvikClient2::clsRelayTeamData* team = runner ? runner->RelayTeamData() : nullptr;
      const OrvikClient2::clsRelayClassData* relayClass = team ? team->RelayClassData() : nullptr;
      if (!relayClass) continue;
      const double restart = relayClass->RestartTime(runner->RelayOrder());
      // A restart time of 0 means there is none to write. A runner who already has exactly this
      // start time gets neither a log nor a journal entry, so repeating a run does not record it
      // twice.
      if (restart == 0 || runner->StartListStartTime() == restart) continue;
      log.AddChangeStartTimeLog(*runner, restart);
      journal.AddRunnerStartListStartTimeEdit(runner->ObjectId(), restart, 0);
    }
    // Works from the locks actually obtained, not from the entries. The id itself carries the
    // class position and leg, so the entries need not be kept after Execute.
    for (const QString& lockId : taken_) {
      const auto parsed = RelayRestartList::ParseLockId(lockId);
      if (!parsed || !classes || parsed->first < 1 || parsed->first > classes->Count()) continue;
      journal.AddRelayRestartOperationDone(classes->Item(parsed->first)->ObjectId(), parsed->second,
                                           true);
    }
  } catch (...) {
    // Entries gathered so far are dropped from both stocks, so a partly built set is not flushed
    // by a later run. The locks go back before the exception travels on.
    log.KillStock();
    journal.KillStock();
    lockRequest_->TryUnlockAll();
    ClearLocks();
    SetState(State::LockFailed);
    throw;
  }
  journal.FlashStock();
  log.FlashStock();
  lockRequest_->TryUnlockAll();
  ClearLocks();
  SetState(State::Done);
}

// Clears the bookkeeping only and releases nothing, so callers run TryUnlockAll first. The targets
// are kept.
void clsRelayRestartRun::ClearLocks() {
  pending_.clear();
  requested_.clear();
  taken_.clear();
}

// The state is stored before the signal, so receivers read the new value from CurrentState. The
// signal is sent even when the state stays the same, as when Stop is called while selecting.
void clsRelayRestartRun::SetState(State state) {
  state_ = state;
  emit StateChanged(state);
}

}  // namespace OrvikClientCtrl2
