#pragma once

#include <memory>

#include "client/system/ClientComponent.h"

namespace OrvikClient2 {

class clsLedBoardService;

// The LED result board service of the client system, made on first use so
// that a program without boards never opens their window or ports.
class LedBoardServiceComponent : public ClientComponent {
 public:
  LedBoardServiceComponent();
  ~LedBoardServiceComponent() override;

  void Init(clsClientSystem& clientSystem) override { clientSystem_ = &clientSystem; }
  clsLedBoardService& LedBoardService();

 private:
  clsClientSystem* clientSystem_ = nullptr;
  std::unique_ptr<clsLedBoardService> service_;
};

}  // namespace OrvikClient2
