#pragma once

#include "client/entities/ThisNodeLink.h"

namespace OrvikClient2 {

class clsNetworkData;

// This node as the network data knows it, for the event's small shared data sets.
class NetworkNodeLink : public ThisNodeLink {
 public:
  explicit NetworkNodeLink(const clsNetworkData& networkData) : networkData_(networkData) {}

  QString ThisComputerName() const override;
  QString ThisNodeAddress() const override;

 private:
  const clsNetworkData& networkData_;
};

}  // namespace OrvikClient2
