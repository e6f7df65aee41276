#pragma once

#include <QString>

#include "client/data/OrvikDataEventTypes.h"

namespace OrvikClient2 {

// One thing that happened in a batch of change records, for the views,
// screens and automatic printing that react to it. Fields a kind does not use
// stay empty.
class clsDataEventItem {
 public:
  OrvikDataEventType EventType = odetGotPrimaryResult;
  QString ObjectId;
  // The value before the batch, for the "changed" kinds.
  QString BeforeValue;
  QString InterPointObjectId;
  QString OperationComputerName;
};

}  // namespace OrvikClient2
