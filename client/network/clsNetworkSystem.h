#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "client/network/clsConfigData.h"
#include "client/network/clsNetworkConfig.h"
#include "client/network/clsNetworkData.h"
#include "common/frmDataError.h"
#include "platform/KeyedCollection.h"

class QWidget;

namespace OrvikClient2 {

class ClientChangeCheck;
class LockTargetCheck;
class clsCloudData;
class clsComputerReply;
class clsLockData;
class clsNetworkTime;
class clsNetworkTreeData;
class clsSyncData;

// The network root of one client process. It owns the link, the named
// synchronised data channels with their files in the event's data folder and
// the services bound to them, and runs the connection flow: a folder
// expression makes this process the root of the event network, a host
// expression ("host" or "host:port") joins a node as a client, and an empty
// one asks the user through the connect dialog.
class clsNetworkSystem : public QObject, public Common::DataErrorNetworkSystem {
  Q_OBJECT

 public:
  explicit clsNetworkSystem(QObject* parent = nullptr);
  ~clsNetworkSystem() override;

  // When connected: a normal disconnect.
  void PrepareTerminate();
  QWidget* MainFormObject() const override;
  // The file in the event's data folder that holds the data of that name
  // ("EVENT": "Event.dat"); empty for a name without a file.
  static QString ChannelFileName(const QString& dataName);
  // The channel of that name; a name not yet registered becomes a channel without a file.
  clsSyncData* SyncDataObject(const QString& dataName);
  // `mainFormObject` that is not a window leaves the host window unset.
  void Init(QObject* mainFormObject, const QString& thisNodeDescription,
            bool allowWinsockConnection, bool allowDataFolderConnection, bool allowListen,
            bool loadListenerByDefault, bool startBackupByDefault, bool useConnectingDialog,
            bool useDisconnectDialog);
  // A value that is not a window is ignored.
  void ChangeMainForm(QObject* newFormObject);
  QString ProtocolName() const;
  void setProtocolName(const QString& name);
  clsNetworkData* NetworkDataObject() const { return link_; }
  clsNetworkTreeData* NetworkTreeDataObject() const { return networkTreeData_; }
  // The rules the root asks before it stores a change that came up through
  // a client's socket; kept until the network system goes.
  void SetClientChangeCheck(std::unique_ptr<ClientChangeCheck> check);
  clsLockData* LockDataObject() const { return lockData_; }
  // What the root knows of the event's records when it grants a lock; kept
  // until the network system goes.
  void SetLockTargetCheck(std::unique_ptr<LockTargetCheck> check);
  clsCloudData* CloudDataObject() const { return cloudData_; }
  clsConfigData* ConfigDataObject() { return &configData_; }
  void Reconnect();
  void Connect(const QString& expression, const QString& password = QString(),
               bool readOnlyMode = false, const QString& aCloudUserId = QString());
  void MoveDataFromCloud(const QString& aServerDomain, const QString& aCloudUserId,
                         const QString& aDataFolderAndPass);
  // When connected: raises NormalDisconnecting, then disconnects.
  void NormalDisconnect() override;
  // Closes the current link or data folder; asked for, so no notice follows.
  void Disconnect();
  QString DefaultDataFolder() const { return networkConfig_.DefaultDataFolder(); }
  void setDefaultDataFolder(const QString& folder) { networkConfig_.setDefaultDataFolder(folder); }
  QString BackupDataFolder() const { return networkConfig_.BackupDataFolder(); }
  void setBackupDataFolder(const QString& folder) { networkConfig_.setBackupDataFolder(folder); }
  QString LastDataFolder() const { return networkConfig_.LastDataFolder(); }
  void setLastDataFolder(const QString& folder) { networkConfig_.setLastDataFolder(folder); }
  bool IsLoadListener() const { return isLoadListener_; }
  void setIsLoadListener(bool value) { isLoadListener_ = value; }
  // The port this node listens on after connecting (the connect dialog offers it too).
  qint32 ListenerPort() const { return listenerPort_; }
  void setListenerPort(qint32 port) { listenerPort_ = port; }
  bool IsStartBackup() const { return isStartBackup_; }
  void setIsStartBackup(bool value) { isStartBackup_ = value; }
  bool DebugMode() const { return debugMode_; }
  void setDebugMode(bool value);
  void setNoRefreshLastFolder(bool value) { noRefreshLastFolder_ = value; }
  bool NoUnloadWhenError() const override { return noUnloadWhenError_; }
  void setNoUnloadWhenError(bool value) { noUnloadWhenError_ = value; }
  bool IsDataMovedFromCloud() const { return isDataMovedFromCloud_; }

  // Called by the connect dialog when the user confirms it.
  void OnConnectDialogSelected(const QString& expression, bool isLoadListener,
                               qint32 listenerPort, bool isStartBackup, bool readOnlyMode);

 signals:
  void Connecting();
  void Connected();
  void Disconnected();
  void ConnectFailed();
  // Raised by the launcher's server console only.
  void TaskTrayMenuClicked(int index);
  void NormalDisconnecting();
  void DataMovedFromCloud();

 private:
  void RegisterChannels();
  bool TakeCloudHandOver(QString& expression, QString& password, QString& aCloudUserId);
  void ConnectToFolder(const QString& folder, bool readOnlyMode);
  void ConnectToHost(const QString& expression, const QString& password,
                     const QString& aCloudUserId);
  void OpenConnectDialog(bool readOnlyMode);
  QString StoredHostList(const QString& expression) const;
  QString BackupFolderName() const;
  void StartBackup();

  void OnFileAdded(clsFileData* fileData);
  void OnFileRemoved(const QString& dataName);
  void OnLinkConnecting();
  void OnLinkConnected();
  void OnLinkDisconnected();
  void OnLinkConnectFailed();
  void StoreListening(const QString& value);
  // The setting CONNECT/NODES_PER_COMPUTER: the nodes one other computer may
  // hold on this node's listener; the listener's default when not a number
  // of at least 1.
  int NodesPerComputerSetting() const;

  clsConfigData configData_;
  clsNetworkConfig networkConfig_;
  Platform::KeyedCollection<clsSyncData*> channels_;
  clsNetworkData* link_ = nullptr;
  clsNetworkTreeData* networkTreeData_ = nullptr;
  clsLockData* lockData_ = nullptr;
  clsComputerReply* computerReply_ = nullptr;
  clsNetworkTime* networkTime_ = nullptr;
  clsCloudData* cloudData_ = nullptr;
  std::unique_ptr<ClientChangeCheck> clientChangeCheck_;
  std::unique_ptr<LockTargetCheck> lockTargetCheck_;

  // Always a window; kept as an object so that this header needs no widget header.
  QPointer<QObject> mainForm_;
  bool allowWinsockConnection_ = true;
  bool allowDataFolderConnection_ = true;
  bool useConnectingDialog_ = false;
  bool useDisconnectDialog_ = false;
  bool isLoadListener_ = false;
  bool isStartBackup_ = false;
  qint32 listenerPort_ = 2035;
  QString markerDataName_ = QStringLiteral("EVENT");
  QString lastType_;
  QString lastHost_;
  QString lastFolder_;
  QString lastExpression_;
  bool isDataMovedFromCloud_ = false;
  bool isDisconnectRequested_ = false;
  bool connectedAsClient_ = false;
  bool debugMode_ = false;
  bool noRefreshLastFolder_ = false;
  bool noUnloadWhenError_ = false;
};

}  // namespace OrvikClient2
