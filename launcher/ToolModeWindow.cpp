#include "launcher/ToolModeWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenuBar>

#include "client/system/clsClientSystem.h"
#include "client/system/clsCommandLine.h"
#include "common/EventHandlerGuard.h"

namespace OrvikMenu2 {

namespace {

const QString kToolModeRoutine = QStringLiteral("ToolModeWindow");

}  // namespace

ToolModeWindow::ToolModeWindow(const QString& nodeDescription, Network network,
                               const QStringList& launcherArguments, QWidget* parent)
    : QMainWindow(parent),
      nodeDescription_(nodeDescription),
      network_(network),
      launcherArguments_(launcherArguments) {
  setAttribute(Qt::WA_DeleteOnClose);
  if (network == Network::StaysAway) return;
  networkMenu_ = std::make_unique<NetworkMenu>(menuBar(), false);
  networkMenu_->SetTexts();
  connect(networkMenu_->ConnectAction(), &QAction::triggered, this, [this] {
    Common::RunEventHandler(kToolModeRoutine, [this] {
      if (clientSystem_ != nullptr) clientSystem_->Connect(QString(), OpensFolder());
    });
  });
  connect(networkMenu_->DisconnectAction(), &QAction::triggered, this, [this] {
    Common::RunEventHandler(kToolModeRoutine, [this] {
      if (clientSystem_ != nullptr) clientSystem_->Disconnect();
    });
  });
}

ToolModeWindow::~ToolModeWindow() = default;

bool ToolModeWindow::IsConnected() const {
  return clientSystem_ != nullptr &&
         clientSystem_->NetworkStatus() == OrvikClient2::OrvikNetworkStatus::onsConnect;
}

QAction* ToolModeWindow::ConnectAction() const {
  return networkMenu_ ? networkMenu_->ConnectAction() : nullptr;
}

QAction* ToolModeWindow::DisconnectAction() const {
  return networkMenu_ ? networkMenu_->DisconnectAction() : nullptr;
}

void ToolModeWindow::ShowAndInit() {
  show();
  // Drawn before Init, which may wait on the network.
  QCoreApplication::processEvents();
  Init();
}

void ToolModeWindow::Init() {
  if (clientSystem_ != nullptr || unloaded_) return;
  clientSystem_ = new OrvikClient2::clsClientSystem(this);
  BindClientSystem();
  // A root of its own folder takes no socket link up, only the clients below it.
  clientSystem_->Init(this, nodeDescription_, !OpensFolder(), OpensFolder(), OpensFolder(),
                      OpensFolder(), false, false, false, false);
}

void ToolModeWindow::BindClientSystem() {
  using OrvikClient2::clsClientSystem;
  connect(clientSystem_, &clsClientSystem::Initialized, this, [this] {
    Common::RunEventHandler(kToolModeRoutine, [this] {
      OnInitialized();
      if (networkMenu_) JoinNetwork();
    });
  });
  if (!networkMenu_) return;
  NetworkMenu* menu = networkMenu_.get();
  connect(clientSystem_, &clsClientSystem::Connecting, this, [menu] { menu->ShowConnecting(); });
  connect(clientSystem_, &clsClientSystem::Connected, this, [menu] { menu->ShowConnected(); });
  connect(clientSystem_, &clsClientSystem::ConnectFailed, this,
          [menu] { menu->ShowDisconnected(); });
  connect(clientSystem_, &clsClientSystem::Disconnected, this,
          [menu] { menu->ShowDisconnected(); });
}

void ToolModeWindow::JoinNetwork() {
  if (clientSystem_ == nullptr) return;
  if (!commandLine_) {
    commandLine_ = std::make_unique<OrvikClient2::clsCommandLine>();
    commandLine_->DataSet(clientSystem_->NetworkSystemObject(), launcherArguments_);
  }
  if (!OpensFolder() && commandLine_->AutoConnect())
    clientSystem_->Connect(commandLine_->AutoConnectHost());
  else if (!commandLine_->NoConnectDialog())
    clientSystem_->Connect(QString(), OpensFolder());
}

void ToolModeWindow::Unload() {
  unloaded_ = true;
  if (clientSystem_ == nullptr) return;
  clientSystem_->PrepareTerminate();
  commandLine_.reset();
  clientSystem_->deleteLater();
  clientSystem_ = nullptr;
}

void ToolModeWindow::closeEvent(QCloseEvent* event) {
  Common::RunEventHandler(kToolModeRoutine, [this] { Unload(); });
  QMainWindow::closeEvent(event);
}

}  // namespace OrvikMenu2
