#pragma once

#include <QString>

namespace OrvikClient2 {

// One failure of the link or of a socket, kept in the network error list.
class clsNetworkErrorItem {
 public:
  double ErrorTime = 0.0;
  QString ErrorDescription;
  QString ComputerName;
  // Empty for the link as a whole, "R" for the link to the remote node, "C"
  // and the socket index for a client socket (such as "C3").
  QString SocketDescription;
};

}  // namespace OrvikClient2
