#include "client/services/ServiceCardManagerHost.h"

#include "client/journal/clsOperationData.h"
#include "client/network/ClientSystemHost.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/services/CardOperationLogLink.h"

namespace OrvikClient2 {

ServiceCardManagerHost::ServiceCardManagerHost(ClientSystemHost& clientSystem)
    : clientSystem_(clientSystem) {
  connect(&clientSystem, &ClientSystemHost::Connected, this, &CardManagerHost::Connected);
}

ServiceCardManagerHost::~ServiceCardManagerHost() = default;

clsDataSystem* ServiceCardManagerHost::DataSystemObject() const {
  return clientSystem_.DataSystemObject();
}

CardOperationLog* ServiceCardManagerHost::OperationLogObject() const {
  if (!operationLog_) {
    clsOperationData* operationData = clientSystem_.OperationDataObject();
    if (!operationData) return nullptr;
    operationLog_ = std::make_unique<CardOperationLogLink>(*operationData);
  }
  return operationLog_.get();
}

QString ServiceCardManagerHost::SettingValue(const QString& category, const QString& item) const {
  return clientSystem_.ConfigDataObject()->Value(category, item);
}

void ServiceCardManagerHost::setSettingValue(const QString& category, const QString& item,
                                             const QString& value) {
  clientSystem_.ConfigDataObject()->setValue(category, item, value);
}

bool ServiceCardManagerHost::IsConnected() const {
  return clientSystem_.NetworkStatus() == OrvikNetworkStatus::onsConnect;
}

QString ServiceCardManagerHost::ThisComputerName() const {
  return clientSystem_.NetworkSystemObject()->NetworkDataObject()->ThisComputerName();
}

}  // namespace OrvikClient2
