#pragma once

#include <QHash>
#include <QTimer>

#include "platform/Clock.h"

namespace Platform {

// The system clock and Qt's timers.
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
  TimerId nextId_ = 1;
  QHash<TimerId, QTimer*> timers_;
};

}  // namespace Platform
