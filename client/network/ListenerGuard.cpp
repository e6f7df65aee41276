#include "client/network/ListenerGuard.h"

#include <QTcpSocket>
#include <QVector>
#include <algorithm>

#include "common/basCommonFunctionResources.h"

namespace OrvikClient2 {

namespace {

constexpr qint64 kCheckIntervalMs = 1000;

}  // namespace

ListenerGuard::ListenerGuard(QObject* parent) : QObject(parent), check_(this) {
  check_.setInterval(kCheckIntervalMs);
  connect(&check_, &Platform::Timer::timeout, this, &ListenerGuard::CheckHandshakes);
}

QString ListenerGuard::PeerKey(const QHostAddress& address) {
  bool isV4 = false;
  const quint32 v4 = address.toIPv4Address(&isV4);
  return isV4 ? QHostAddress(v4).toString() : address.toString();
}

qint64 ListenerGuard::Ticks() {
  return Platform::Clock::Current().TickCount();
}

bool ListenerGuard::IsWaiting(const Peer& peer) const {
  return peer.waitUntilTick > Ticks();
}

ListenerGuard::Verdict ListenerGuard::Admit(const QTcpSocket& socket) {
  ForgetQuietPeers();
  const QString key = PeerKey(socket.peerAddress());
  Peer& peer = peers_[key];
  if (IsWaiting(peer)) return Verdict::kWaiting;
  if (peer.pending >= limits_.pendingPerAddress) return Verdict::kTooManyPending;
  if (limits_.openPerAddress > 0 && peer.open >= limits_.openPerAddress)
    return Verdict::kTooManyOpen;
  ++peer.pending;
  ++peer.open;
  connections_.insert(&socket, Connection{key, Ticks()});
  if (!check_.isActive()) check_.start();
  return Verdict::kAdmitted;
}

void ListenerGuard::HandshakeDone(const QTcpSocket& socket) {
  const auto found = connections_.find(&socket);
  if (found == connections_.end() || found->done) return;
  found->done = true;
  --peers_[found->peer].pending;
}

bool ListenerGuard::IsHandshakeDone(const QTcpSocket& socket) const {
  const auto found = connections_.constFind(&socket);
  return found != connections_.constEnd() && found->done;
}

bool ListenerGuard::IsWaiting(const QTcpSocket& socket) const {
  const auto found = connections_.constFind(&socket);
  if (found == connections_.constEnd()) return false;
  const auto peer = peers_.constFind(found->peer);
  return peer != peers_.constEnd() && IsWaiting(*peer);
}

ListenerGuard::PasswordFailure ListenerGuard::PasswordFailed(const QTcpSocket& socket) {
  const auto found = connections_.find(&socket);
  if (found == connections_.end()) return {true, QString()};
  Peer& peer = peers_[found->peer];
  const bool waited = IsWaiting(peer);
  ++found->failures;
  peer.lastFailureTick = Ticks();
  // What an address sends while it waits is not compared, so it is no guess.
  if (!IsWaiting(peer) && ++peer.failures % limits_.passwordTries == 0) {
    const qint64 wait = limits_.firstWaitMs << std::min(peer.waits, 16);
    peer.waitUntilTick = Ticks() + std::min(wait, limits_.longestWaitMs);
    ++peer.waits;
  }
  const bool waiting = IsWaiting(peer);
  const char* key = waited || waiting ? "RES_NETWORK_NODE_PASSWORD_WAIT" : "RES_NETWORK_WRONG_NODE_PASSWORD";
  return {found->failures >= limits_.passwordTries || waiting,
          Common::basCommonFunction::GetResourceText(key) + QStringLiteral(" (") + found->peer + u')'};
}

void ListenerGuard::PasswordPassed(const QTcpSocket& socket) {
  const auto found = connections_.constFind(&socket);
  if (found == connections_.constEnd()) return;
  Peer& peer = peers_[found->peer];
  peer.failures = peer.waits = 0;
}

void ListenerGuard::Forget(const QTcpSocket& socket) {
  const auto found = connections_.find(&socket);
  if (found == connections_.end()) return;
  Peer& peer = peers_[found->peer];
  --peer.open;
  if (!found->done) --peer.pending;
  connections_.erase(found);
}

void ListenerGuard::CheckHandshakes() {
  const qint64 now = Ticks();
  QVector<const QTcpSocket*> expired;
  bool pending = false;
  for (auto it = connections_.cbegin(); it != connections_.cend(); ++it) {
    if (it->done) continue;
    if (now - it->openedTick >= limits_.handshakeMs)
      expired.append(it.key());
    else
      pending = true;
  }
  if (!pending) check_.stop();
  // The listener closes each one and forgets it here meanwhile.
  for (const QTcpSocket* socket : expired)
    if (connections_.contains(socket)) emit HandshakeExpired(socket);
}

void ListenerGuard::ForgetQuietPeers() {
  const qint64 now = Ticks();
  for (auto it = peers_.begin(); it != peers_.end();) {
    const bool quiet = it->open == 0 && !IsWaiting(*it) &&
                       (it->failures == 0 || now - it->lastFailureTick > limits_.longestWaitMs);
    it = quiet ? peers_.erase(it) : std::next(it);
  }
}

}  // namespace OrvikClient2
