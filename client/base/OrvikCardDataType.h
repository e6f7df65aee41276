#pragma once

#include <cstdint>

namespace OrvikClient2 {

// The card system a read card comes from; CARD change records write it as "EMIT" and "SI".
// A fixed underlying type: a stored type of neither system stays readable.
enum OrvikCardDataType : int32_t { ocdEmit = 0, ocdSI = 1 };

}  // namespace OrvikClient2
