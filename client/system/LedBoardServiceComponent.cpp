/*
 * Creates the LED board service at the first request and returns that same object afterwards.
 */
#include "client/system/LedBoardServiceComponent.h"

#include "client/services/clsLedBoardService.h"

namespace OrvikClient2 {

LedBoardServiceComponent::LedBoardServiceComponent() = default;

LedBoardServiceComponent::~LedBoardServiceComponent() = default;

clsLedBoardService& LedBoardServiceComponent::LedBoardService() {
  if (!service_) {
    service_ = std::make_unique<clsLedBoardService>();
    // Init() must have run before the first request, since the service gets the client system
    // pointer only here.
    service_->SetClientSystemObject(clientSystem_);
  }
  return *service_;
}

}  // namespace OrvikClient2
