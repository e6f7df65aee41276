#pragma once

#include <cstdint>

namespace OrvikClient2 {

// How well a function of the event runs somewhere in the network, from not
// examined to failing; a higher value is more severe.
enum class OrvikSystemConditionLevel : int32_t {
  osclUnknown = 0,
  osclGreen = 1,
  osclYellow = 2,
  osclRed = 3,
};

// The functions the system check examines, also the index of each one's level and text.
enum class OrvikCheckingFunction : int32_t {
  occfCardReader = 0,
  occfPenacheckReport = 1,
  occfPersonalReport = 2,
  occfResultBoard = 3,
  occfIntermediate = 4,
  occfNetTime = 5,
  occfPrintResultList = 6,
  occfSuspiciousData = 7,
};

inline constexpr int kCheckingFunctionCount = 8;

}  // namespace OrvikClient2
