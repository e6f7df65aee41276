#pragma once

#include <QHash>
#include <QMutex>
#include <QTimer>

#include "platform/Clock.h"

namespace Platform {

// The system clock and Qt's timers. Threads may start and stop timers
// side by side: each timer runs in the thread that started it.
class RealClock : public Clock {
 public:
  RealClock() = default;
  ~RealClock() override;

  QDateTime CurrentDateTime() const override;
  qint64 TickCount() const override;
  void Sleep(qint64 milliseconds) override;
  TimerId StartTimer(qint64 intervalMs, bool repeating, Callback callback) override;
  void StopTimer(TimerId id) override;

 private:
  // Removes `id` from the table; gives its timer, or nullptr when it was
  // already stopped.
  QTimer* Take(TimerId id);

  QMutex mutex_;  // guards the two members below
  TimerId nextId_ = 1;
  QHash<TimerId, QTimer*> timers_;
};

}  // namespace Platform
