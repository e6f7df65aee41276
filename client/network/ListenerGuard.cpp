#include "client/network/ListenerGuard.h"

#include <QTcpSocket>
#include <QVector>
#include <algorithm>
#include <utility>

#include "common/basCommonFunctionResources.h"

namespace OrvikClient2 {

namespace {

constexpr qint64 kCheckIntervalMs = 1000;
const QString kCountedTogether = QStringLiteral("*");

}  // namespace

ListenerGuard::ListenerGuard(QObject* parent) : QObject(parent), check_(this) {
  check_.setInterval(kCheckIntervalMs);
  connect(&check_, &Platform::Timer::timeout, this, &ListenerGuard::CheckTimes);
}

void ListenerGuard::setLimits(const Limits& limits) {
  limits_ = limits;
  budget_ = PasswordBudget(limits.listenerTries, limits.listenerTryMs);
  failureLog_ = PasswordFailureLog(limits.logPeriodMs, limits.listenerLogEntries);
}

QString ListenerGuard::PeerKey(const QHostAddress& address) {
  bool isV4 = false;
  const quint32 v4 = address.toIPv4Address(&isV4);
  if (isV4) return QHostAddress(v4).toString();
  if (address.protocol() != QAbstractSocket::IPv6Protocol) return address.toString();
  // A computer picks its own interface part of a v6 address: the network
  // part is what it cannot change.
  Q_IPV6ADDR bytes = address.toIPv6Address();
  std::fill(bytes.c + 8, bytes.c + 16, quint8{0});
  QHostAddress network(bytes);
  network.setScopeId(address.scopeId());
  return network.toString() + QStringLiteral("/64");
}

qint64 ListenerGuard::Ticks() {
  return Platform::Clock::Current().TickCount();
}

bool ListenerGuard::IsNewcomer(const Peer& peer) {
  return peer.failures == 0 && !peer.counted;
}

bool ListenerGuard::IsWaiting(const Peer& peer) const {
  const qint64 now = Ticks();
  if (peer.waitUntilTick > now) return true;
  // An address that never gave a wrong password is heard (or held in line)
  // even while others have spent the listener's budget; the others wait
  // while only the tries kept for it are left, or while one waits in line.
  return !IsNewcomer(peer) &&
         (budget_.Left(now) <= limits_.newcomerTries || FirstInLine() != nullptr);
}

const QTcpSocket* ListenerGuard::FirstInLine() const {
  const QTcpSocket* first = nullptr;
  quint64 firstPlace = 0;
  for (auto it = connections_.cbegin(); it != connections_.cend(); ++it) {
    if (it->place == 0 || (first && it->place > firstPlace)) continue;
    first = it.key();
    firstPlace = it->place;
  }
  return first;
}

QString ListenerGuard::CountedKey(const QString& key) {
  if (peers_.contains(key) || peers_.size() < limits_.rememberedAddresses) return key;
  peers_[kCountedTogether].counted = true;
  return kCountedTogether;
}

int ListenerGuard::Seat(const QTcpSocket& socket, const std::function<int()>& freeSlot,
                        const std::function<int(const QTcpSocket&)>& closeSlotOf) {
  if (!Admit(socket)) return 0;
  int slot = freeSlot();
  if (slot == 0) {
    if (const QTcpSocket* shed = ShedFor(socket)) {
      peers_[connections_.value(shed).peer].shedUntilTick = Ticks() + limits_.shedAfterMs;
      slot = closeSlotOf(*shed);
    }
  }
  if (slot == 0) Forget(socket);
  return slot;
}

bool ListenerGuard::Admit(const QTcpSocket& socket) {
  const qint64 now = Ticks();
  ForgetQuietPeers(now);
  const QString key = CountedKey(PeerKey(socket.peerAddress()));
  Peer& peer = peers_[key];
  if (IsWaiting(peer)) {
    // An address that keeps trying while it waits stays remembered.
    peer.lastFailureTick = now;
    return false;
  }
  if (peer.pending >= limits_.pendingPerAddress) return false;
  if (limits_.openPerAddress > 0 && peer.open >= limits_.openPerAddress) return false;
  if (limits_.headroomSlots > 0 && peer.open > 0 &&
      connections_.size() >= limits_.slotCount - limits_.headroomSlots)
    return false;
  ++peer.pending;
  ++peer.open;
  connections_.insert(&socket, Connection{key, nextSerial_++, now, now});
  if (!check_.isActive()) check_.start();
  return true;
}

bool ListenerGuard::GivesWayBefore(const Connection& one, int onePending, const Connection& other,
                                   int otherPending) {
  // A password waiting in line keeps its place: the last in line gives way,
  // and only where no handshake without one can.
  if ((one.place != 0) != (other.place != 0)) return one.place == 0;
  if (one.place != 0) return one.place > other.place;
  if (onePending != otherPending) return onePending > otherPending;
  return one.serial < other.serial;
}

const QTcpSocket* ListenerGuard::ShedFor(const QTcpSocket& newcomer) const {
  // The first held password gets the next try whatever comes meanwhile.
  const QTcpSocket* first = FirstInLine();
  const QTcpSocket* chosen = nullptr;
  Connection chosenConnection;
  int chosenPending = 0;
  for (auto it = connections_.cbegin(); it != connections_.cend(); ++it) {
    if (it->done || it.key() == &newcomer || it.key() == first) continue;
    const int pending = peers_.value(it->peer).pending;
    if (chosen && !GivesWayBefore(*it, pending, chosenConnection, chosenPending)) continue;
    chosen = it.key();
    chosenConnection = *it;
    chosenPending = pending;
  }
  if (!chosen) return nullptr;
  // Strangers that shed one another as they come back would turn the slots
  // over as fast as they connect, each turn written into the node log; an
  // equal gives way only after a wait, and not to one just given up itself.
  const qint64 now = Ticks();
  const Peer arriving = peers_.value(connections_.value(&newcomer).peer);
  if (chosenPending > arriving.pending) return chosen;
  const bool waited = now - chosenConnection.openedTick >= limits_.shedAfterMs;
  return waited && arriving.shedUntilTick <= now ? chosen : nullptr;
}

void ListenerGuard::HandshakeDone(const QTcpSocket& socket) {
  const auto found = connections_.find(&socket);
  if (found == connections_.end() || found->done) return;
  found->done = true;
  found->heardTick = Ticks();
  --peers_[found->peer].pending;
}

bool ListenerGuard::IsHandshakeDone(const QTcpSocket& socket) const {
  const auto found = connections_.constFind(&socket);
  return found != connections_.constEnd() && found->done;
}

void ListenerGuard::Heard(const QTcpSocket& socket) {
  const auto found = connections_.find(&socket);
  if (found != connections_.end() && found->done) found->heardTick = Ticks();
}

ListenerGuard::PasswordTurn ListenerGuard::TakePasswordTurn(const QTcpSocket& socket) {
  const auto found = connections_.find(&socket);
  if (found == connections_.end()) return PasswordTurn::kCompare;
  // One password at its turn; what the connection sent after it is asked for anew.
  if (std::exchange(found->turnGiven, false)) return PasswordTurn::kCompare;
  if (found->place != 0) return PasswordTurn::kHold;
  const Peer& peer = peers_[found->peer];
  if (IsWaiting(peer)) return PasswordTurn::kRefuse;
  const qint64 now = Ticks();
  if (!IsNewcomer(peer) || (FirstInLine() == nullptr && budget_.Left(now) > 0))
    return PasswordTurn::kCompare;
  found->place = nextPlace_++;
  found->heldTick = now;
  if (!check_.isActive()) check_.start();
  return PasswordTurn::kHold;
}

bool ListenerGuard::IsHeld(const QTcpSocket& socket) const {
  const auto found = connections_.constFind(&socket);
  return found != connections_.constEnd() && found->place != 0;
}

void ListenerGuard::HandFrames(const QTcpSocket& socket, const QStringList& frames,
                               const std::function<bool(const QString&)>& handle) {
  for (qsizetype index = 0; index < frames.size(); ++index) {
    if (!handle(frames[index])) return;
    const auto found = connections_.find(&socket);
    if (found == connections_.end() || found->place == 0) continue;
    found->heldFrames = frames.mid(index);
    return;
  }
}

QStringList ListenerGuard::TakeHeldFrames(const QTcpSocket& socket) {
  const auto found = connections_.find(&socket);
  return found == connections_.end() ? QStringList() : std::exchange(found->heldFrames, {});
}

void ListenerGuard::GiveTurns() {
  const qint64 now = Ticks();
  // Each turn is taken at once, so a wrong password has spent its try before
  // the next one is given.
  while (budget_.Left(now) > 0) {
    const QTcpSocket* socket = FirstInLine();
    if (!socket) return;
    Connection& connection = connections_[socket];
    connection.place = 0;
    connection.turnGiven = true;
    // The time it waited for the listener is not the peer's.
    connection.openedTick += now - connection.heldTick;
    emit PasswordTurnCame(socket);
    const auto found = connections_.find(socket);
    if (found != connections_.end()) found->turnGiven = false;
  }
}

ListenerGuard::PasswordFailure ListenerGuard::PasswordFailed(const QTcpSocket& socket) {
  const auto found = connections_.find(&socket);
  if (found == connections_.end()) return {true, QString()};
  const qint64 now = Ticks();
  Peer& peer = peers_[found->peer];
  const bool waited = IsWaiting(peer);
  ++found->failures;
  peer.lastFailureTick = now;
  // What an address sends while it waits is not compared, so it is no guess.
  if (!waited) {
    budget_.Spend(now);
    if (++peer.failures % limits_.passwordTries == 0) {
      const qint64 wait = limits_.firstWaitMs << std::min(peer.waits, 16);
      peer.waitUntilTick = now + std::min(wait, limits_.longestWaitMs);
      ++peer.waits;
    }
  }
  const bool waiting = IsWaiting(peer);
  const char* key = !waited && !waiting        ? "RES_NETWORK_WRONG_NODE_PASSWORD"
                    : peer.waitUntilTick > now ? "RES_NETWORK_NODE_PASSWORD_WAIT"
                                               : "RES_NETWORK_LISTENER_PASSWORD_WAIT";
  const QString entry =
      failureLog_.Entry(found->peer, Common::basCommonFunction::GetResourceText(key), now);
  if (entry.isEmpty() && !check_.isActive()) check_.start();
  return {found->failures >= limits_.passwordTries || waiting, entry};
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

void ListenerGuard::CheckTimes() {
  GiveTurns();
  const qint64 now = Ticks();
  QVector<const QTcpSocket*> expired;
  QVector<const QTcpSocket*> silent;
  for (auto it = connections_.cbegin(); it != connections_.cend(); ++it) {
    if (!it->done && it->place == 0 && now - it->openedTick >= limits_.handshakeMs)
      expired.append(it.key());
    else if (it->done && limits_.idleMs > 0 && now - it->heardTick > limits_.idleMs)
      silent.append(it.key());
  }
  for (const QString& entry : failureLog_.TakeDueEntries(now)) emit HeldFailuresLogged(entry);
  // The listener closes each one and forgets it here meanwhile.
  for (const QTcpSocket* socket : expired)
    if (connections_.contains(socket)) emit HandshakeExpired(socket);
  for (const QTcpSocket* socket : silent)
    if (connections_.contains(socket)) emit SilenceExpired(socket);
  if (!NeedsChecks()) check_.stop();
}

bool ListenerGuard::NeedsChecks() const {
  if (limits_.idleMs > 0 && !connections_.isEmpty()) return true;
  for (const Connection& connection : connections_)
    if (!connection.done) return true;
  return failureLog_.HoldsFailures();
}

void ListenerGuard::ForgetQuietPeers(qint64 now) {
  for (auto it = peers_.begin(); it != peers_.end();) {
    const bool quiet = it->open == 0 && it->waitUntilTick <= now && it->shedUntilTick <= now &&
                       (it->failures == 0 || now - it->lastFailureTick > limits_.failureMemoryMs);
    it = quiet ? peers_.erase(it) : std::next(it);
  }
}

}  // namespace OrvikClient2
