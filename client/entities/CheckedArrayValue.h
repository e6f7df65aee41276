#pragma once

#include <QString>
#include <vector>

#include "platform/RuntimeError.h"

namespace OrvikClient2 {

// The value at `index` of an array the course checks keep from `first` on;
// any other index raises SubscriptOutOfRange to the caller.
template <class T>
const T& CheckedArrayValue(const std::vector<T>& values, int index, int first) {
  if (index < first || index >= static_cast<int>(values.size()))
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("Subscript out of range"));
  return values[index];
}

}  // namespace OrvikClient2
