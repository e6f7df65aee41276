#pragma once

#include <QString>
#include <QStringList>

#include "client/journal/OrvikOperationLogType.h"

namespace OrvikClient2 {

// One entry of the operation log as read back from its line.
struct clsOperationItem {
  // When the entry was stocked, on the writing node's clock (days since 30
  // December 1899); 0 when the line's date does not read.
  double LogDate = 0.0;
  QString NodeAddress;
  QString ComputerName;
  // The objects the entry concerns, in their order; empty for none.
  QStringList ObjectIdList;
  QString Description;
  OrvikOperationLogType LogType = ooltNone;
};

}  // namespace OrvikClient2
