#pragma once

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "client/network/PasswordBudget.h"
#include "client/network/PasswordFailureLog.h"
#include "platform/Timer.h"

class QTcpSocket;

namespace OrvikClient2 {

// What every listening socket holds against a peer that is careless or
// hostile, however many addresses it speaks from: an accepted connection has
// a short time to finish its handshake, one peer address may keep only a few
// unfinished handshakes (and, where the listener asks, only a few
// connections) at a time, and when every slot is taken the oldest unfinished
// handshake makes room for a new connection. Wrong passwords are bounded for
// each address and for the listener as a whole: every third wrong password
// of an address makes that address wait, longer each time, before it may
// connect or try again, and the listener compares only a few wrong ones at
// once and one more each refill time, from all addresses together. An
// address that gave a wrong one waits while the budget is down to the tries
// kept for addresses that gave none; once those are spent too, a password
// from an address that gave none waits unanswered for the next try, in the
// order they came, so that fresh addresses guess no faster than the rest;
// a right one leaves its try to the next in line. A connection
// that gave three wrong ones is closed. The failures go into the listener's
// error list once a period for each address and a few times a period for the
// listener, counted. An IPv6 peer counts under its /64, which one computer
// may take whole. The listener keeps its slots; this object decides who
// takes one, whose password is compared when, and tells which connections
// ran out of time.
class ListenerGuard : public QObject {
  Q_OBJECT

 public:
  struct Limits {
    qint64 handshakeMs = 20000;
    // With every slot taken, a newcomer takes the slot of an unfinished
    // handshake from an address that holds more of them than its own, or,
    // between equals, of one that has waited this long, unless one of the
    // newcomer's own was given up within this time.
    qint64 shedAfterMs = 10000;
    int pendingPerAddress = 4;
    int openPerAddress = 0;  // 0: as many as the listener has slots
    // The last `headroomSlots` of the listener's `slotCount` are kept for a
    // computer that holds no connection yet (0: none kept).
    int slotCount = 0;
    int headroomSlots = 0;
    // Silence after the handshake that ends a connection; 0 where the
    // listener watches silence itself.
    qint64 idleMs = 0;
    int passwordTries = 3;
    qint64 firstWaitMs = 10000;
    qint64 longestWaitMs = 300000;
    // The wrong passwords all addresses together may give at once, and the
    // time after which the budget holds one more; the last `newcomerTries`
    // of them are kept for addresses that gave none.
    int listenerTries = 10;
    qint64 listenerTryMs = 20000;
    int newcomerTries = 3;
    // How long an address is remembered after its last wrong password (or
    // its last try while it waits), and how many addresses at most; past
    // those, new addresses are counted together, as ones that gave wrong
    // passwords.
    qint64 failureMemoryMs = 3600000;
    int rememberedAddresses = 4096;
    // The failures of one address go into one log entry per period, the
    // first at once and the rest counted in one entry at the period's end;
    // the listener writes at most `listenerLogEntries` such entries a
    // period, and counts the failures past them in one entry of its own.
    qint64 logPeriodMs = 60000;
    int listenerLogEntries = 10;
  };
  enum class PasswordTurn {
    kCompare,  // compare the password now
    kHold,     // keep it unanswered until PasswordTurnCame
    kRefuse,   // the address waits: refuse it uncompared, as a wrong one
  };
  struct PasswordFailure {
    bool close = false;  // the connection must be closed now
    // The network error list's entry, with the peer's address; empty while
    // the address's failures of this period are counted for a later entry.
    QString text;
  };

  explicit ListenerGuard(QObject* parent = nullptr);

  const Limits& limits() const { return limits_; }
  // Set before the listener takes connections: the failures held for the
  // error list start again.
  void setLimits(const Limits& limits);

  // The address a peer is counted under: a v4 peer of a dual-stack listener
  // is its plain v4 address, a v6 peer its /64.
  static QString PeerKey(const QHostAddress& address);

  // Decides on a new connection and finds it a slot: `freeSlot` gives a free
  // one, or 0 when every slot is taken; then `closeSlotOf` closes the slot
  // of the connection given up for the newcomer (the oldest of those that
  // have not finished their handshake and hold no password in line, from the
  // address that holds the most of them; failing those, the last in line but
  // the first; as `shedAfterMs` allows) and gives its number. The slot, or 0
  // when the connection gets none and is to be closed. One that got a slot
  // is watched until Forget.
  int Seat(const QTcpSocket& socket, const std::function<int()>& freeSlot,
           const std::function<int(const QTcpSocket&)>& closeSlotOf);
  // The connection finished its handshake: its time limit no longer applies.
  void HandshakeDone(const QTcpSocket& socket);
  bool IsHandshakeDone(const QTcpSocket& socket) const;
  // A whole message after the handshake: the connection is not silent.
  void Heard(const QTcpSocket& socket);
  // What to do with a password the connection gives now. A connection whose
  // password is held keeps its place in the line, and its handshake time
  // stands still meanwhile.
  PasswordTurn TakePasswordTurn(const QTcpSocket& socket);
  // True while a password of the connection waits for its turn.
  bool IsHeld(const QTcpSocket& socket) const;
  // Hands the connection's frames to `handle` in order; `handle` returns
  // false once the connection is closed. When one of them made its password
  // wait for its turn, that frame and those after it are kept, and the
  // listener takes no more of the connection's frames until the turn.
  void HandFrames(const QTcpSocket& socket, const QStringList& frames,
                  const std::function<bool(const QString&)>& handle);
  // The frames kept for the turn, once it came.
  QStringList TakeHeldFrames(const QTcpSocket& socket);
  // Counts a wrong password (or one given while the address waits).
  PasswordFailure PasswordFailed(const QTcpSocket& socket);
  // A right password: the address's wrong ones are forgotten.
  void PasswordPassed(const QTcpSocket& socket);
  void Forget(const QTcpSocket& socket);

 signals:
  // The held password's turn came: the listener hands the kept frames over
  // again (TakeHeldFrames), and the password is compared at once.
  void PasswordTurnCame(const QTcpSocket* socket);
  // The connection did not finish its handshake in time; the listener closes it.
  void HandshakeExpired(const QTcpSocket* socket);
  // The connection was silent for longer than `idleMs`; the listener closes it.
  void SilenceExpired(const QTcpSocket* socket);
  // An entry that counts failures held back during a log period (an
  // address's, or the listener's own past its entries), for the listener's
  // error list.
  void HeldFailuresLogged(const QString& text);

 private:
  struct Connection {
    QString peer;
    quint64 serial = 0;  // the order of admission
    qint64 openedTick = 0;
    qint64 heardTick = 0;
    bool done = false;
    int failures = 0;
    // Its place in the line of held passwords (0: none), since when, and the
    // frames kept for its turn.
    quint64 place = 0;
    qint64 heldTick = 0;
    QStringList heldFrames = {};
    bool turnGiven = false;  // its turn came: its next password is compared
  };
  struct Peer {
    int pending = 0;
    int open = 0;
    int failures = 0;
    int waits = 0;
    bool counted = false;  // one of the addresses counted together
    qint64 waitUntilTick = 0;
    qint64 lastFailureTick = 0;
    qint64 shedUntilTick = 0;  // one of its connections was given up for a newcomer
  };

  bool Admit(const QTcpSocket& socket);
  // Null when no connection but the newcomer may give way.
  const QTcpSocket* ShedFor(const QTcpSocket& newcomer) const;
  static bool GivesWayBefore(const Connection& one, int onePending, const Connection& other,
                             int otherPending);
  static qint64 Ticks();
  static bool IsNewcomer(const Peer& peer);
  bool IsWaiting(const Peer& peer) const;
  // The held connection whose turn is next, or null.
  const QTcpSocket* FirstInLine() const;
  void GiveTurns();
  // The key a new connection is counted under, and its record.
  QString CountedKey(const QString& key);
  void CheckTimes();
  bool NeedsChecks() const;
  void ForgetQuietPeers(qint64 now);

  Limits limits_;
  QHash<const QTcpSocket*, Connection> connections_;
  QHash<QString, Peer> peers_;
  quint64 nextSerial_ = 0;
  quint64 nextPlace_ = 1;
  PasswordBudget budget_{limits_.listenerTries, limits_.listenerTryMs};
  PasswordFailureLog failureLog_{limits_.logPeriodMs, limits_.listenerLogEntries};
  Platform::Timer check_;
};

}  // namespace OrvikClient2
