/*
 * Holds the card manager and stands between it and the rest of the client: the manager gets this
 * object as its host, and the host's questions are passed on to the client system. Init comes
 * first, because the other queries use the stored client system without a check for null.
 */
#include "client/system/CardManagerComponent.h"

#include "client/cards/clsCardManager.h"
#include "client/journal/clsOperationData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/CardOperationLogLink.h"
#include "client/system/clsClientSystem.h"

namespace OrvikClient2 {

CardManagerComponent::CardManagerComponent() = default;

// Defaulted here because the header only forward-declares the two classes held by unique_ptr,
// whose deletion needs the complete types.
CardManagerComponent::~CardManagerComponent() = default;

void CardManagerComponent::Init(clsClientSystem& clientSystem) {
  clientSystem_ = &clientSystem;
  connect(&clientSystem, &clsClientSystem::Connected, this, &CardManagerHost::Connected);
  cardManager_ = std::make_unique<clsCardManager>();
  cardManager_->SetClientSystemObject(this);
}

clsDataSystem* CardManagerComponent::DataSystemObject() const {
  return clientSystem_->DataSystemObject();
}

CardOperationLog* CardManagerComponent::OperationLogObject() const {
  // Made on first use and then kept. While the client system has no operation data the result is
  // null and nothing is stored, so a later call tries again.
  if (!operationLog_) {
    clsOperationData* operationData = clientSystem_->OperationDataObject();
    if (!operationData) return nullptr;
    operationLog_ = std::make_unique<CardOperationLogLink>(*operationData);
  }
  return operationLog_.get();
}

QString CardManagerComponent::SettingValue(const QString& category, const QString& item) const {
  return clientSystem_->ConfigDataObject()->Value(category, item);
}

void CardManagerComponent::setSettingValue(const QString& category, const QString& item,
                                           const QString& value) {
  clientSystem_->ConfigDataObject()->setValue(category, item, value);
}

bool CardManagerComponent::IsConnected() const {
  return clientSystem_->NetworkStatus() == OrvikNetworkStatus::onsConnect;
}

QString CardManagerComponent::ThisComputerName() const {
  return clientSystem_->NetworkSystemObject()->NetworkDataObject()->ThisComputerName();
}

}  // namespace OrvikClient2
