#pragma once

#include <QString>

namespace OrvikClient2 {

// The data's own rules on which node may write which line. The root asks
// them before it stores a change that came up through one of its client
// sockets; a change they refuse is neither stored nor relayed. Nodes between
// pass every change up, as the root alone knows the whole node tree at the
// moment a change arrives. Without rules every change passes.
class ClientChangeCheck {
 public:
  virtual ~ClientChangeCheck() = default;
  // `clientAddress` and `clientComputerName`: the root's client on the socket
  // the change came through, as its address was granted. The change may come
  // from that node or from a node below it.
  virtual bool IsAccepted(const QString& clientAddress, const QString& clientComputerName,
                          bool isRenewal, const QString& dataName, const QString& lines) const = 0;
};

}  // namespace OrvikClient2
