#include "client/system/ServiceSystemComponent.h"

#include "client/services/clsServiceSystem.h"
#include "client/system/clsClientSystem.h"

namespace OrvikClient2 {

ServiceSystemComponent::ServiceSystemComponent() = default;

ServiceSystemComponent::~ServiceSystemComponent() = default;

void ServiceSystemComponent::Init(clsClientSystem& clientSystem) {
  serviceSystem_ = std::make_unique<clsServiceSystem>();
  serviceSystem_->setDebugMode(clientSystem.DebugMode());
  serviceSystem_->Init(&clientSystem);
  // The windows that show the system check are still to come: every
  // process keeps the check ready for them from the start.
  serviceSystem_->SystemCheckServiceObject();
}

void ServiceSystemComponent::setDebugMode(bool debugMode) {
  if (serviceSystem_) serviceSystem_->setDebugMode(debugMode);
}

void ServiceSystemComponent::PrepareTerminate() {
  if (serviceSystem_) serviceSystem_->PrepareTerminate();
}

}  // namespace OrvikClient2
