#pragma once

#include <QMainWindow>
#include <QStringList>
#include <memory>

#include "launcher/NetworkMenu.h"

class QAction;

namespace OrvikClient2 {
class clsClientSystem;
class clsCommandLine;
}  // namespace OrvikClient2

namespace OrvikMenu2 {

// The frame of the launcher's tool-mode windows. Each runs a client system
// of its own under the node description of its mode, made by Init once the
// window is drawn. A window that joins the event network has the Network
// menu and connects when its client system is initialized: to the host of
// "/a:", else through the connect dialog unless "/n"; a window that opens a
// data folder always through the dialog, read-only. Closing the window
// prepares the client system to end and releases it.
class ToolModeWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Joins: a client of another node. OpensFolderReadOnly: the root of a data
  // folder that the connect dialog opens read-only, listening for the
  // programs that join it; "/a:" means nothing to it. StaysAway: no network.
  enum class Network { Joins, OpensFolderReadOnly, StaysAway };

  ~ToolModeWindow() override;

  // How the launcher opens a tool mode: shows the window, lets the pending
  // window messages run once, then calls Init.
  void ShowAndInit();
  // Makes the client system and initializes it; once. A window that needs
  // more before its client system extends this and calls it.
  virtual void Init();

  // Nothing before Init and after closing.
  OrvikClient2::clsClientSystem* ClientSystemObject() const { return clientSystem_; }
  // Whether the client system is connected to the network now.
  bool IsConnected() const;
  // nullptr for a window that does not join the network.
  QAction* ConnectAction() const;
  QAction* DisconnectAction() const;

 protected:
  // `launcherArguments`: the launcher's own, read for "/a:" and "/n".
  ToolModeWindow(const QString& nodeDescription, Network network,
                 const QStringList& launcherArguments, QWidget* parent);

  // The client system is initialized, before the window joins the network.
  virtual void OnInitialized() {}

  void closeEvent(QCloseEvent* event) override;

 private:
  void BindClientSystem();
  void JoinNetwork();
  void Unload();
  bool OpensFolder() const { return network_ == Network::OpensFolderReadOnly; }

  QString nodeDescription_;
  Network network_;
  QStringList launcherArguments_;
  std::unique_ptr<NetworkMenu> networkMenu_;
  OrvikClient2::clsClientSystem* clientSystem_ = nullptr;
  std::unique_ptr<OrvikClient2::clsCommandLine> commandLine_;
  bool unloaded_ = false;
};

}  // namespace OrvikMenu2
