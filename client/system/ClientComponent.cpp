#include "client/system/ClientComponent.h"

#include "client/system/DataSystemComponent.h"

namespace OrvikClient2 {

std::vector<ClientComponentFactory> ClientComponentFactories() {
  // The service system, the XML data, the operation log and the chat follow
  // the data system, in that order, once they exist.
  return {[] { return std::make_unique<DataSystemComponent>(); }};
}

}  // namespace OrvikClient2
