#pragma once

#include <QString>

namespace OrvikClient2 {

// What the event's small shared data sets need to know of their own node:
// the computer's name, under which this computer's settings are kept, and
// the node's address, which marks the chat messages this node sent.
class ThisNodeLink {
 public:
  virtual ~ThisNodeLink() = default;
  virtual QString ThisComputerName() const = 0;
  // Empty while the node is not connected.
  virtual QString ThisNodeAddress() const = 0;
};

}  // namespace OrvikClient2
