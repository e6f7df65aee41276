#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

namespace OrvikClient2 {
class clsChangesData;
class clsClientSystem;
class clsLockRequest;
class clsOperationData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// The life of one edit of a shared record under its lock at the root, which
// every edit panel and edit window drives: lock first, show the record only
// once the lock is granted, write through the operation log and the change
// journal, and give the lock back on every way out. The record itself is
// never changed here: its change comes back from the root like any other.
class clsLockedEdit : public QObject {
  Q_OBJECT

 public:
  // Unlocking: OK has written and waits for the root to confirm the unlock.
  enum class State { Idle, Waiting, Offline, Refused, Editing, Unlocking };

  // Looks the edited object up when the lock is granted; false when it is
  // gone by then.
  using ObjectLookup =
      std::function<bool(OrvikClient2::clsClientSystem& clientSystem, const QString& objectId)>;
  // What OK stocks, each only for a value that differs from the record's:
  // the log lines first, the change records after them.
  struct Writer {
    std::function<void(OrvikClient2::clsOperationData& log)> logLines;
    std::function<void(OrvikClient2::clsChangesData& journal)> changes;
  };

  explicit clsLockedEdit(ObjectLookup lookup, QObject* parent = nullptr);
  // The end of the edit's owner: asks for the unlock while a requester is
  // held, whose release then frees every lock it still holds.
  ~clsLockedEdit() override;

  // Starts the edit of one object: asks for its lock while connected.
  void DataSet(OrvikClient2::clsClientSystem* clientSystem, const QString& objectId);
  // Writes (while editing), gives the lock back keeping the requester, then
  // ClickOk and Hidden; with SetEndOnUnlock, ClickOk and Hidden wait for the
  // root's unlock answer, and the requester goes with them; a refused
  // unlock gives Hidden alone.
  void Ok(const Writer& writer);
  // For an edit whose owner stays until the root has confirmed that the
  // record is free again.
  void SetEndOnUnlock(bool wait) { endOnUnlock_ = wait; }
  // Gives the lock back and drops the requester, then ClickCancel and Hidden.
  void Cancel();
  // As Cancel, with Hidden alone.
  void Hide();

  State CurrentState() const { return state_; }
  // The resource key of the wait label's text; empty for none.
  QString WaitKey() const;
  QString ObjectId() const { return objectId_; }
  OrvikClient2::clsClientSystem* ClientSystem() const;
  bool HoldsRequester() const { return lockRequest_ != nullptr; }

 signals:
  void StateChanged(clsLockedEdit::State state);
  // The lock is granted and the object found: fill the fields and show them.
  void Granted();
  void ClickOk();
  void ClickCancel();
  void Hidden();

 private:
  void SetState(State state);
  bool IsEditedObject(const QString& answered) const;
  void OnLockSucceeded();
  void OnUnlockSucceeded();
  void OnUnlockFailed();
  void OnDisconnected();
  // Hides the edit and drops the object and the client system; the lock is
  // the caller's.
  void CleanUp();
  void UnlockIfHeld();
  void DropRequester();

  ObjectLookup lookup_;
  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QString objectId_;
  std::unique_ptr<OrvikClient2::clsLockRequest> lockRequest_;
  State state_ = State::Idle;
  bool endOnUnlock_ = false;
};

}  // namespace OrvikClientCtrl2
