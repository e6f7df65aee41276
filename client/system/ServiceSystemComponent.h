#pragma once

#include <memory>

#include "client/system/ClientComponent.h"

namespace OrvikClient2 {

class clsServiceSystem;

// The service host as a component of the client system, built after the
// data system and before the XML data.
class ServiceSystemComponent : public ClientComponent {
 public:
  ServiceSystemComponent();
  ~ServiceSystemComponent() override;

  void Init(clsClientSystem& clientSystem) override;
  void setDebugMode(bool debugMode) override;
  void PrepareTerminate() override;
  clsServiceSystem* ServiceSystemObject() const { return serviceSystem_.get(); }

 private:
  std::unique_ptr<clsServiceSystem> serviceSystem_;
};

}  // namespace OrvikClient2
