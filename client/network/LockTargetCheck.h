#pragma once

#include <QString>

namespace OrvikClient2 {

// What the root knows of the event's records when it grants a lock: an id of
// a kind it holds records of must name one that exists. The client system
// gives it over its event data; a root that holds the network alone (the
// server console) has none, and every well-formed id passes there.
class LockTargetCheck {
 public:
  virtual ~LockTargetCheck() = default;
  virtual bool IsLockable(const QString& objectId) const = 0;
};

}  // namespace OrvikClient2
