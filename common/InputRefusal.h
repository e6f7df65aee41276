#pragma once

#include <QString>

#include "platform/RuntimeError.h"

namespace Common {

// A text or record refused where it first arrives, before anything of it is
// stored or sent (a name too long to show, a control character, a delimiter
// that would split a record): its description tells the operator what to
// change. An event handler that it ends shows it (RunEventHandler), so that
// no refusal ends silently; callers that test for InvalidArgument still see
// that code.
class InputRefusal : public Platform::RuntimeError {
 public:
  explicit InputRefusal(const QString& description)
      : RuntimeError(Platform::ErrorCode::InvalidArgument, description) {}
};

}  // namespace Common
