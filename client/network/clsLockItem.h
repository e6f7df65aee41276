#pragma once

#include <QString>

namespace OrvikClient2 {

// One held record lock.
class clsLockItem {
 public:
  // Node address of the holder.
  QString NodeAddress;
  // Lock id of the holder's requester.
  qint32 LockID = 0;
  // What is locked: a record's object identity or a named area such as "EVENT".
  QString ObjectId;
  // At the root when the lock was granted; elsewhere the time of day of the
  // lock line, with no date.
  double LockDate = 0.0;
};

}  // namespace OrvikClient2
