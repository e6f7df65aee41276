#pragma once

#include <memory>

#include "client/base/clsEmitCardData.h"
#include "client/base/clsSICardData.h"

namespace OrvikClient2 {

// A host's own way of asking the operator for a card's start number: it
// later hands the card back through the reading service's
// AttendCardDataWithStartNumber.
class StartNumberInput {
 public:
  virtual ~StartNumberInput() = default;
  virtual void RequireInputNumber(std::shared_ptr<clsSICardData> card) = 0;
  // Hosts that read no Emit cards need not take them.
  virtual void RequireEmitInputNumber(std::shared_ptr<clsEmitCardData>) {}
};

}  // namespace OrvikClient2
