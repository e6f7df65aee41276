#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

namespace OrvikClient2 {
class clsClientSystem;
class clsLockRequest;
class clsRunnerData;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// Marks a whole team as not started: every member it holds gets the result
// "DNS" under one lock on the team's identity. Relay teams and teams of
// individual runners share it; each window only says which members the team
// has and shows the state.
class clsTeamDnsMarking : public QObject {
  Q_OBJECT

 public:
  // The team as it stands when the lock is granted: found or gone, the
  // members to mark in their order, and whether any of them has finished.
  struct Team {
    bool found = false;
    QList<const OrvikClient2::clsRunnerData*> members;
    bool anyFinished = false;
  };
  using TeamLookup = std::function<Team()>;
  enum class State { Idle, Waiting, Refused };

  explicit clsTeamDnsMarking(QObject* parent = nullptr);
  // The end of the window: a lock still asked for or held is given back.
  ~clsTeamDnsMarking() override;

  // The confirmation, titled "set the result to DNS": a warning with Cancel
  // as default when a member has finished, else a question with OK as
  // default. True for OK.
  static bool Confirm(bool anyFinished);

  // Asks for the team's lock; the marking is written when it is granted.
  void Start(OrvikClient2::clsClientSystem* clientSystem, const QString& teamObjectId,
             TeamLookup lookup);
  // Gives the lock back and forgets the request; a late answer changes nothing.
  void Cancel();

  State CurrentState() const { return state_; }
  // The resource key of the wait text; empty while idle.
  QString WaitKey() const;

 signals:
  void StateChanged();
  // The marking is written (or the team was gone): `close` when the team had
  // no finished member or was not found.
  void Finished(bool close);

 private:
  void OnLockSucceeded(const QString& objectId);
  void Write(const Team& team);
  void ReleaseRequest();
  void SetState(State state);

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  QString objectId_;
  TeamLookup lookup_;
  std::unique_ptr<OrvikClient2::clsLockRequest> lockRequest_;
  State state_ = State::Idle;
};

}  // namespace OrvikClientCtrl2
