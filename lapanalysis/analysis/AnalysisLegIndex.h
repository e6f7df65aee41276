#pragma once

#include "platform/RuntimeError.h"

namespace Telvane2 {

// Per-leg arrays of the analysis run from 0 to 51 (leg 51 only ever as a
// bound); every access goes through this check.
inline constexpr int kAnalysisMaxLeg = 51;

inline int CheckedAnalysisIndex(int index, int maxIndex = kAnalysisMaxLeg) {
  if (index < 0 || index > maxIndex)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("Subscript out of range"));
  return index;
}

}  // namespace Telvane2
