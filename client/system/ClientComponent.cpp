#include "client/system/ClientComponent.h"

#include "client/system/ChatComponent.h"
#include "client/system/DataSystemComponent.h"

namespace OrvikClient2 {

std::vector<ClientComponentFactory> ClientComponentFactories() {
  // The service system, the XML data and the operation log come between the
  // data system and the chat, in that order, once they exist.
  return {[] { return std::make_unique<DataSystemComponent>(); },
          [] { return std::make_unique<ChatComponent>(); }};
}

}  // namespace OrvikClient2
