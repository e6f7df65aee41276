#pragma once

#include <functional>
#include <map>
#include <utility>

#include "platform/Clock.h"

namespace Platform {

// A clock that only moves when a test moves it. Timers fire during Advance in
// the order of their due times (ties in the order they were started), each
// seeing the clock set to its own due time, so runs are deterministic.
class TestClock : public Clock {
 public:
  // Starts at `start` (local time) with a tick count of 0.
  explicit TestClock(const QDateTime& start = QDateTime(QDate(2026, 1, 1), QTime(12, 0)));

  QDateTime CurrentDateTime() const override { return now_; }
  qint64 TickCount() const override { return ticks_; }
  // Moves the clock on without firing timers: the program was blocked.
  void Sleep(qint64 milliseconds) override;
  TimerId StartTimer(qint64 intervalMs, bool repeating, Callback callback) override;
  void StopTimer(TimerId id) override;

  // Moves the clock on by `milliseconds`, firing every timer that falls due
  // meanwhile (also those started by a timer's callback).
  void Advance(qint64 milliseconds);
  // Fires the timers already due (a zero interval) without moving the clock.
  void RunDue() { Advance(0); }
  // Sets the wall-clock time (e.g. just before midnight) without moving the
  // tick count or firing timers.
  void SetDateTime(const QDateTime& dateTime) { now_ = dateTime; }
  int ActiveTimerCount() const { return static_cast<int>(timers_.size()); }
  // Called before each Sleep moves the clock: lets a device that answers in
  // real time (a fake on a pseudo-terminal) answer a program that waits for
  // it in sleeps. Empty by default.
  void SetSleepHook(std::function<void()> hook) { sleepHook_ = std::move(hook); }

 private:
  struct PendingTimer {
    qint64 intervalMs;
    bool repeating;
    Callback callback;
  };
  using DueKey = std::pair<qint64, TimerId>;  // due tick, then start order

  void MoveTo(qint64 tick);

  QDateTime now_;
  qint64 ticks_ = 0;
  TimerId nextId_ = 1;
  std::map<DueKey, PendingTimer> timers_;
  std::function<void()> sleepHook_;
};

}  // namespace Platform
