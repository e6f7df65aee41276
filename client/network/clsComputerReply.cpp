#include "client/network/clsComputerReply.h"

#include "client/network/clsNetworkData.h"

namespace OrvikClient2 {

void clsComputerReply::SetNetworkDataObject(clsNetworkData* networkData) {
  mNetworkData = networkData;
}

void clsComputerReply::OnDataRequested(const QString&, QString&) const {}

}  // namespace OrvikClient2
