#include "client/network/PasswordLine.h"

#include <QVector>
#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

#include "client/network/ListenerGuard.h"
#include "platform/Timer.h"

namespace OrvikClient2 {

PasswordLine::PasswordLine(int tries, qint64 refillMs, qint64 keptMs)
    : budget_(tries, refillMs), keptMs_(keptMs) {}

void PasswordLine::Reset(int tries, qint64 refillMs, qint64 keptMs) {
  budget_ = PasswordBudget(tries, refillMs);
  keptMs_ = keptMs;
  keptTries_.clear();
  if (!line_.empty()) ServeSoon();
}

qint64 PasswordLine::Ticks() {
  return Platform::Clock::Current().TickCount();
}

int PasswordLine::KeptCount(qint64 now) const {
  return static_cast<int>(std::count_if(keptTries_.cbegin(), keptTries_.cend(),
                                        [&](qint64 start) { return now < start + keptMs_; }));
}

void PasswordLine::ForgetPassedKeptTries(qint64 now) {
  for (auto it = keptTries_.begin(); it != keptTries_.end();)
    it = now >= *it + keptMs_ ? keptTries_.erase(it) : std::next(it);
}

int PasswordLine::FreeTries(qint64 now) const {
  return budget_.Left(now) - KeptCount(now);
}

qint64 PasswordLine::MsUntilFree(int tries, qint64 now) const {
  return budget_.MsUntil(KeptCount(now) + tries, now);
}

void PasswordLine::Spend(const QString& key, qint64 now) {
  keptTries_.remove(key);
  budget_.Spend(now);
}

qint64 PasswordLine::KeepTry(const QString& key, qint64 earliest, int most, qint64 now) {
  ForgetPassedKeptTries(now);
  const int kept = KeptCount(now);
  if (kept >= most) return 0;
  // No other password takes a try the kept ones need, so this one is there
  // once the budget holds it beside those kept before it.
  const qint64 start = std::max(earliest, now + budget_.MsUntil(kept + 1, now));
  keptTries_.insert(key, start);
  return start;
}

qint64 PasswordLine::KeptTryStart(const QString& key, qint64 now) const {
  const qint64 start = keptTries_.value(key, 0);
  return start > 0 && now < start + keptMs_ ? start : 0;
}

void PasswordLine::ReleaseKeptTry(const QString& key) {
  if (keptTries_.remove(key) > 0 && !line_.empty()) ServeSoon();
}

quint64 PasswordLine::Join(ListenerGuard& guard, const QTcpSocket& socket) {
  const quint64 place = nextPlace_++;
  line_.emplace(place, Held{&guard, &socket});
  ArmTurn(Ticks());
  return place;
}

void PasswordLine::Leave(quint64 place) {
  line_.erase(place);
  if (line_.empty() && turnTimer_) turnTimer_->stop();
}

std::pair<int, quint64> PasswordLine::Order(const Held& held) {
  return held.guard->StandingInLine(*held.socket);
}

quint64 PasswordLine::Next() const {
  return std::min_element(line_.cbegin(), line_.cend(),
                          [](const auto& one, const auto& other) {
                            return Order(one.second) < Order(other.second);
                          })
      ->first;
}

int PasswordLine::Before(quint64 place) const {
  const auto found = line_.find(place);
  if (found == line_.end()) return 0;
  const auto order = Order(found->second);
  return static_cast<int>(std::count_if(line_.cbegin(), line_.cend(), [&](const auto& other) {
    return Order(other.second) < order;
  }));
}

bool PasswordLine::IsServedBefore(quint64 one, quint64 other) const {
  return Order(line_.at(one)) < Order(line_.at(other));
}

void PasswordLine::ServeSoon() {
  // Not from within a listener's handling of one connection: a turn hands
  // another connection's frames to the listener.
  if (std::exchange(serveQueued_, true)) return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        serveQueued_ = false;
        Serve();
      },
      Qt::QueuedConnection);
}

void PasswordLine::Serve() {
  // A password whose computer must wait by now takes no try: it is refused,
  // and those behind it move up.
  QVector<quint64> refused;
  for (const auto& [place, held] : line_)
    if (held.guard->MustWaitInLine(*held.socket)) refused.append(place);
  for (const quint64 place : refused) GiveTurnAt(place);
  // Each turn is taken at once, so a wrong password has spent its try before
  // the next one is given.
  while (!line_.empty() && FreeTries(Ticks()) > 0) GiveTurnAt(Next());
  ArmTurn(Ticks());
}

void PasswordLine::GiveTurnAt(quint64 place) {
  const auto found = line_.find(place);
  if (found == line_.end()) return;
  const Held held = found->second;
  Leave(place);
  held.guard->GiveTurn(held.socket, Ticks());
}

void PasswordLine::ArmTurn(qint64 now) {
  if (line_.empty()) return;
  // The next refill that frees a try, unless the kept tries fill the whole
  // budget; or the end of a kept try that passes unused.
  qint64 wait = MsUntilFree(1, now);
  if (wait == 0 && FreeTries(now) <= 0) wait = std::numeric_limits<qint64>::max();
  for (const qint64 start : keptTries_)
    if (now < start + keptMs_) wait = std::min(wait, start + keptMs_ - now);
  if (wait == std::numeric_limits<qint64>::max()) return;
  Platform::Clock& clock = Platform::Clock::Current();
  if (!turnTimer_ || turnClock_ != &clock) {
    if (turnTimer_) {
      turnTimer_->stop();
      turnTimer_->deleteLater();
    }
    turnTimer_ = new Platform::Timer(clock, this);
    turnTimer_->setSingleShot(true);
    connect(turnTimer_, &Platform::Timer::timeout, this, &PasswordLine::Serve);
    turnClock_ = &clock;
  }
  turnTimer_->start(wait);
}

}  // namespace OrvikClient2
