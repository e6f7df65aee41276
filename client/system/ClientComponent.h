#pragma once

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace OrvikClient2 {

class clsClientSystem;

// A subsystem that the client system builds during Init after its local and
// network systems (the data system, the service system, the XML data, the
// operation log, the chat), wired to the components built before it.
class ClientComponent {
 public:
  virtual ~ClientComponent() = default;

  // Builds the subsystem. Everything built before it is reachable through the
  // client system: its main window, network system and earlier components.
  virtual void Init(clsClientSystem& clientSystem) = 0;
  virtual void setDebugMode(bool /*debugMode*/) {}
  virtual void ChangeMainForm(QWidget* /*newForm*/) {}
  // Before the network system closes its link at the end of the program.
  virtual void PrepareTerminate() {}
};

using ClientComponentFactory = std::function<std::unique_ptr<ClientComponent>()>;

// The components of the client system in the order Init builds them. A new
// subsystem joins the start-up by adding its factory here, and nowhere else.
std::vector<ClientComponentFactory> ClientComponentFactories();

}  // namespace OrvikClient2
