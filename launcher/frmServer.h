#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <memory>

#include "launcher/NetworkMenu.h"

class QAction;
class QLabel;

namespace OrvikClient2 {
class clsCommandLine;
class clsEventData;
class clsNetworkData;
class clsNetworkSystem;
class QtNetworkSystemWindows;
}  // namespace OrvikClient2

namespace OrvikClientCtrl2 {
class ctlCloudManager;
class ctlErrorView;
class ctlFloatButton;
class ctlLockView;
class ctlNodePort;
class ctlNodeView;
class ctlTreeView;
}  // namespace OrvikClientCtrl2

namespace OrvikMenu2 {

// The server console: the process that opens the event's data folder and
// becomes the root of the event network (or joins another root as a
// client). It keeps no event model of its own: its network system stores the
// data files, relays the change records, keeps the locks, the node tree and
// the backup, and its views show the network. Its launch buttons start the
// operator main window and the other-programs list joined to this console.
// As the root it gives the event an identity of the event's date.
class frmServer : public QMainWindow {
  Q_OBJECT

 public:
  // Environment setting of the port this console listens on (tools and
  // tests running several consoles on one computer); 2035 without it.
  static constexpr const char* kListenerPortVariable = "ORVIK_LISTENER_PORT";
  // Moves the node port off 2036, for several consoles on one computer.
  static constexpr const char* kNodePortVariable = "ORVIK_NODE_PORT";
  // Where the node password comes from without the "p" option, which every
  // user of this computer can read in the process list: this environment
  // setting, else this entry of the user's secret store.
  static constexpr const char* kNodePasswordVariable = "ORVIK_NODE_PASSWORD";
  static constexpr const char* kNodePasswordSecret = "CONSOLE/NODE_PASSWORD";
  static constexpr qint64 kLaunchButtonHiddenMs = 1000;

  frmServer(const QStringList& launcherArguments, const QString& programFolder,
            QWidget* parent = nullptr);
  ~frmServer() override;

  // Makes the network system, binds the views and connects as the command
  // line says: "/a:" a folder (root) or host, else the connect dialog unless "/n".
  void Init();
  // Ends the console without asking, along the path of closing it: a normal
  // disconnect, nothing lost.
  void Terminate();

  OrvikClient2::clsNetworkSystem* NetworkSystemObject() const { return networkSystem_; }
  OrvikClient2::clsEventData* EventDataObject() const { return eventData_; }
  OrvikClientCtrl2::ctlNodeView* NodeView() const { return viewNode_; }
  OrvikClientCtrl2::ctlTreeView* TreeView() const { return viewTree_; }
  OrvikClientCtrl2::ctlLockView* LockView() const { return viewLock_; }
  OrvikClientCtrl2::ctlErrorView* ErrorView() const { return viewError_; }
  OrvikClientCtrl2::ctlNodePort* NodePort() const { return nodePort_; }
  OrvikClientCtrl2::ctlCloudManager* CloudManager() const { return cloudManager_; }
  bool NodePasswordOnCommandLine() const { return nodePasswordOnCommandLine_; }
  // What the last attempt to open a folder or join a host failed with; empty
  // once the console is connected, and before any attempt failed.
  QString ConnectFailure() const { return connectFailure_; }
  // Index 0 (operator main window) or 2 (other programs).
  OrvikClientCtrl2::ctlFloatButton* LaunchButton(int index) const;
  QAction* ConnectAction() const { return networkMenu_->ConnectAction(); }
  QAction* DisconnectAction() const { return networkMenu_->DisconnectAction(); }
  QAction* ObjectLockAction() const { return mnuToolObjectLock_; }
  QAction* ReloadResourceAction() const { return mnuReloadResource_; }

  void Launch(int index);
  void DisconnectAsked();
  void ShowLockView(bool shown);

 signals:
  // The console ends (closed or terminated): with the process's exit status,
  // 1 when its last attempt to connect failed, else 0.
  void Ended(int exitStatus);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateMenus();
  void CreateControls();
  void SetTexts();
  void PlaceLaunchControls();
  void OnNetworkSystemConnected();
  bool AskYesNo(const QString& key);
  bool IsConnected() const;
  void SetNodePassword();
  void Unload();

  QStringList launcherArguments_;
  QString programFolder_;
  OrvikClient2::clsNetworkSystem* networkSystem_ = nullptr;
  QPointer<OrvikClient2::clsNetworkData> networkData_;
  std::unique_ptr<OrvikClient2::clsCommandLine> commandLine_;
  OrvikClient2::clsEventData* eventData_ = nullptr;
  std::unique_ptr<OrvikClient2::QtNetworkSystemWindows> networkWindows_;
  bool minimiseOnConnect_ = false;
  bool nodePasswordOnCommandLine_ = false;
  QString connectFailure_;
  bool unloaded_ = false;

  OrvikClientCtrl2::ctlNodeView* viewNode_;
  OrvikClientCtrl2::ctlErrorView* viewError_;
  OrvikClientCtrl2::ctlTreeView* viewTree_;
  OrvikClientCtrl2::ctlLockView* viewLock_;
  OrvikClientCtrl2::ctlNodePort* nodePort_ = nullptr;
  OrvikClientCtrl2::ctlCloudManager* cloudManager_;
  QLabel* lblLaunch_;
  QLabel* imgLaunch_;
  std::array<OrvikClientCtrl2::ctlFloatButton*, 2> cmdLaunch_{};
  QLabel* lblApplication_;
  std::unique_ptr<NetworkMenu> networkMenu_;
  QAction* mnuTool_ = nullptr;
  QAction* mnuToolObjectLock_ = nullptr;
  QAction* mnuReloadResource_ = nullptr;
};

}  // namespace OrvikMenu2
