#include "platform/Clock.h"

#include "platform/RealClock.h"

namespace Platform {

namespace {
Clock* installedClock = nullptr;
}  // namespace

double Clock::Now() const {
  static const QDate dayZero(1899, 12, 30);
  const QDateTime now = CurrentDateTime();
  return static_cast<double>(dayZero.daysTo(now.date())) +
         now.time().msecsSinceStartOfDay() / 86400000.0;
}

Clock& Clock::Current() {
  if (installedClock) return *installedClock;
  // Never destroyed: timers of objects that live until the program's end
  // (function statics made before the first call) still stop on it then.
  static RealClock* const realClock = new RealClock;
  return *realClock;
}

void Clock::SetCurrent(Clock* clock) {
  installedClock = clock;
}

ScopedClock::ScopedClock(Clock& clock) : previous_(installedClock) {
  Clock::SetCurrent(&clock);
}

ScopedClock::~ScopedClock() {
  Clock::SetCurrent(previous_);
}

}  // namespace Platform
