#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "client/network/ListenFailure.h"
#include "client/network/OrvikNetworkConnectionType.h"
#include "client/network/OrvikNetworkStatus.h"
#include "client/network/SyncDataLink.h"
#include "client/network/clsNetworkErrorItem.h"

namespace OrvikClient2 {

class ListenerGuard;

class ClientChangeCheck;
class clsFileData;
class clsFolderData;
class clsRequest;
class frmWinsock;

// The one object through which a client process sees its link to the event
// network: this node's state and identity, its peers (the parent above, the
// client sockets below), listening and backup, requests to other nodes and
// the list of network failures. It owns the socket form, which does all TCP
// work, and the folder data, which opens the data folder when this node is
// the root, and raises their events again as its own in one vocabulary.
//
// The events GotInitData, Connected and Disconnected are those of the
// SyncDataLink base, so that synchronised data channels attached to this
// object see them; the other events follow below in their fixed order.
class clsNetworkData : public SyncDataLink {
  Q_OBJECT

 public:
  explicit clsNetworkData(QObject* parent = nullptr);
  ~clsNetworkData() override;

  // A random identity from 1 to 100000000 for requests and record locks,
  // drawn from a generator seeded once from the operating system.
  static qint32 NewRandomId();

  QString ThisClientUniqueKey() const { return mUniqueKey; }
  QString ThisComputerName() const;
  QString ThisComputerIP() const;
  QString ThisNodeDescription() const;
  void setThisNodeDescription(const QString& description);
  // Empty unless connected.
  QString ThisNodeAddress() const;
  QString ThisNodePassword() const;
  // The cloud user id of the last link to a parent that was asked for.
  QString CloudUserId() const;
  void setThisNodePassword(const QString& password);
  // True from the moment the folder starts opening.
  bool IsRootNode() const;
  bool IsListen() const;
  bool IsListenSleep() const;
  bool IsLinkSleep() const;
  bool IsClientConnected(qint16 socketIndex) const;
  bool IsClientSlept(qint16 socketIndex) const;
  QString ClientIP(qint16 socketIndex) const;
  qint32 DefaultPort() const { return mDefaultPort; }
  void setDefaultPort(qint32 port) { mDefaultPort = port; }
  // "host" or "host:port" (the port only when it is not DefaultPort), lower
  // case; empty unless this node is a client of another node.
  QString RemoteComputerName() const;
  QString RemoteDescription() const;
  QString RemoteIP() const;
  // Empty unless this node listens.
  QString ClientComputerName(qint16 socketIndex) const;
  QString ClientDescription(qint16 socketIndex) const;
  double ClientLastAccessTime(qint16 socketIndex) const;
  QString ProtocolName() const;
  void setProtocolName(const QString& name);
  // The rules a client's change must pass before the root stores it; not
  // owned. Null lets every change pass.
  void setClientChangeCheck(const ClientChangeCheck* check);

  // Starts listening on `portNum` (0: DefaultPort) when connected and allowed to.
  void StartListen(qint32 portNum = 0);
  // Every interface unless set; a node that serves only a relay on this
  // computer listens on the loopback address.
  void setListenAddress(const QHostAddress& address);
  // The client slots one other computer may hold on this node's listener.
  void setNodesPerComputer(int nodes);
  // What the node listener holds against strangers, whose budget of
  // compared node passwords another port of this node may share.
  const ListenerGuard& NodeListenerGuard() const;
  void StopListen();
  // A new requester bound to this object, with its own request id.
  std::unique_ptr<clsRequest> RequestObject();
  void StartBackup(const QString& backupFolderName);
  void StopBackup();

  OrvikNetworkStatus NetworkStatus() const override { return mNetworkStatus; }
  OrvikNetworkConnectionType NetworkConnectionType() const { return mConnectionType; }
  bool IsAllowListen() const;
  // Ignored unless disconnected.
  void setIsAllowListen(bool allow);
  clsFolderData* FolderDataObject() const { return mFolderData; }
  // Only while connected: hands the request to the socket form with this
  // node's address as the requesting node's address.
  void SendRequest(qint32 requestID, const QString& targetValue, const QString& optionValue,
                   const QString& targetNodeAddress);
  // The lines of the data; nothing (the design's Empty) while disconnected.
  std::optional<QStringList> InitData(const QString& dataName) const;
  QString ConnectFolderName() const;
  QString TopNodeName() const;
  // The local port while this node listens or its listener sleeps, else 0.
  qint32 ListenerPort() const;
  // Why the last start of listening failed, and on which port: kept for
  // those that look after the start; none once a start succeeds.
  const std::optional<ListenFailure>& LastListenFailure() const { return mListenFailure.Get(); }
  // Every failure of the link since this object was made, oldest first.
  const QList<clsNetworkErrorItem>& NetworkErrorList() const { return mErrorList; }
  // Adds an entry to the list: "R" the link, "C" and a slot number a client
  // socket, "P" and a slot number a monitor of the node port.
  void AddError(const QString& socketDescription, const QString& errorDescription,
                const QString& computerName);
  // The reply functions the listeners of ReplyFunctionInvestigated offer,
  // joined by "/ov2wd/".
  QString ReplyFunctionList();
  QString FailedRemoteHost() const;

  // For the network system and the connection windows.
  void ConnectFolder(const QString& folderName, bool isReadOnly);
  void DisconnectFolder();
  void ConnectHost(const QString& hostName, qint32 portNum, const QString& password,
                   const QString& cloudUserId);
  // Reports a connection to a host that is not tried, for the reason given.
  void RefuseHost(const QString& reason);
  void DisconnectHost();
  void MoveDataFromCloud(const QString& serverDomain, const QString& cloudUserId,
                         const QString& dataFolderAndPass);
  // For the synchronised data channels: the change goes to the root.
  void SendAddSyncData(const QString& dataName, const QString& value) override;
  void SendRenewSyncData(const QString& dataName, const QString& value) override;
  bool DebugMode() const { return mDebugMode; }
  void setDebugMode(bool debugMode);

 signals:
  void Connecting();
  void SavedInitData();
  // GotInitData, Connected, Disconnected: see SyncDataLink.
  void ConnectFailed(const QString& errorDescription);
  void SleepDisconnected();
  void ListenStarting();
  void ListenStarted();
  void ListenStopped();
  void ListenFailed();
  void SocketOpened(qint16 socketIndex, const QString& clientIP);
  void SocketClosed(qint16 socketIndex);
  void ClientConnecting(qint16 socketIndex);
  void ClientConnected(qint16 socketIndex);
  void ClientDisconnected(qint16 socketIndex);
  void DataArrivingFromClient(qint16 socketIndex, qint32 arrivalByte, qint32 totalByte);
  void DataArrivedFromClient(qint16 socketIndex);
  // Never raised: the link delivers whole messages only.
  void DataArrivingFromRemote(qint32 arrivalByte, qint32 totalByte);
  void DataArrivedFromRemote();
  void DataSendingToClient(qint16 socketIndex);
  void DataSendingToRemote();
  void GotInitDataSize(qint32 initDataByte);
  void SocketErrorToClient(qint16 socketIndex, const QString& clientComputerName,
                           const QString& description);
  void SocketErrorToRemote(const QString& remoteComputerName, const QString& description);
  void SocketTimeout(qint16 socketIndex);
  void BackupStarted();
  void BackupStopped();
  void ListenSlept();
  void SocketSlept(qint16 socketIndex);
  void FileAdded(OrvikClient2::clsFileData* fileDataObject);
  void FileRemoved(const QString& dataName);
  // A request addressed to this node: the listener that knows `targetValue`
  // sets `answerValue`; the others leave it alone.
  void DataRequested(const QString& targetValue, const QString& optionValue,
                     const QString& fromNodeAdress, QString& answerValue);
  void DataAnswered(qint32 requestID, const QString& answerValue);
  void RequestedDataReplied(const QString& targetValue, const QString& optionValue,
                            const QString& fromNodeAdress, const QString& answerValue);
  void Clock();
  // Each listener appends the names of the reply functions it answers.
  void ReplyFunctionInvestigated(QStringList& functionList);
  void PasswordRequested(const QString& connectingHostIP, qint32 connectingPortNum);
  void CloudPasswordRequested(const QString& connectingHostIP, qint32 connectingPortNum);

 private:
  void ConnectFolderDataEvents();
  void ConnectWinsockEvents();
  void SetState(OrvikNetworkConnectionType type, OrvikNetworkStatus status);
  void OnLinkConnected();
  void OnGotInitData();
  void OnLinkEnded(bool stopBackup);
  void SleepOrStopListener();
  // This node is a client of another node, connecting or connected.
  bool HasRemote() const;

  frmWinsock* mWinsock = nullptr;
  clsFolderData* mFolderData = nullptr;
  OrvikNetworkStatus mNetworkStatus = OrvikNetworkStatus::onsDisconnect;
  OrvikNetworkConnectionType mConnectionType = OrvikNetworkConnectionType::onctNone;
  qint32 mDefaultPort = 2035;
  ListenFailureKeeper mListenFailure;
  QString mUniqueKey;
  QList<clsNetworkErrorItem> mErrorList;
  bool mDebugMode = false;
};

}  // namespace OrvikClient2
