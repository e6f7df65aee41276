#pragma once

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <functional>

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
// connect or try again, and once the listener's own budget of wrong
// passwords is spent, every address that gave one waits until the budget
// grows again; an address that gave none is still heard at once. A
// connection that gave three wrong ones is closed. The failures go into the
// listener's error list once a period for each address and a few times a
// period for the listener, counted. An IPv6 peer counts under its /64, which
// one computer may take whole. The listener keeps its slots; this object
// decides who takes one and tells which connections ran out of time.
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
    // time after which the budget holds one more.
    int listenerTries = 10;
    qint64 listenerTryMs = 20000;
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
  // have not finished their handshake, from the address that holds the most
  // of them, as `shedAfterMs` allows) and gives its number. The slot, or 0
  // when the connection gets none and is to be closed. One that got a slot
  // is watched until Forget.
  int Seat(const QTcpSocket& socket, const std::function<int()>& freeSlot,
           const std::function<int(const QTcpSocket&)>& closeSlotOf);
  // The connection finished its handshake: its time limit no longer applies.
  void HandshakeDone(const QTcpSocket& socket);
  bool IsHandshakeDone(const QTcpSocket& socket) const;
  // A whole message after the handshake: the connection is not silent.
  void Heard(const QTcpSocket& socket);
  // True while the connection's address waits after wrong passwords, its
  // own or the listener's: a password from it is not even compared.
  bool IsWaiting(const QTcpSocket& socket) const;
  // Counts a wrong password (or one given while the address waits).
  PasswordFailure PasswordFailed(const QTcpSocket& socket);
  // A right password: the address's wrong ones are forgotten.
  void PasswordPassed(const QTcpSocket& socket);
  void Forget(const QTcpSocket& socket);

 signals:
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
  static qint64 Ticks();
  bool IsWaiting(const Peer& peer) const;
  int ListenerTriesLeft(qint64 now) const;
  void SpendListenerTry(qint64 now);
  // The key a new connection is counted under, and its record.
  QString CountedKey(const QString& key);
  void CheckTimes();
  bool NeedsChecks() const;
  void ForgetQuietPeers(qint64 now);

  Limits limits_;
  QHash<const QTcpSocket*, Connection> connections_;
  QHash<QString, Peer> peers_;
  quint64 nextSerial_ = 0;
  // The listener's spent wrong passwords, and since when the oldest counts.
  int listenerSpent_ = 0;
  qint64 listenerSpentTick_ = 0;
  PasswordFailureLog failureLog_{limits_.logPeriodMs, limits_.listenerLogEntries};
  Platform::Timer check_;
};

}  // namespace OrvikClient2
