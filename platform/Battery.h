#pragma once

#include <functional>

// The computer's battery, read from the system's power-supply class
// (/sys/class/power_supply). Tests install a reader of their own.
namespace Platform::Battery {

struct Status {
  bool present = false;
  int percent = 0;
  // Remaining time on battery; -1 when the system does not know it.
  long long secondsLeft = -1;
};

Status Read();
// Installs `reader` (empty: back to the system's power supplies).
void SetReader(std::function<Status()> reader);

}  // namespace Platform::Battery
