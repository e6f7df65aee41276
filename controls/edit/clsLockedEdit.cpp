#include "controls/edit/clsLockedEdit.h"

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsLockRequest.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "common/EventHandlerGuard.h"

namespace OrvikClientCtrl2 {

namespace {

const QString kLockedEditRoutine = QStringLiteral("clsLockedEdit");

}  // namespace

clsLockedEdit::clsLockedEdit(ObjectLookup lookup, QObject* parent)
    : QObject(parent), lookup_(std::move(lookup)) {}

clsLockedEdit::~clsLockedEdit() {
  Common::RunEventHandler(kLockedEditRoutine, [this] {
    UnlockIfHeld();
    DropRequester();
  });
}

void clsLockedEdit::DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId) {
  if (clientSystem_) clientSystem_->disconnect(this);
  DropRequester();
  clientSystem_ = clientSystem;
  objectId_ = objectId;
  if (!clientSystem_) return;
  connect(clientSystem_, &OrvikClient2::clsClientSystem::Disconnected, this, [this] {
    Common::RunEventHandler(kLockedEditRoutine, [this] { OnDisconnected(); });
  });
  if (clientSystem_->NetworkStatus() != OrvikClient2::OrvikNetworkStatus::onsConnect) {
    SetState(State::Offline);
    return;
  }
  SetState(State::Waiting);
  lockRequest_ = clientSystem_->NetworkSystemObject()->LockDataObject()->LockRequestObject();
  // Only answers for the object edited now count: a late answer for an
  // object given up must never open the edit of the next one.
  connect(lockRequest_.get(), &OrvikClient2::clsLockRequest::LockSucceeded, this,
          [this](const QString& answered) {
            if (!IsEditedObject(answered)) return;
            Common::RunEventHandler(kLockedEditRoutine, [this] { OnLockSucceeded(); });
          });
  connect(lockRequest_.get(), &OrvikClient2::clsLockRequest::LockFailed, this,
          [this](const QString& answered) {
            if (IsEditedObject(answered) && state_ == State::Waiting) SetState(State::Refused);
          });
  connect(lockRequest_.get(), &OrvikClient2::clsLockRequest::UnlockSucceeded, this, [this] {
    Common::RunEventHandler(kLockedEditRoutine, [this] { OnUnlockSucceeded(); });
  });
  // Queued: the request reports a refusal from inside TryUnlock, and the
  // answer drops the request.
  connect(
      lockRequest_.get(), &OrvikClient2::clsLockRequest::UnlockFailed, this,
      [this] { Common::RunEventHandler(kLockedEditRoutine, [this] { OnUnlockFailed(); }); },
      Qt::QueuedConnection);
  lockRequest_->TryLock(objectId_);
}

bool clsLockedEdit::IsEditedObject(const QString& answered) const {
  return !objectId_.isEmpty() && answered.compare(objectId_, Qt::CaseInsensitive) == 0;
}

void clsLockedEdit::OnLockSucceeded() {
  if (state_ != State::Waiting || !clientSystem_) return;
  if (!lookup_(*clientSystem_, objectId_)) {
    SetState(State::Refused);
    return;
  }
  SetState(State::Editing);
  emit Granted();
}

// The log lines go first so that both reach the root before the unlock.
void clsLockedEdit::Ok(const Writer& writer) {
  if (state_ != State::Editing || !clientSystem_) return;
  OrvikClient2::clsOperationData& log = *clientSystem_->OperationDataObject();
  OrvikClient2::clsChangesData& journal = *clientSystem_->DataSystemObject()->ChangesDataObject();
  // A value the builders refuse leaves nothing stocked for a later flush.
  try {
    writer.logLines(log);
    writer.changes(journal);
  } catch (...) {
    log.KillStock();
    journal.KillStock();
    throw;
  }
  journal.FlashStock();
  log.FlashStock();
  if (endOnUnlock_ && lockRequest_) {
    SetState(State::Unlocking);
    lockRequest_->TryUnlock(objectId_);
    return;
  }
  if (lockRequest_) lockRequest_->TryUnlock(objectId_);
  CleanUp();
  emit ClickOk();
  emit Hidden();
}

void clsLockedEdit::OnUnlockSucceeded() {
  if (state_ != State::Unlocking) return;
  DropRequester();
  CleanUp();
  emit ClickOk();
  emit Hidden();
}

// What OK wrote is on its way; the owner ends without what follows a
// confirmed unlock.
void clsLockedEdit::OnUnlockFailed() {
  if (state_ != State::Unlocking) return;
  DropRequester();
  CleanUp();
  emit Hidden();
}

void clsLockedEdit::Cancel() {
  UnlockIfHeld();
  DropRequester();
  CleanUp();
  emit ClickCancel();
  emit Hidden();
}

void clsLockedEdit::Hide() {
  UnlockIfHeld();
  DropRequester();
  CleanUp();
  emit Hidden();
}

// The root drops the locks of a node that left in any case; the requester
// stays for the owner's end.
void clsLockedEdit::OnDisconnected() {
  UnlockIfHeld();
  CleanUp();
  emit Hidden();
}

QString clsLockedEdit::WaitKey() const {
  switch (state_) {
    case State::Waiting:
      return QStringLiteral("RES_WINDOW_LOCKING");
    case State::Offline:
      return QStringLiteral("RES_WINDOW_OFFLINE");
    case State::Refused:
      return QStringLiteral("RES_WINDOW_LOCK_FAILED");
    case State::Unlocking:
      return QStringLiteral("RES_CLIENT_WAIT");
    case State::Idle:
    case State::Editing:
      break;
  }
  return QString();
}

OrvikClient2::clsClientSystem* clsLockedEdit::ClientSystem() const {
  return clientSystem_;
}

void clsLockedEdit::SetState(State state) {
  state_ = state;
  emit StateChanged(state);
}

void clsLockedEdit::CleanUp() {
  if (clientSystem_) clientSystem_->disconnect(this);
  clientSystem_ = nullptr;
  objectId_.clear();
  SetState(State::Idle);
}

void clsLockedEdit::UnlockIfHeld() {
  if (lockRequest_ && !objectId_.isEmpty()) lockRequest_->TryUnlock(objectId_);
}

void clsLockedEdit::DropRequester() {
  if (!lockRequest_) return;
  lockRequest_->disconnect(this);
  lockRequest_.reset();
}

}  // namespace OrvikClientCtrl2
