#include "platform/TestClock.h"

#include <algorithm>

namespace Platform {

TestClock::TestClock(const QDateTime& start) : now_(start) {}

void TestClock::Sleep(qint64 milliseconds) {
  if (sleepHook_) sleepHook_();
  if (milliseconds > 0) MoveTo(ticks_ + milliseconds);
}

Clock::TimerId TestClock::StartTimer(qint64 intervalMs, bool repeating, Callback callback) {
  const TimerId id = nextId_++;
  intervalMs = std::max<qint64>(0, intervalMs);
  // A repeating zero interval would fire forever within one Advance; as on a
  // busy event loop, let time pass between its calls.
  if (repeating && intervalMs == 0) intervalMs = 1;
  timers_.emplace(DueKey{ticks_ + intervalMs, id},
                  PendingTimer{intervalMs, repeating, std::move(callback)});
  return id;
}

void TestClock::StopTimer(TimerId id) {
  auto found = std::find_if(timers_.begin(), timers_.end(),
                            [id](const auto& entry) { return entry.first.second == id; });
  if (found != timers_.end()) timers_.erase(found);
}

void TestClock::Advance(qint64 milliseconds) {
  const qint64 target = ticks_ + std::max<qint64>(0, milliseconds);
  while (!timers_.empty() && timers_.begin()->first.first <= target) {
    auto node = timers_.extract(timers_.begin());
    const auto [due, id] = node.key();
    if (due > ticks_) MoveTo(due);
    Callback callback = node.mapped().callback;
    if (node.mapped().repeating) {
      // Rescheduled before the call so the callback can stop it.
      node.key() = DueKey{due + node.mapped().intervalMs, id};
      timers_.insert(std::move(node));
    }
    callback();
  }
  MoveTo(target);
}

void TestClock::MoveTo(qint64 tick) {
  if (tick <= ticks_) return;
  now_ = now_.addMSecs(tick - ticks_);
  ticks_ = tick;
}

}  // namespace Platform
