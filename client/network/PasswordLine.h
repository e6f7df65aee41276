#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <map>
#include <utility>

#include "client/network/PasswordBudget.h"

class QTcpSocket;

namespace Platform {
class Clock;
class Timer;
}  // namespace Platform

namespace OrvikClient2 {

class ListenerGuard;

// Who gets the tries of one budget of compared passwords, for every listener
// that takes the same password: a computer told to wait after its third
// wrong one has a try kept for it from then on, its own from the end of its
// wait until its next password (or until `keptMs` have passed since); the
// other tries go to the passwords held in line, from all those listeners in
// one line, one at a time at the moment a try is free, in the order of where
// each connection stands: the password of a computer with fewer wrong ones
// compared goes first, so that one that keeps guessing goes behind a desk
// that mistyped once, and between equals the one that came first; the later
// passwords of a connection (three wrong ones at most) keep where its first
// stood. A password in line whose computer must wait by now is refused at
// once.
class PasswordLine : public QObject {
  Q_OBJECT

 public:
  PasswordLine(int tries, qint64 refillMs, qint64 keptMs);

  // A full budget and no kept tries; the line stays.
  void Reset(int tries, qint64 refillMs, qint64 keptMs);

  // The tries left that no computer has kept (below 0 while kept tries wait
  // for the budget), and how long until `tries` of them are.
  int FreeTries(qint64 now) const;
  qint64 MsUntilFree(int tries, qint64 now) const;
  // A wrong password of `key` was compared: it spent a try, the one kept
  // for it if it had one.
  void Spend(const QString& key, qint64 now);

  // Keeps a try for `key` from `earliest` on, or from when the budget holds
  // it beside those kept before it; none while `most` are kept. Its start,
  // or 0 for none.
  qint64 KeepTry(const QString& key, qint64 earliest, int most, qint64 now);
  // When the try kept for `key` starts, or 0 when it has none.
  qint64 KeptTryStart(const QString& key, qint64 now) const;
  // `key` gave the right password: its kept try goes back to the others.
  void ReleaseKeptTry(const QString& key);

  // Puts the held password of `socket` at `guard` in the line, after those
  // that came before it; its place.
  quint64 Join(ListenerGuard& guard, const QTcpSocket& socket);
  void Leave(quint64 place);
  bool IsEmpty() const { return line_.empty(); }
  // The passwords in line served before the one at `place`.
  int Before(quint64 place) const;
  // Whether the password at `one` is served before the one at `other`, both
  // in line.
  bool IsServedBefore(quint64 one, quint64 other) const;
  // Gives the tries free now, once the listener's current work is done.
  void ServeSoon();

 private:
  struct Held {
    ListenerGuard* guard;
    const QTcpSocket* socket;
  };

  // What the line is served by, smallest first: where the held password's
  // connection stands.
  static std::pair<int, quint64> Order(const Held& held);
  // The place served next; the line holds one.
  quint64 Next() const;
  static qint64 Ticks();
  int KeptCount(qint64 now) const;
  void ForgetPassedKeptTries(qint64 now);
  void Serve();
  void GiveTurnAt(quint64 place);
  // Wakes the line when the next try will be free.
  void ArmTurn(qint64 now);

  PasswordBudget budget_;
  qint64 keptMs_;
  // The start of each computer's kept try.
  QHash<QString, qint64> keptTries_;
  std::map<quint64, Held> line_;
  quint64 nextPlace_ = 1;
  bool serveQueued_ = false;
  // On the clock the line's ticks are read from, which a test may have put
  // in after the line was made; it runs only while passwords are in line.
  Platform::Timer* turnTimer_ = nullptr;
  Platform::Clock* turnClock_ = nullptr;
};

}  // namespace OrvikClient2
