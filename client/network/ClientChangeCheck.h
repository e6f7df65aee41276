#pragma once

#include <QString>

namespace OrvikClient2 {

// The data's own rules on which node may write which line. A listening node
// asks them before it stores or passes on a change that one of its clients
// sent; a change they refuse goes no further. Without rules every change
// passes.
class ClientChangeCheck {
 public:
  virtual ~ClientChangeCheck() = default;
  // `clientAddress` and `clientComputerName`: the client on the socket the
  // change came through, as its address was granted. The change may come
  // from that node or from a node below it.
  virtual bool IsAccepted(const QString& clientAddress, const QString& clientComputerName,
                          bool isRenewal, const QString& dataName, const QString& lines) const = 0;
};

}  // namespace OrvikClient2
