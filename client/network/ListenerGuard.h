#pragma once

#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include "platform/Timer.h"

class QTcpSocket;

namespace OrvikClient2 {

// What every listening socket holds against a peer that is careless or
// hostile: an accepted connection has a short time to finish its handshake,
// one peer address may keep only a few unfinished handshakes (and, where the
// listener asks, only a few connections) at a time, and wrong passwords are
// bounded. Every third wrong password of an address makes that address wait,
// longer each time, before it may connect or try again; a connection that
// gave three wrong ones is closed. The listener keeps its slots; this object
// only says yes or no and tells which handshakes ran out of time.
class ListenerGuard : public QObject {
  Q_OBJECT

 public:
  struct Limits {
    qint64 handshakeMs = 20000;
    int pendingPerAddress = 4;
    int openPerAddress = 0;  // 0: as many as the listener has slots
    int passwordTries = 3;
    qint64 firstWaitMs = 10000;
    qint64 longestWaitMs = 300000;
  };
  enum class Verdict { kAdmitted, kWaiting, kTooManyPending, kTooManyOpen };
  struct PasswordFailure {
    bool close = false;  // the connection must be closed now
    QString text;        // the network error list's entry, with the peer's address
  };

  explicit ListenerGuard(QObject* parent = nullptr);

  const Limits& limits() const { return limits_; }
  void setLimits(const Limits& limits) { limits_ = limits; }

  // The address a peer is counted under: a v4 peer of a dual-stack listener
  // is its plain v4 address.
  static QString PeerKey(const QHostAddress& address);

  // Decides on a new connection before it takes a slot. An admitted one is
  // watched until Forget.
  Verdict Admit(const QTcpSocket& socket);
  // The connection finished its handshake: its time limit no longer applies.
  void HandshakeDone(const QTcpSocket& socket);
  bool IsHandshakeDone(const QTcpSocket& socket) const;
  // True while the connection's address waits after wrong passwords: a
  // password from it is not even compared.
  bool IsWaiting(const QTcpSocket& socket) const;
  // Counts a wrong password (or one given while the address waits).
  PasswordFailure PasswordFailed(const QTcpSocket& socket);
  // A right password: the address's wrong ones are forgotten.
  void PasswordPassed(const QTcpSocket& socket);
  void Forget(const QTcpSocket& socket);

 signals:
  // The connection did not finish its handshake in time; the listener closes it.
  void HandshakeExpired(const QTcpSocket* socket);

 private:
  struct Connection {
    QString peer;
    qint64 openedTick = 0;
    bool done = false;
    int failures = 0;
  };
  struct Peer {
    int pending = 0;
    int open = 0;
    int failures = 0;
    int waits = 0;
    qint64 waitUntilTick = 0;
    qint64 lastFailureTick = 0;
  };

  static qint64 Ticks();
  bool IsWaiting(const Peer& peer) const;
  void CheckHandshakes();
  void ForgetQuietPeers();

  Limits limits_;
  QHash<const QTcpSocket*, Connection> connections_;
  QHash<QString, Peer> peers_;
  Platform::Timer check_;
};

}  // namespace OrvikClient2
