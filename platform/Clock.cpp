#include "platform/Clock.h"

#include "platform/DateSerial.h"
#include "platform/RealClock.h"

namespace Platform {

namespace {
Clock* installedClock = nullptr;
}  // namespace

double Clock::Now() const { return DateSerial::FromQDateTime(CurrentDateTime()); }

Clock& Clock::Current() {
  if (installedClock) return *installedClock;
  static RealClock realClock;
  return realClock;
}

void Clock::SetCurrent(Clock* clock) { installedClock = clock; }

ScopedClock::ScopedClock(Clock& clock) : previous_(installedClock) { Clock::SetCurrent(&clock); }

ScopedClock::~ScopedClock() { Clock::SetCurrent(previous_); }

}  // namespace Platform
