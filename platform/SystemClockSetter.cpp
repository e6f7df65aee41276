/*
 * Holds the program's current clock setter: an installed one wins, and without one the first
 * request builds the real setter.
 */
#include "platform/SystemClockSetter.h"

#include "platform/TimedateClockSetter.h"

namespace Platform {

namespace {
SystemClockSetter* installedSetter = nullptr;
}  // namespace

SystemClockSetter& SystemClockSetter::Current() {
  if (installedSetter) return *installedSetter;
  static TimedateClockSetter systemSetter;
  return systemSetter;
}

void SystemClockSetter::SetCurrent(SystemClockSetter* setter) {
  installedSetter = setter;
}

}  // namespace Platform
