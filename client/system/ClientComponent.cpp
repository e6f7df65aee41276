#include "client/system/ClientComponent.h"

namespace OrvikClient2 {

std::vector<ClientComponentFactory> ClientComponentFactories() {
  // In this order once they exist: the data system (which binds every data
  // object to its channel), the service system, the XML data, the operation
  // log and the chat.
  return {};
}

}  // namespace OrvikClient2
