#include "client/system/ClientDataObjectFactory.h"

namespace OrvikClient2 {

std::unique_ptr<DataObjectLink> ClientDataObjectFactory::CreateDataObject(
    DataObjectRole role, clsDataSystem& /*dataSystem*/) {
  switch (role) {
    case DataObjectRole::Personal:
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
