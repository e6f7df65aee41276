#include "client/system/ClientComponent.h"

#include "client/system/ChatComponent.h"
#include "client/system/DataSystemComponent.h"
#include "client/system/OperationDataComponent.h"
#include "client/system/ScoreCardManagerComponent.h"
#include "client/system/ServiceSystemComponent.h"
#include "client/system/StyleDataComponent.h"
#include "client/system/XmlDataComponent.h"

namespace OrvikClient2 {

std::vector<ClientComponentFactory> ClientComponentFactories() {
  // The style table follows the data system, whose loads start the styles'
  // selections. The service host joins before the XML data. The score card
  // desk's component stands beside the service host's card manager. The
  // operation log follows the data system, whose journal its offline lines
  // wait beside.
  return {[] { return std::make_unique<DataSystemComponent>(); },
          [] { return std::make_unique<StyleDataComponent>(); },
          [] { return std::make_unique<ServiceSystemComponent>(); },
          [] { return std::make_unique<ScoreCardManagerComponent>(); },
          [] { return std::make_unique<XmlDataComponent>(); },
          [] { return std::make_unique<OperationDataComponent>(); },
          [] { return std::make_unique<ChatComponent>(); }};
}

}  // namespace OrvikClient2
