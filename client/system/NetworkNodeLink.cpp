/*
 * Asks the network data afresh at each call and keeps no copy, so the network data must outlive
 * this link.
 */
#include "client/system/NetworkNodeLink.h"

#include "client/network/clsNetworkData.h"

namespace OrvikClient2 {

QString NetworkNodeLink::ThisComputerName() const {
  return networkData_.ThisComputerName();
}

QString NetworkNodeLink::ThisNodeAddress() const {
  return networkData_.ThisNodeAddress();
}

}  // namespace OrvikClient2
