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

ListenerGuard::~ListenerGuard() {
  for (const Connection& connection : connections_)
    if (connection.place != 0) line_->Leave(connection.place);
}

void ListenerGuard::SharePasswordBudget(const ListenerGuard& other) {
  if (line_ == other.line_) return;
  QVector<const QTcpSocket*> held;
  for (auto it = connections_.cbegin(); it != connections_.cend(); ++it)
    if (it->place != 0) held.append(it.key());
  std::sort(held.begin(), held.end(), [&](const QTcpSocket* one, const QTcpSocket* two) {
    return connections_.value(one).place < connections_.value(two).place;
  });
  for (const QTcpSocket* socket : held) line_->Leave(connections_.value(socket).place);
  line_ = other.line_;
  // Each keeps its standing among them, at its place in the shared line.
  for (const QTcpSocket* socket : held) {
    Connection& connection = connections_[socket];
    connection.place = line_->Join(*this, *socket);
    connection.standing.second = connection.place;
  }
}

ListenerGuard::Limits ListenerGuard::Limits::SharedSlots(int slotCount, int perComputer,
                                                       int keptForNew) {
  Limits limits;
  limits.slotCount = slotCount;
  limits.openPerAddress = perComputer;
  limits.headroomSlots = keptForNew;
  return limits;
}

void ListenerGuard::setLimits(const Limits& limits) {
  limits_ = limits;
  // A line shared with another listener stays shared.
  line_->Reset(limits.listenerTries, limits.listenerTryMs, limits.longestWaitMs);
  failureLog_ = PasswordFailureLog(limits.logPeriodMs, limits.listenerLogEntries);
  refusalLog_ = RefusalLog(limits);
}

PasswordFailureLog ListenerGuard::RefusalLog(const Limits& limits) {
  return PasswordFailureLog(limits.logPeriodMs, limits.listenerLogEntries,
                            "RES_NETWORK_WAITING_NODE_PASSWORDS_HELD",
                            "RES_NETWORK_WAITING_NODE_PASSWORDS_ELSEWHERE");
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

bool ListenerGuard::IsWaiting(const QString& key, const Peer& peer) const {
  const qint64 now = Ticks();
  // A computer with a kept try waits just until it starts.
  if (const qint64 kept = line_->KeptTryStart(key, now)) return now < kept;
  if (peer.waitUntilTick > now) return true;
  // An address with few wrong passwords is heard (or held in line) even
  // while others have spent the listener's budget; the others wait while
  // only the tries reserved for it are left, or while one waits in line.
  return !HasFewFailures(peer) &&
         (line_->FreeTries(now) <= limits_.reservedTries || !line_->IsEmpty());
}

qint64 ListenerGuard::WaitLeftMs(const QString& key, const Peer& peer) const {
  const qint64 now = Ticks();
  if (const qint64 kept = line_->KeptTryStart(key, now)) return std::max<qint64>(0, kept - now);
  if (peer.waitUntilTick > now) return peer.waitUntilTick - now;
  if (!IsWaiting(key, peer)) return 0;
  // Until the budget holds one more than the tries reserved, or the next
  // refill while others are in line.
  return std::max({line_->MsUntilFree(limits_.reservedTries + 1, now),
                   line_->MsUntilFree(line_->FreeTries(now) + 1, now), kCheckIntervalMs});
}

void ListenerGuard::KeepTryAfterWait(const QString& key, Peer& peer, qint64 now) {
  // Tries kept beyond those the budget holds past its reserve would leave
  // the line nothing; such a computer waits as others do.
  const qint64 start =
      line_->KeepTry(key, peer.waitUntilTick, limits_.listenerTries - limits_.reservedTries, now);
  if (start != 0) peer.waitUntilTick = start;
}

const QTcpSocket* ListenerGuard::FirstHeldHere() const {
  const QTcpSocket* first = nullptr;
  quint64 firstPlace = 0;
  for (auto it = connections_.cbegin(); it != connections_.cend(); ++it) {
    if (it->place == 0 || (first && !line_->IsServedBefore(it->place, firstPlace))) continue;
    first = it.key();
    firstPlace = it->place;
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
  if (!limits_.admitWaiting && IsWaiting(PasswordKey(connection), judged)) {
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
  if (one.place != 0) return line_->IsServedBefore(other.place, one.place);
  if (onePending != otherPending) return onePending > otherPending;
  return one.serial < other.serial;
}

const QTcpSocket* ListenerGuard::ShedFor(const QTcpSocket& newcomer) const {
  // The first held password gets the next try whatever comes meanwhile.
  const QTcpSocket* first = FirstHeldHere();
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
  const QString& key = PasswordKey(*found);
  const Peer peer = RecordOf(key);
  // One password at its turn, refused if its computer must wait by now; what
  // the connection sent after it is asked for anew.
  if (std::exchange(found->turnGiven, false))
    return IsWaiting(key, peer) ? PasswordTurn::kRefuse : PasswordTurn::kCompare;
  if (found->place != 0) return PasswordTurn::kHold;
  if (IsWaiting(key, peer)) return PasswordTurn::kRefuse;
  const qint64 now = Ticks();
  // A computer's kept try is its own, whoever waits in line; one that keeps
  // failing and does not wait finds the line empty. The others go behind
  // the passwords in line, and wait there while only kept tries are left.
  const bool lineFree = line_->IsEmpty() && line_->FreeTries(now) > 0;
  if (line_->KeptTryStart(key, now) != 0 || !HasFewFailures(peer) || lineFree)
    return PasswordTurn::kCompare;
  found->place = line_->Join(*this, socket);
  if (found->standing.second == 0) found->standing = {peer.failures, found->place};
  found->heldTick = now;
  if (!check_.isActive()) check_.start();
  return PasswordTurn::kHold;
}

bool ListenerGuard::IsHeld(const QTcpSocket& socket) const {
  const auto found = connections_.constFind(&socket);
  return found != connections_.constEnd() && found->place != 0;
}

int ListenerGuard::PasswordsBefore(const QTcpSocket& socket) const {
  const quint64 place = connections_.value(&socket).place;
  return place == 0 ? 0 : line_->Before(place);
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

std::pair<int, quint64> ListenerGuard::StandingInLine(const QTcpSocket& socket) const {
  return connections_.value(&socket).standing;
}

bool ListenerGuard::MustWaitInLine(const QTcpSocket& socket) const {
  const QString key = PasswordKey(connections_.value(&socket));
  return IsWaiting(key, RecordOf(key));
}

void ListenerGuard::GiveTurn(const QTcpSocket* socket, qint64 now) {
  Connection& connection = connections_[socket];
  connection.place = 0;
  connection.turnGiven = true;
  // The time it waited for the listener is not the peer's.
  connection.openedTick += now - connection.heldTick;
  emit PasswordTurnCame(socket);
  const auto found = connections_.find(socket);
  if (found != connections_.end()) found->turnGiven = false;
}

ListenerGuard::PasswordFailure ListenerGuard::PasswordFailed(const QTcpSocket& socket) {
  return NotePassword(socket, true);
}

ListenerGuard::PasswordFailure ListenerGuard::PasswordRefused(const QTcpSocket& socket) {
  return NotePassword(socket, false);
}

ListenerGuard::PasswordFailure ListenerGuard::NotePassword(const QTcpSocket& socket,
                                                           bool compared) {
  const auto found = connections_.find(&socket);
  if (found == connections_.end()) return {true, QString()};
  const qint64 now = Ticks();
  const QString key = PasswordKey(*found);
  // The second lookup of the computer's record adds none, so the first
  // reference stays good.
  Record(found->computer);
  Peer& judged = Record(key);
  Peer& own = Record(found->computer);
  // An address that keeps trying while it waits stays remembered.
  judged.lastFailureTick = own.lastFailureTick = now;
  if (compared) {
    line_->Spend(key, now);  // the kept try, if it had one
    ++found->failures;
    if (&own != &judged) ++own.failures;
    if (++judged.failures % limits_.passwordTries == 0) {
      const qint64 wait = limits_.firstWaitMs << std::min(judged.waits, 16);
      judged.waitUntilTick = now + std::min(wait, limits_.longestWaitMs);
      ++judged.waits;
      KeepTryAfterWait(key, judged, now);
    }
  }
  const bool waiting = IsWaiting(key, judged);
  PasswordFailure failure;
  if (waiting || !compared)
    failure = WaitNotice(key, judged, compared ? failureLog_ : refusalLog_, now);
  else
    failure.text = failureLog_.Entry(
        key, Common::basCommonFunction::GetResourceText("RES_NETWORK_WRONG_NODE_PASSWORD"), now);
  failure.close = !compared || waiting || found->failures >= limits_.passwordTries;
  if (failure.text.isEmpty() && !check_.isActive()) check_.start();
  // Its other passwords in line are refused.
  if (waiting && !line_->IsEmpty()) line_->ServeSoon();
  return failure;
}

ListenerGuard::PasswordFailure ListenerGuard::WaitNotice(const QString& key, const Peer& peer,
                                                         PasswordFailureLog& log, qint64 now) {
  const bool own = peer.waitUntilTick > now;
  const char* text = own ? "RES_NETWORK_NODE_PASSWORD_WAIT" : "RES_NETWORK_LISTENER_PASSWORD_WAIT";
  return {false, log.Entry(key, Common::basCommonFunction::GetResourceText(text), now),
          WaitLeftMs(key, peer)};
}

void ListenerGuard::PasswordPassed(const QTcpSocket& socket) {
  const auto found = connections_.constFind(&socket);
  if (found == connections_.constEnd()) return;
  Record(found->computer);
  Peer& judged = Record(PasswordKey(*found));
  Peer& own = Record(found->computer);
  line_->ReleaseKeptTry(PasswordKey(*found));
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
  if (found->place != 0) line_->Leave(found->place);
  connections_.erase(found);
}

void ListenerGuard::CheckTimes() {
  const qint64 now = Ticks();
  QVector<const QTcpSocket*> expired;
  QVector<const QTcpSocket*> silent;
  for (auto it = connections_.cbegin(); it != connections_.cend(); ++it) {
    if (!it->done && it->place == 0 && now - it->openedTick >= limits_.handshakeMs)
      expired.append(it.key());
    else if (it->done && limits_.idleMs > 0 && now - it->heardTick > limits_.idleMs)
      silent.append(it.key());
  }
  for (PasswordFailureLog* log : {&failureLog_, &refusalLog_})
    for (const QString& entry : log->TakeDueEntries(now)) emit HeldFailuresLogged(entry);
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
  return failureLog_.HoldsFailures() || refusalLog_.HoldsFailures();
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
