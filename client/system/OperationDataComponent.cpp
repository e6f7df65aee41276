/*
 * Creates the operation log and, in Init(), gives it this node, its channel and the change
 * journal. The network system must exist by then, while the data system may be absent.
 */
#include "client/system/OperationDataComponent.h"

#include "client/data/clsDataSystem.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/NetworkNodeLink.h"
#include "client/system/clsClientSystem.h"

namespace OrvikClient2 {

// The log exists before Init(), so OperationData() is never null, but it is not yet bound.
OperationDataComponent::OperationDataComponent()
    : operationData_(std::make_unique<clsOperationData>()) {}

OperationDataComponent::~OperationDataComponent() = default;

void OperationDataComponent::Init(clsClientSystem& clientSystem) {
  clsNetworkSystem& networkSystem = *clientSystem.NetworkSystemObject();
  node_ = std::make_unique<NetworkNodeLink>(*networkSystem.NetworkDataObject());
  operationData_->SetNetworkDataObject(node_.get());
  operationData_->SetSyncDataObject(networkSystem.SyncDataObject(QStringLiteral("OPERATIONS-LOG")));
  // Without a data system the log is simply left without a journal.
  if (const clsDataSystem* dataSystem = clientSystem.DataSystemObject())
    operationData_->SetChangesDataObject(dataSystem->ChangesDataObject());
}

}  // namespace OrvikClient2
