#pragma once

#include <memory>

#include "client/system/ClientComponent.h"

namespace OrvikClient2 {

class NetworkNodeLink;
class clsOperationData;

// The operation log as a component of the client system, bound to this node,
// to the "OPERATIONS-LOG" channel of the network system and to the data
// system's change journal, beside whose waiting records the log's offline
// lines wait.
class OperationDataComponent : public ClientComponent {
 public:
  OperationDataComponent();
  ~OperationDataComponent() override;

  void Init(clsClientSystem& clientSystem) override;

  clsOperationData* OperationData() const { return operationData_.get(); }

 private:
  std::unique_ptr<NetworkNodeLink> node_;
  std::unique_ptr<clsOperationData> operationData_;
};

}  // namespace OrvikClient2
