#pragma once

#include <QString>

#include "platform/RuntimeError.h"

namespace OrvikClient2 {

// Ends a step of reading, checking, paginating or printing a book; the
// operation that ran it shows the description in its error box.
[[noreturn]] inline void FailPrintStep(const QString& description) {
  throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument, description);
}

}  // namespace OrvikClient2
