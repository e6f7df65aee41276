#pragma once

#include <QDateTime>
#include <QObject>
#include <functional>

namespace Platform {

// The one source of time and timers for the whole program. Every reading of
// the clock and every timer goes through the current clock, so tests can swap
// in a TestClock and run minute-long rules in a few milliseconds.
class Clock {
 public:
  using TimerId = quint64;
  using Callback = std::function<void()>;

  virtual ~Clock() = default;

  // Local date and time now.
  virtual QDateTime CurrentDateTime() const = 0;
  // Now as a date serial (days since 30 December 1899, time as the fraction).
  double Now() const;
  // Milliseconds of a monotonic counter; only differences are meaningful.
  virtual qint64 TickCount() const = 0;
  // Blocks the caller (the design's plain sleep); no timer fires meanwhile.
  virtual void Sleep(qint64 milliseconds) = 0;

  // Calls `callback` after `intervalMs` (again and again when repeating)
  // until stopped. Ids are never reused, so stopping a finished timer is safe.
  virtual TimerId StartTimer(qint64 intervalMs, bool repeating, Callback callback) = 0;
  virtual void StopTimer(TimerId id) = 0;

  // The clock the program uses: a real clock unless a test installed another.
  static Clock& Current();
  // Installs `clock` (nullptr: back to the real clock). The caller keeps ownership.
  static void SetCurrent(Clock* clock);
};

// Installs a clock for the lifetime of a scope (a test), then restores the previous one.
class ScopedClock {
 public:
  explicit ScopedClock(Clock& clock);
  ~ScopedClock();
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;

 private:
  Clock* previous_;
};

}  // namespace Platform
