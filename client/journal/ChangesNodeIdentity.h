#pragma once

#include <QString>

namespace OrvikClient2 {

// What the journal needs of the node's link: the key that makes this
// process's record keys unique and the name written into card records.
class ChangesNodeIdentity {
 public:
  virtual ~ChangesNodeIdentity() = default;
  virtual QString ThisClientUniqueKey() const = 0;
  virtual QString ThisComputerName() const = 0;
};

}  // namespace OrvikClient2
