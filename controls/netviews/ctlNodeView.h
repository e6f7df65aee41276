#pragma once

#include <QColor>
#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <array>

#include "controls/shell/ctlPaneView.h"

class QLabel;

namespace OrvikClient2 {
class clsNetworkData;
class clsNetworkSystem;
}  // namespace OrvikClient2

namespace Platform {
class Timer;
}

namespace OrvikClientCtrl2 {

class ViewGrid;

// The state of this process's node: a panel with the connection (root of a
// data folder or client of a host), the node address, the connected folder,
// the listener and the backup, and a grid with the link to the remote host
// (row 1) and the 20 client sockets (rows 2 to 21) with live lights for
// link state, receiving and sending. It only watches.
class ctlNodeView : public ctlPaneView {
  Q_OBJECT

 public:
  static constexpr int kClientSockets = 20;
  // Traffic lights are redrawn at most once per tick.
  static constexpr int kRefreshMs = 500;

  static inline const QColor kGreen{32, 208, 64};
  static inline const QColor kLightGreen{160, 255, 96};
  static inline const QColor kAmber{255, 160, 0};
  static inline const QColor kWhite{255, 255, 255};
  static inline const QColor kOnline{64, 192, 96};
  static inline const QColor kConnecting{224, 160, 32};
  static inline const QColor kOffline{224, 0, 0};

  explicit ctlNodeView(QWidget* parent = nullptr);
  ~ctlNodeView() override;

  // Binds the view to the system's link and fills it from the link's state.
  Q_INVOKABLE void setNetworkSystemObject(OrvikClient2::clsNetworkSystem* networkSystem);

  ViewGrid* Grid() const { return grid_; }
  QString StatusText() const;
  QColor StatusColor() const;
  QString RemoteHostText() const;
  QString ConnectFolderText() const;
  QString NodeAddressText() const;
  QString ListenerText() const;
  QColor ListenerColor() const;
  QString BackupText() const;
  bool IsFolderIconShown() const;
  bool IsBackupIconShown() const;
  // How often the grid was redrawn by the traffic lights.
  int RefreshPassCount() const { return refreshPasses_; }

  // "D:\Events\Spring\Day1\" as "D:\ ... \Day1"; a one-part path unchanged.
  static QString ShortenedFolderText(const QString& folder);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnConnecting();
  void OnConnected();
  void OnGotInitData();
  void OnConnectFailed();
  void OnDisconnected();
  void ShowOffline();
  void OnListenStarted();
  void OnListenFailed();
  void SetListener(const char* key, const QColor& color);
  void OnBackupStarted();
  void OnBackupStopped();
  void OnSocketOpened(qint16 socketIndex, const QString& clientIP);
  void OnClientConnecting(qint16 socketIndex);
  void OnClientConnected(qint16 socketIndex);
  void OnClientDisconnected(qint16 socketIndex);
  void OnSocketClosed(qint16 socketIndex);
  void OnSocketSlept(qint16 socketIndex);
  void OnDataFromClient(qint16 socketIndex);
  void OnDataSendingToClient(qint16 socketIndex);
  void OnDataFromRemote();
  void OnRefreshTimer();
  void Attach();
  void SetStatus(const char* key, const QColor& color);
  void OpenFolder(const QString& folder);
  bool IsRemoteLink() const;
  // The grid is hidden while a row changes, so no half-done row is seen.
  template <class Change>
  void UpdateHidden(Change change);

  QPointer<OrvikClient2::clsNetworkData> networkData_;
  QList<QMetaObject::Connection> connections_;
  ViewGrid* grid_;
  QWidget* statusBar_;
  QLabel* lblStatus_;
  QLabel* lblRemoteHost_;
  QLabel* lblConnectFolder_;
  QLabel* lblNodeAddress_;
  QLabel* lblListener_;
  QLabel* lblBackup_;
  QLabel* imgConnectFolder_;
  QLabel* imgBackup_;
  Platform::Timer* timRefresh_;
  bool remoteReceive_ = false;
  bool remoteSend_ = false;
  std::array<bool, kClientSockets + 1> clientReceive_{};
  std::array<bool, kClientSockets + 1> clientSend_{};
  bool dirty_ = false;
  int refreshPasses_ = 0;
};

}  // namespace OrvikClientCtrl2
