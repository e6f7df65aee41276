#pragma once

#include "client/network/LockTargetCheck.h"

namespace OrvikClient2 {

class clsClientSystem;

// The records a root with the event's data grants locks on: a runner by a
// start number (an entry of the day locks its number before the runner
// exists), a class, a course, a read card and a relay team only when the
// event holds it. Ids of any other kind (the named areas, a program's own
// records) pass; so does everything while the root holds no data.
class EventLockTargets : public LockTargetCheck {
 public:
  explicit EventLockTargets(const clsClientSystem& clientSystem) : clientSystem_(clientSystem) {}

  bool IsLockable(const QString& objectId) const override;

 private:
  const clsClientSystem& clientSystem_;
};

}  // namespace OrvikClient2
