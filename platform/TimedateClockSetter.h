#pragma once

#include "platform/SystemClockSetter.h"

namespace Platform {

// Sets the clock through systemd's time service (org.freedesktop.timedate1 on
// the system bus), which checks through polkit whether the user may do so and
// may ask for an administrator's password.
class TimedateClockSetter : public SystemClockSetter {
 public:
  void SetSystemDateTime(const QDateTime& dateTime, Done done) override;
};

}  // namespace Platform
