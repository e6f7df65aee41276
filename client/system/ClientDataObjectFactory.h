#pragma once

#include "client/data/DataSystemLinks.h"

namespace OrvikClient2 {

// The data objects a client process creates for each role, bound to their
// channels through the data system. A data object of a new area joins the
// start-up by adding its case here, and nowhere else.
class ClientDataObjectFactory : public DataObjectFactory {
 public:
  std::unique_ptr<DataObjectLink> CreateDataObject(DataObjectRole role,
                                                   clsDataSystem& dataSystem) override;
};

}  // namespace OrvikClient2
