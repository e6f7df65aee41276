#pragma once

#include <QString>
#include <memory>

#include "client/base/OrvikDataEventTypes.h"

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

// A new event of `type` about `objectId`, with the value before the batch
// for the "changed" kinds.
inline std::shared_ptr<clsDataEventItem> NewDataEvent(OrvikDataEventType type,
                                                      const QString& objectId,
                                                      const QString& beforeValue = QString()) {
  auto item = std::make_shared<clsDataEventItem>();
  item->EventType = type;
  item->ObjectId = objectId;
  item->BeforeValue = beforeValue;
  return item;
}

}  // namespace OrvikClient2
