#include "client/network/ListenerGuard.h"

#include <QTcpSocket>
#include <QVector>
#include <algorithm>
#include <utility>

#include "client/network/ComputerAddress.h"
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

qint64 ListenerGuard::Ticks() {
  return Platform::Clock::Current().TickCount();
}

const QString& ListenerGuard::PasswordKey(const Connection& connection) {
  return connection.network.isEmpty() ? connection.computer : connection.network;
}

ListenerGuard::Peer& ListenerGuard::Record(const QString& key) {
  // A record forgotten while a connection still names it starts afresh.
  Peer& peer = peers_[key];
  peer.counted = peer.counted || key == kCountedTogether;
  return peer;
}

ListenerGuard::Peer ListenerGuard::RecordOf(const QString& key) const {
  Peer peer = peers_.value(key);
  peer.counted = peer.counted || key == kCountedTogether;
  return peer;
}

bool ListenerGuard::HasFewFailures(const Peer& peer) const {
  return !peer.counted && peer.failures < limits_.passwordTries;
}

bool ListenerGuard::IsWaiting(const Peer& peer) const {
  const qint64 now = Ticks();
  if (peer.waitUntilTick > now) return true;
  // An address with few wrong passwords is heard (or held in line) even
  // while others have spent the listener's budget; the others wait while
  // only the tries kept for it are left, or while one waits in line.
  return !HasFewFailures(peer) &&
         (budget_.Left(now) <= limits_.reservedTries || FirstInLine() != nullptr);
}

qint64 ListenerGuard::WaitLeftMs(const Peer& peer) const {
  const qint64 now = Ticks();
  if (peer.waitUntilTick > now) return peer.waitUntilTick - now;
  if (!IsWaiting(peer)) return 0;
  // Until the budget holds one more than the tries kept, or the next refill
  // while others are in line.
  return std::max({budget_.MsUntil(limits_.reservedTries + 1, now),
                   budget_.MsUntil(budget_.Left(now) + 1, now), kCheckIntervalMs});
}

std::pair<int, quint64> ListenerGuard::LineOrder(const Connection& connection) const {
  return {RecordOf(PasswordKey(connection)).failures, connection.place};
}

const QTcpSocket* ListenerGuard::FirstInLine() const {
  const QTcpSocket* first = nullptr;
  std::pair<int, quint64> firstOrder;
  for (auto it = connections_.cbegin(); it != connections_.cend(); ++it) {
    if (it->place == 0) continue;
    const std::pair<int, quint64> order = LineOrder(*it);
    if (first && order > firstOrder) continue;
    first = it.key();
    firstOrder = order;
  }
  return first;
}

QString ListenerGuard::CountedKey(const QString& key) {
  if (peers_.contains(key) || peers_.size() < limits_.rememberedAddresses) return key;
  Record(kCountedTogether);
  return kCountedTogether;
}

int ListenerGuard::Seat(const QTcpSocket& socket, const std::function<int()>& freeSlot,
                        const std::function<int(const QTcpSocket&)>& closeSlotOf, bool ownUser) {
  if (!Admit(socket, ownUser)) return 0;
  int slot = freeSlot();
  if (slot == 0) {
    if (const QTcpSocket* shed = ShedFor(socket)) {
      peers_[connections_.value(shed).computer].shedUntilTick = Ticks() + limits_.shedAfterMs;
      slot = closeSlotOf(*shed);
    }
  }
  if (slot == 0) Forget(socket);
  return slot;
}

bool ListenerGuard::Admit(const QTcpSocket& socket, bool ownUser) {
  const qint64 now = Ticks();
  ForgetQuietPeers(now);
  const QHostAddress address = socket.peerAddress();
  Connection connection;
  connection.computer = CountedKey(ComputerAddress::Key(address));
  if (ComputerAddress::IsV6(address) && !ownNetworks_.Holds(address))
    connection.network = CountedKey(ComputerAddress::NetworkKey(address));
  if (!connection.network.isEmpty()) Record(connection.network);
  Peer& peer = Record(connection.computer);
  Peer& judged = Record(PasswordKey(connection));
  if (!limits_.admitWaiting && IsWaiting(judged)) {
    // An address that keeps trying while it waits stays remembered.
    judged.lastFailureTick = now;
    return false;
  }
  if (peer.pending >= limits_.pendingPerAddress) return false;
  connection.countsOpen = !ownUser;
  if (connection.countsOpen) {
    if (limits_.openPerAddress > 0 && peer.open >= limits_.openPerAddress) return false;
    if (limits_.headroomSlots > 0 && peer.open > 0 &&
        DoneCount() >= limits_.slotCount - limits_.headroomSlots)
      return false;
    ++peer.open;
  }
  ++peer.pending;
  connection.serial = nextSerial_++;
  connection.openedTick = connection.heardTick = now;
  connections_.insert(&socket, std::move(connection));
  if (!check_.isActive()) check_.start();
  return true;
}

int ListenerGuard::DoneCount() const {
  return static_cast<int>(
      std::count_if(connections_.cbegin(), connections_.cend(),
                    [](const Connection& connection) { return connection.done; }));
}

bool ListenerGuard::GivesWayBefore(const Connection& one, int onePending, const Connection& other,
                                   int otherPending) const {
  // A password waiting in line keeps its place: the last in line gives way,
  // and only where no handshake without one can.
  if ((one.place != 0) != (other.place != 0)) return one.place == 0;
  if (one.place != 0) return LineOrder(one) > LineOrder(other);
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
    const int pending = peers_.value(it->computer).pending;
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
  const Peer arriving = peers_.value(connections_.value(&newcomer).computer);
  if (chosenPending > arriving.pending) return chosen;
  const bool waited = now - chosenConnection.openedTick >= limits_.shedAfterMs;
  return waited && arriving.shedUntilTick <= now ? chosen : nullptr;
}

void ListenerGuard::HandshakeDone(const QTcpSocket& socket) {
  const auto found = connections_.find(&socket);
  if (found == connections_.end() || found->done) return;
  found->done = true;
  found->heardTick = Ticks();
  --peers_[found->computer].pending;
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
  const Peer peer = RecordOf(PasswordKey(*found));
  if (IsWaiting(peer)) return PasswordTurn::kRefuse;
  const qint64 now = Ticks();
  if (!HasFewFailures(peer) || (FirstInLine() == nullptr && budget_.Left(now) > 0))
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
  // The second lookup of the computer's record adds none, so the first
  // reference stays good.
  Record(found->computer);
  Peer& judged = Record(PasswordKey(*found));
  Peer& own = Record(found->computer);
  const bool waited = IsWaiting(judged);
  ++found->failures;
  judged.lastFailureTick = own.lastFailureTick = now;
  // What an address sends while it waits is not compared, so it is no guess.
  if (!waited) {
    budget_.Spend(now);
    if (&own != &judged) ++own.failures;
    if (++judged.failures % limits_.passwordTries == 0) {
      const qint64 wait = limits_.firstWaitMs << std::min(judged.waits, 16);
      judged.waitUntilTick = now + std::min(wait, limits_.longestWaitMs);
      ++judged.waits;
    }
  }
  const bool waiting = IsWaiting(judged);
  const char* key = !waited && !waiting          ? "RES_NETWORK_WRONG_NODE_PASSWORD"
                    : judged.waitUntilTick > now ? "RES_NETWORK_NODE_PASSWORD_WAIT"
                                                 : "RES_NETWORK_LISTENER_PASSWORD_WAIT";
  const QString entry =
      failureLog_.Entry(PasswordKey(*found), Common::basCommonFunction::GetResourceText(key), now);
  if (entry.isEmpty() && !check_.isActive()) check_.start();
  return {found->failures >= limits_.passwordTries || waiting, entry,
          waiting ? WaitLeftMs(judged) : 0};
}

void ListenerGuard::PasswordPassed(const QTcpSocket& socket) {
  const auto found = connections_.constFind(&socket);
  if (found == connections_.constEnd()) return;
  Record(found->computer);
  Peer& judged = Record(PasswordKey(*found));
  Peer& own = Record(found->computer);
  // The /64 keeps the wrong passwords of its other addresses.
  if (&own != &judged) {
    judged.failures = std::max(0, judged.failures - own.failures);
    if (judged.failures == 0) judged.waits = 0;
  }
  own.failures = own.waits = 0;
}

void ListenerGuard::Forget(const QTcpSocket& socket) {
  const auto found = connections_.find(&socket);
  if (found == connections_.end()) return;
  Peer& peer = peers_[found->computer];
  if (found->countsOpen) --peer.open;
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
    const bool quiet = it->open == 0 && it->pending == 0 && it->waitUntilTick <= now &&
                       it->shedUntilTick <= now &&
                       (it->failures == 0 || now - it->lastFailureTick > limits_.failureMemoryMs);
    it = quiet ? peers_.erase(it) : std::next(it);
  }
}

}  // namespace OrvikClient2
