#pragma once

#include <functional>
#include <optional>

#include "platform/RuntimeError.h"

namespace TestSupport {

// The code of the runtime error an action raises, or nothing when it raises none.
inline std::optional<Platform::ErrorCode> RuntimeErrorCode(const std::function<void()>& action) {
  try {
    action();
  } catch (const Platform::RuntimeError& error) {
    return error.code();
  }
  return std::nullopt;
}

}  // namespace TestSupport
