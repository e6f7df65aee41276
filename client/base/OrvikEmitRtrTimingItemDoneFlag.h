#pragma once

#include <cstdint>

namespace OrvikClient2 {

// What became of a radio recorder's time: no runner took it yet, it was
// struck out, or it was given to a runner.
enum OrvikEmitRtrTimingItemDoneFlag : int32_t {
  oetUnattended = 0,
  oetDeleted = 1,
  oetAttended = 2
};

}  // namespace OrvikClient2
