#pragma once

#include <memory>

#include "client/entities/DataSystemLinks.h"

namespace OrvikClient2 {

class NetworkNodeLink;
class clsNetworkSystem;
class clsOptionsData;

// The data objects a client process creates for each role, bound to their
// channels through the data system. A data object of a new area joins the
// start-up by adding its case here, and nowhere else.
class ClientDataObjectFactory : public DataObjectFactory {
 public:
  ClientDataObjectFactory();
  ~ClientDataObjectFactory() override;

  // The network system whose node the objects stamp their items with; set
  // before the data system creates its objects.
  void SetNetworkSystemObject(clsNetworkSystem* networkSystem);

  std::unique_ptr<DataObjectLink> CreateDataObject(DataObjectRole role,
                                                   clsDataSystem& dataSystem) override;

 private:
  // This node's address and name, for the objects that keep per-computer items.
  std::unique_ptr<NetworkNodeLink> node_;
  // The event's optional data blocks, which tell whether score data is in use.
  clsOptionsData* optionsData_ = nullptr;
  // Whose clock the condition data watches.
  clsNetworkSystem* networkSystem_ = nullptr;
};

}  // namespace OrvikClient2
