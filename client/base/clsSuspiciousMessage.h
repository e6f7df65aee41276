#pragma once

#include <QString>

#include "client/base/OrvikDataEventTypes.h"

namespace OrvikClient2 {

// One reason why a competitor's result is suspicious, as the suspicious-result
// views show and confirm it.
class clsSuspiciousMessage {
 public:
  QString ObjectId;
  // The 1-based notice-log entry for ostNoticeLog; 0 for every other reason.
  int Index = 0;
  OrvikSuspiciousReasonType ReasonType = ostNone;
  bool ConfirmedFlag = false;
  QString Message;
};

}  // namespace OrvikClient2
