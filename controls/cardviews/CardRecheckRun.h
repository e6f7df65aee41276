#pragma once

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/Timer.h"

namespace OrvikClient2 {
class clsClientSystem;
class clsLockRequest;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {

// Has the card manager decide read cards again, one after another, each
// stretch under the lock of its first card: ask the lock (on the next timer
// tick), re-decide the cards up to and including the first one without a
// user, flush the operation log and the journal, wait until this node's
// records have come back from the root, unlock, and go on with the next
// card. Nothing blocks: every wait is a state left by an event.
class CardRecheckRun : public QObject {
  Q_OBJECT

 public:
  explicit CardRecheckRun(OrvikClient2::clsClientSystem* clientSystem, QObject* parent = nullptr);
  ~CardRecheckRun() override;

  // Starts again from the first of `cardObjectIds`; nothing for none.
  void Start(const QStringList& cardObjectIds);
  // Ends the run; a step waiting for its records gives its lock back at once.
  void Stop();
  // From Start until Stop or the last card, a halted run included.
  bool IsRunning() const { return running_; }
  // The place (from 1) of the card being decided or waited for; 0 when idle
  // or halted.
  int Position() const { return position_; }
  // A step holds its lock until its records came back or the run stopped.
  bool HoldsLock() const { return !heldLock_.isEmpty(); }

 signals:
  // "RES_WAIT_MESSAGE" while the run goes on, "RES_WINDOW_LOCK_FAILED" once
  // it halted (the texts of those keys).
  void StatusChanged(const QString& text);
  // A card decided: the competitor's name and the card manager's text, or
  // that text alone for a card that went to no competitor.
  void CardDecided(const QString& cardObjectId, const QString& resultText);
  // The last card was decided.
  void Completed();

 private:
  void Tick();
  void OnLockSucceeded(const QString& lockedId);
  void Halt();
  // Decides the stretch of cards the lock covers.
  void DecideStretch();
  void EndStep();

  QPointer<OrvikClient2::clsClientSystem> clientSystem_;
  std::unique_ptr<OrvikClient2::clsLockRequest> lockRequest_;
  QList<QMetaObject::Connection> journalConnections_;
  Platform::Timer timer_;
  QStringList targets_;
  QString currentCard_;
  QString pendingCard_;
  // The lock a step holds while it waits for its records; empty otherwise.
  QString heldLock_;
  int position_ = 0;
  bool running_ = false;
};

}  // namespace OrvikClientCtrl2
