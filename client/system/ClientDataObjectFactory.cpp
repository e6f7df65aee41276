#include "client/system/ClientDataObjectFactory.h"

#include "client/entities/clsPersonalData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/NetworkNodeLink.h"

namespace OrvikClient2 {

ClientDataObjectFactory::ClientDataObjectFactory() = default;

ClientDataObjectFactory::~ClientDataObjectFactory() = default;

void ClientDataObjectFactory::SetNetworkSystemObject(clsNetworkSystem* networkSystem) {
  networkSystem_ = networkSystem;
  node_ = networkSystem ? std::make_unique<NetworkNodeLink>(*networkSystem->NetworkDataObject())
                        : nullptr;
}

std::unique_ptr<DataObjectLink> ClientDataObjectFactory::CreateDataObject(
    DataObjectRole role, clsDataSystem& /*dataSystem*/) {
  if (networkSystem_ == nullptr) return nullptr;
  switch (role) {
    case DataObjectRole::Personal: {
      auto personalData = std::make_unique<clsPersonalData>();
      personalData->SetNetworkDataObject(node_.get());
      personalData->SetSyncDataObject(networkSystem_->SyncDataObject(QStringLiteral("PERSONAL")));
      personalData->Init();
      return personalData;
    }
    case DataObjectRole::Warning:
    case DataObjectRole::Card:
    case DataObjectRole::Relay:
    case DataObjectRole::Score:
    case DataObjectRole::Team:
    case DataObjectRole::EmitRtr:
    case DataObjectRole::ManualFinish:
    case DataObjectRole::Condition:
    case DataObjectRole::MultiDay:
      break;
  }
  return nullptr;
}

}  // namespace OrvikClient2
