#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "controls/relayviews/RelayRestartList.h"

namespace OrvikClient2 {
class clsClientSystem;
class clsLockRequest;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// One execution of the restart: the checks, the locks of the chosen classes
// and legs taken one at a time as the requester answers, and the records.
// It works on the targets and entries fixed when the checks passed, so that
// a rebuild of the window's list meanwhile cannot change what is written.
class clsRelayRestartRun : public QObject {
  Q_OBJECT

 public:
  enum class State { Selecting, Locking, LockFailed, Done };

  explicit clsRelayRestartRun(QObject* parent = nullptr);
  // Gives back every lock of the run.
  ~clsRelayRestartRun() override;

  // The client system whose locks, journal and log the run uses; a new
  // requester of its own.
  void SetClientSystem(OrvikClient2::clsClientSystem* clientSystem);

  // Checks the targets and entries and starts locking. The text of the
  // failure (for a message box) when a check fails; nothing is locked then.
  // `timeOfDay` is the present time of day.
  QString Execute(const QList<OrvikClient2::clsRunnerData*>& targets,
                  const QList<RelayRestartEntry>& entries, double timeOfDay);
  // Stops the locking and gives every lock back.
  void Stop();
  // The done message was seen: back to selecting.
  void Finish();
  // A target that became not started is not restarted.
  void DropNotStarted();

  State CurrentState() const { return state_; }
  QString RequestedId() const { return requested_; }
  QStringList TakenIds() const { return taken_; }

 signals:
  void StateChanged(clsRelayRestartRun::State state);
  // One more class and leg is locked; the next is asked for after this.
  void LockTaken(const QString& lockId);

 private:
  void LockNext();
  void OnLockSucceeded(const QString& objectId);
  void OnLockFailed();
  void Write();
  void ClearLocks();
  void SetState(State state);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  std::unique_ptr<OrvikClient2::clsLockRequest> lockRequest_;
  // Object ids, looked up again when written.
  QStringList targets_;
  QStringList pending_;
  QString requested_;
  QStringList taken_;
  State state_ = State::Selecting;
};

}  // namespace OrvikClientCtrl2
