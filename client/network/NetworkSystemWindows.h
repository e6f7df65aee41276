#pragma once

#include <QString>

namespace OrvikClient2 {

class clsNetworkSystem;

// What the connect dialog is handed when the network system opens it.
struct ConnectDialogSettings {
  QString LastType;
  QString LastHost;
  QString LastFolder;
  qint32 DefaultPort = 0;
  bool IsAllowListen = false;
  bool IsLoadListener = false;
  bool IsStartBackup = false;
  qint32 ListenerPort = 0;
  bool AllowDataFolderConnection = false;
  bool AllowWinsockConnection = false;
  QString DataName;
  bool ReadOnlyMode = false;
};

// The windows the network system opens: the connect dialog, the connecting
// window, the disconnect notice, the password windows and the cloud option
// window. The network system reaches them only through this interface, so it
// runs headless; programs install the real windows, tests a recording stand-in.
// Every window but the cloud option window is modeless and reports back by
// calling the network system it was given.
class NetworkSystemWindows {
 public:
  virtual ~NetworkSystemWindows() = default;

  virtual bool IsConnectDialogOpen() const = 0;
  // The dialog calls clsNetworkSystem::OnConnectDialogSelected when confirmed.
  virtual void ShowConnectDialog(clsNetworkSystem& networkSystem,
                                 const ConnectDialogSettings& settings) = 0;
  virtual void ShowConnectingWindow(clsNetworkSystem& networkSystem) = 0;
  // Brings the host window to the front first (failures ignored).
  virtual void ShowDisconnectNotice(clsNetworkSystem& networkSystem) = 0;
  virtual void ShowPasswordWindow(clsNetworkSystem& networkSystem, const QString& hostIP,
                                  qint32 portNum) = 0;
  virtual void ShowCloudPasswordWindow(clsNetworkSystem& networkSystem, const QString& hostIP,
                                       qint32 portNum) = 0;
  // Modal: the answer of the cloud option window for a folder handed over to
  // the cloud, its fields separated by TAB; empty when cancelled. "Client"
  // answers carry the server and the user id, never the password.
  virtual QString AskCloudOption(clsNetworkSystem& networkSystem, const QString& folder,
                                 bool allowWinsockConnection) = 0;

  // The windows of the program: none (nothing shown, every question
  // cancelled) until the program or a test installs its own.
  static NetworkSystemWindows& Current();
  // Installs `windows` (nullptr: back to none). The caller keeps ownership.
  static void SetCurrent(NetworkSystemWindows* windows);
  // Whether a program or a test has installed windows of its own.
  static bool IsInstalled();
};

}  // namespace OrvikClient2
