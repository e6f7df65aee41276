#pragma once

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "client/network/BoundedLedger.h"
#include "client/network/GroupCommit.h"
#include "client/network/HeldBackSenders.h"
#include "client/network/LanClientChecks.h"
#include "client/network/LanInitialData.h"
#include "client/network/LanListenerCommands.h"
#include "client/network/LanLoadWriter.h"
#include "client/network/LanRemoteCommands.h"
#include "client/network/ListenerGuard.h"
#include "client/network/StoreTroubleNotice.h"
#include "client/network/StoredChangeKeys.h"
#include "client/network/SyncChangeQueue.h"
#include "client/network/SyncDataBounds.h"
#include "client/network/Utf16FrameBuffer.h"
#include "client/network/clsFileData.h"
#include "client/network/ctlDurableSocket.h"
#include "platform/LocalPeerUser.h"
#include "platform/Timer.h"

class QTcpServer;
class QTcpSocket;

namespace OrvikClient2 {

class ClientChangeCheck;
class LanCommandHandler;
class clsFolderData;

// The socket form: every socket of this node. Slot 0 is the listener, slots 1
// to 20 carry the accepted client nodes, and the durable socket links this
// node to its parent (the remote). All traffic uses the LAN message frame.
// The form has no window. It reports a failure it catches by switching debug
// mode on, writing "[Error] <routine> <description>" to the debug log and
// showing the text through the prompt interface, then carries on; a data
// file that fails to store changes is told to the operator once instead
// (StoreTroubleNotice), not for every change it refuses.
class frmWinsock : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMaxClients = NodeAddressBounds::kMaxChildren;
  static constexpr quint16 kDefaultPort = 2035;
  // Bytes an unfinished message may take on a slot that has not been granted
  // an address: the handshake's messages are short, and a stranger must not
  // make this node hold much.
  static constexpr qint64 kHandshakeLimitBytes = 64 * 1024;
  // The nodes one computer may hold on this listener unless set otherwise:
  // room for a desk's main window, screen and controller, and one more
  // while a node that went away is still being noticed. The client slots
  // kept for computers that hold none.
  static constexpr int kDefaultNodesPerComputer = 4;
  static constexpr int kSlotsForNewComputers = 2;
  // Writes of a batch into a file that someone keeps writing over, each
  // after the file was put back.
  static constexpr int kPutBackAttempts = 3;

  explicit frmWinsock(QObject* parent = nullptr);
  // Closes every client socket that is still open.
  ~frmWinsock() override;

  // Receives every complete message and the opening of the link in place of
  // the form's own protocol; not owned. Null restores the protocol.
  void setCommandHandler(LanCommandHandler* handler) { mHandler = handler; }

  // The rules a client's change must pass before the root stores it; not
  // owned. Null lets every change pass.
  void setClientChangeCheck(const ClientChangeCheck* check) { mClientChangeCheck = check; }

  // The node's data folder; not owned.
  clsFolderData* FolderDataObject() const { return mFolderData; }
  void setFolderDataObject(clsFolderData* folderData);

  bool IsListen() const { return mIsListen; }
  bool IsListenSleep() const { return mIsListenSleep; }
  bool IsLinkConnected() const { return mIsLinkConnected; }
  void setIsLinkConnected(bool connected) { mIsLinkConnected = connected; }
  bool IsLinkSleep() const { return mIsLinkSleep; }
  void setIsLinkSleep(bool sleep) { mIsLinkSleep = sleep; }
  QString ProtocolName() const { return mProtocolName; }
  void setProtocolName(const QString& name) { mProtocolName = name; }
  QString ThisNodeDescription() const { return mNodeDescription; }
  void setThisNodeDescription(const QString& description) { mNodeDescription = description; }
  QString ThisNodePassword() const { return mThisNodePassword; }
  // The cloud user id of the last link to a parent that was asked for.
  QString CloudUserId() const { return mCloudUserId; }
  void setThisNodePassword(const QString& password) { mThisNodePassword = password; }
  bool DebugMode() const { return mDebugMode; }
  void setDebugMode(bool debugMode) { mDebugMode = debugMode; }
  bool IsRootNode() const { return mIsRootNode; }
  void setIsRootNode(bool isRoot) { mIsRootNode = isRoot; }
  bool IsAllowListen() const { return mIsAllowListen; }
  // Also makes the folder data keep what its clients will load.
  void setIsAllowListen(bool allowListen);

  QString ThisComputerName() const;
  // Gives this form a computer name of its own in place of the host's, for
  // several nodes in one process; empty restores the host's name.
  void setThisComputerName(const QString& computerName) { mComputerName = computerName; }
  // Where the form looks up whether a loopback client belongs to this user.
  void setLocalPeerUser(const Platform::LocalPeerUser& localPeerUser) {
    mLocalPeerUser = localPeerUser;
  }
  QString ThisComputerIP() const;

  bool IsClientConnected(qint16 socketIndex);
  bool IsClientSlept(qint16 socketIndex);
  QString ClientIP(qint16 socketIndex) const;
  double ClientLastAccessTime(qint16 socketIndex);
  QString ClientComputerName(qint16 socketIndex);
  QString ClientDescription(qint16 socketIndex);
  // The highest client slot in use: the slot array shrinks only when its top
  // slot closes.
  int ClientSlotCount() const { return mSlotCount; }

  QString RemoteComputerName() const { return mRemoteHost; }
  qint32 RemotePort() const { return mRemotePort; }
  QString RemoteDescription() const { return mRemoteDescription; }
  QString RemoteIP() const;
  QString FailedRemoteHost() const { return mFailedRemoteHost; }
  QString RemoteListenerID() const { return mRemoteListenerID; }

  // This node's address: the computer name at the root, the granted address
  // at a client (empty until granted).
  QString NodeAddress() const { return mNodeAddress; }
  QString ThisNodeAddress() const;
  QString ListenerID() const { return mListenerID; }
  bool IsSameListener() const { return mIsSameListener; }
  QString ConnectFolderName() const;
  QString TopNodeName() const;
  // The link to the parent, for its limits and durable details.
  ctlDurableSocket& Link() { return mLink; }

  // Listening, sleep and wake of the client slots. Port 0 takes any free
  // port (tests); ListeningPort tells which.
  void StartListen(qint32 port);
  // Every interface unless set; taken at the next start of the listener.
  void setListenAddress(const QHostAddress& address) { mListenAddress = address; }
  void StopListen();
  void StartSleep();
  quint16 ListeningPort() const;

  void Connect(const QString& remoteHost, qint32 remotePort, const QString& password,
               const QString& cloudUserId);
  void ConnectForCloudMove(const QString& serverHost, const QString& cloudUserId,
                           const QString& moveRequest);
  // Reports a connection that is not tried, for the reason given.
  void RefuseConnect(const QString& description);
  void CloseLink();
  void CloseSocket(qint16 socketIndex);

  // Send one message. False when nothing was sent: the socket or link is not
  // connected, or a text would cut or forge a frame.
  bool SendCommandToRemote(const QString& command, const QString& option, const QString& data);
  // Stands in for the file systems' syncs of the root's additions (tests).
  void setDataSyncs(GroupCommit::RunSyncs runSyncs) { mGroupCommit.setRunSyncs(std::move(runSyncs)); }
  bool SendCommandToClient(qint16 socketIndex, const QString& command, const QString& option,
                           const QString& data);

  // Bytes an unfinished message from a client that was granted its address
  // may take before the client is disconnected.
  qint64 ReceiveLimitBytes() const { return mReceiveLimitBytes; }
  void setReceiveLimitBytes(qint64 limitBytes);
  // What a node joining takes at its peak beyond what it had, while it
  // splits, stores and applies its load, for each byte of the load: 3.46
  // measured for an operator window taking 170 MB (20,000 competitors and
  // 1,000,000 journal lines), 3.0 for each byte more of journal.
  static constexpr double kLoadHeldTimes = 3.5;
  // The most initial data this node takes from its parent: the link's
  // receive limit follows the size the parent announces up to this, and a
  // larger load is declined with the reason before any of it is asked for.
  // By default what the memory this process can be given when the size is
  // announced (the computer's, or its container's where that is lower) holds
  // kLoadHeldTimes over.
  qint64 InitDataLimitBytes() const;
  // A bound of its own instead.
  void setInitDataLimitBytes(qint64 limitBytes) { mInitDataLimitBytes = limitBytes; }
  // The memory a load may fill instead of what the computer has available.
  void setLoadMemoryBytes(qint64 bytes) { mLoadMemoryBytes = bytes; }

  // The handshake time, the unfinished handshakes an address may hold and
  // the password tries of every client slot.
  ListenerGuard& Guard() { return mGuard; }
  // The client slots one computer may hold (1 to kMaxClients); a process of
  // this node's own user on this computer counts against none.
  int NodesPerComputer() const { return mGuard.limits().openPerAddress; }
  void setNodesPerComputer(int nodes);

  // Synchronised data: applied and relayed at the root or when it came from
  // the parent, otherwise sent up towards the root.
  void AddSyncData(const QString& dataName, const QString& lines, bool fromParent);
  void RenewSyncData(const QString& dataName, const QString& lines, bool fromParent);

  // Requests and answers between nodes, routed by node address.
  void SendRequest(qint32 requestId, const QString& targetValue, const QString& optionValue,
                   const QString& requestingAddress, const QString& targetAddress);
  void SendAnswer(qint32 requestId, const QString& requestingAddress, const QString& answerValue);
  // -1 this node, 0 towards the parent, 1 to 20 the slot the node lies
  // below, -9 no way known.
  qint32 NodeDirection(const QString& address);

 signals:
  void Connecting();
  void GotInitData();
  void Connected();
  void Disconnected();
  void ConnectFailed(const QString& errorDescription);
  void SleepDisconnected();
  void ListenStarted();
  void ListenStopped();
  void ListenFailed(const QString& errorDescription);
  void SocketOpened(qint16 socketIndex, const QString& clientIP);
  void SocketClosed(qint16 socketIndex);
  void ClientConnecting(qint16 socketIndex);
  void ClientConnected(qint16 socketIndex);
  void ClientDisconnected(qint16 socketIndex);
  void DataArrivingFromClient(qint16 socketIndex, qint64 arrivalBytes, qint64 bufferedBytes);
  void DataArrivedFromClient(qint16 socketIndex);
  void DataArrivedFromRemote();
  void DataSendingToClient(qint16 socketIndex);
  void DataSendingToRemote();
  void GotInitDataSize(qint64 byteCount);
  void SocketErrorToClient(qint16 socketIndex, const QString& clientComputerName,
                           const QString& errorDescription);
  void SocketErrorToRemote(const QString& remoteComputerName, const QString& errorDescription);
  void SocketTimeout(qint16 socketIndex);
  // A request reached this node; a directly connected handler sets the answer.
  void DataRequested(const QString& targetValue, const QString& optionValue,
                     const QString& fromNodeAddress, QString& answerValue);
  void RequestedDataReplied(const QString& targetValue, const QString& optionValue,
                            const QString& fromNodeAddress, const QString& answerValue);
  void DataAnswered(qint32 requestId, const QString& answerValue);
  void ListenSlept();
  void SocketSlept(qint16 socketIndex);
  void Clock();
  void PasswordRequested(const QString& hostIP, qint32 port);
  void CloudPasswordRequested(const QString& hostIP, qint32 port);
  // The root refused a change that this node made; `again`: it could not
  // store it, and takes it when it is sent again.
  void SyncDataRefused(const QString& dataName, const QString& description, bool again);
  // This node refused a change that the client on the socket sent.
  void ClientSyncDataRefused(qint16 socketIndex, const QString& dataName,
                             const QString& description);

 private:
  void Refuse(const QString& description);
  friend class LanListenerCommands;
  friend class LanRemoteCommands;

  // Where a change that this node passed up came from: this node or a slot.
  struct ChangeOrigin {
    QString fingerprint;
    qint16 origin = 0;
  };
  // A request passed down to a slot, whose answer may come back up from it.
  struct AwaitedAnswer {
    qint16 socketIndex = 0;
    qint32 requestId = 0;
    QString requestingAddress;
  };
  static constexpr qint16 kThisNode = -1;
  static constexpr qint16 kFromParent = 0;
  static constexpr qsizetype kLedgerCapacity = 4096;

  struct ClientSlot {
    QPointer<QTcpSocket> socket;
    bool connected = false;
    bool authorized = false;
    bool initialized = false;
    bool setConnect = false;
    bool slept = false;
    // The last arrival (and, until "SetConnect", the last message sent): as
    // shown, and on the monotonic counter for the idle check.
    double lastAccessTime = 0.0;
    qint64 lastAccessTick = 0;
    void NoteAccess();
    std::optional<Utf16FrameBuffer> buffer;
    // The initial data on its way out, with what must follow it.
    std::optional<LanLoadWriter> load;
    bool loadStepQueued = false;
    QString computerName;
    QString description;
    // The address granted to the client and the computer name it was granted under.
    QString grantedAddress;
    QString grantedComputerName;
    // The client is a process of this user on this computer, as the kernel
    // told when the connection was accepted.
    bool sameUser = false;
  };

  // Writes a frame already checked and encoded; false when the slot's
  // socket is not connected. While the slot's initial data is on its way
  // out, the frame waits behind it.
  bool SendFrameToClient(qint16 socketIndex, const QByteArray& wireBytes);
  // Sends the slot its initial data, taken now, a piece at a time; the slot
  // receives every relayed change from now on, after the load.
  void StartLoad(qint16 socketIndex, LanInitialData::Messages messages);
  // Hands the socket the next piece of the slot's load while the socket
  // holds little unsent, and comes back for more from the event loop.
  void WriteLoadPiece(qint16 socketIndex);
  bool CheckIndex(qint16 socketIndex, const QString& routine);
  void ReportError(const QString& routine, const QString& description);
  void WriteTrace(const QString& text) const;
  static QString FailureText(const std::exception& error);
  // The data folder; a node without one cannot serve or load data.
  clsFolderData& Folder() const;
  bool IsSameUserPeer(qint16 socketIndex) const;
  // This node's address, "(", the slot, ")": how the address of every node
  // below the slot begins.
  QString BranchPrefix(qint16 socketIndex) const;
  // Grants or withdraws the slot's address, with the receive limit that goes with it.
  void SetAuthorized(qint16 socketIndex, bool authorized);
  // Counts a wrong node password from the slot (or, apart, one refused
  // uncompared while its computer waits) and logs it in the network error
  // list; whether the slot must be closed now, and how long its computer
  // waits.
  ListenerGuard::PasswordFailure NoteWrongPassword(qint16 socketIndex);
  ListenerGuard::PasswordFailure NotePasswordRefused(qint16 socketIndex);
  ListenerGuard::PasswordFailure NotePassword(
      qint16 socketIndex, ListenerGuard::PasswordFailure (ListenerGuard::*note)(const QTcpSocket&));
  // The passwords held in line before the slot's.
  int PasswordsBefore(qint16 socketIndex) const;
  // Whether the slot's password is compared now, held for its turn or refused.
  ListenerGuard::PasswordTurn TakePasswordTurn(qint16 socketIndex);
  void OnPasswordTurn(const QTcpSocket* socket);
  void OnHandshakeExpired(const QTcpSocket* socket);

  void MakeListenerID();
  void SleepSocket(qint16 socketIndex);
  void WakeSocket(qint16 socketIndex);
  void WakeLowestSleptSlot();
  void ClientSetConnect(qint16 socketIndex);
  void OnKeepConnectTimer();
  void OnTimeOutTimer();
  // At the root, every half second: a data file moved, deleted or changed
  // where it lies while no change arrives is written again from the lines
  // held at once, not at the next write, which a node stopped meanwhile
  // never makes; and lines left in a file by a failed cut come off it.
  void CheckDataFiles();
  // Writes the changed files again from the lines held, once what is on its
  // way into them is settled, and tells the operator.
  void PutBackChangedFiles(const std::vector<clsFileData*>& changed);
  // The data's entry, its file put back first at the root when someone
  // else changed it.
  clsFileData& WritableEntry(const QString& dataName);
  // Writes the lines unsynced into the entry's file, putting the file back
  // again when someone changed it once more meanwhile (up to
  // kPutBackAttempts writes); the file's size before them.
  qint64 WriteIntoFileAsWritten(clsFileData& entry, const QString& lines);

  void ChangeSyncData(const QString& command, const QString& dataName, const QString& lines,
                      bool fromParent);
  // A change from a client: checked whole, then stored and relayed at the
  // root or passed up elsewhere, or refused with a notice to the client.
  void TakeChangeFromClient(qint16 socketIndex, const QString& command, const QString& dataName,
                            const QString& lines);
  // Throws when the change could not travel in a frame or the folder holds
  // no such data.
  // The bounds of the data that grows without end, asked at the root for
  // every change it would store; an addition admitted counts from then on.
  bool AdmitWithinBounds(const QString& command, const QString& dataName, const QString& lines);
  // Lets go of an addition admitted but not stored.
  void ForgetAdmitted(const QString& command, const QString& dataName, const QString& lines);
  void CheckRelayable(const QString& command, const QString& dataName, const QString& lines) const;
  // The data's entry in the folder; throws when the folder holds no such data.
  clsFileData& DataEntry(const QString& dataName) const;
  // Throws when the change cannot be stored; nothing is relayed then.
  void StoreAndRelay(const QString& command, const QString& dataName, const QString& lines);
  // The same for lines that passed CheckRelayable.
  void StoreCheckedAndRelay(const QString& command, const QString& dataName, const QString& lines);
  // An addition from a socket waits to be stored and relayed with the others
  // of this round of socket events. Throws, with nothing queued, when it
  // could never be stored or relayed.
  void QueueAddition(const QString& dataName, const QString& lines, qint16 origin);
  // Stores and relays every queued addition, and waits for those written
  // and not yet synced. Runs before this node handles any other message or
  // change, so that the order stays the arrival order.
  void StoreQueuedAdditions();
  // The same without the wait: at the root each addition is written to its
  // file and taken in and relayed once the group commit's sync has passed.
  void WriteQueuedAdditions();
  void WriteForCommit(const SyncChangeQueue::Group& group);
  void CommitAddition(const GroupCommit::Addition& addition);
  void FailAdditions(const std::vector<GroupCommit::Addition>& additions, const QString& reason);
  // Tells the senders of an addition that was not stored to send it again.
  void RefuseAddition(const GroupCommit::Addition& addition);
  // An addition whose lines may still be in its file (a failed write or sync
  // whose cut failed too): neither taken in nor refused, its senders' later
  // records held behind it, until the lines are off the file.
  void HoldLeftInFile(GroupCommit::Addition addition);
  // Refuses the additions held whose lines came off their files since.
  void RefuseTakenBack();
  // A change that could not be stored: a failure of its data's file is told
  // to the operator once (StoreTroubleNotice), any other as every failure.
  void ReportStoreFailure(const QString& routine, const QString& dataName,
                          const std::exception& error);
  // Logs the failure of the data's file and tells the operator what became
  // of the file. Settles the group commit first: a file put in place of the
  // one written is written anew only when no line waits for a sync.
  void ReportFileTrouble(clsFileData& entry, const QString& routine, const QString& description);
  // Tells the operator what the check of the data's file found, `detail`
  // being the failure that led to it, if any.
  void TellFileCheck(const clsFileData& entry, clsFileData::FileCheck check, QString detail);
  // A folder was opened: the torn last lines its opening cut off and the
  // restores cut off by a stop that it found are told.
  void TellFoundAtOpen();
  // Before the folder closes or another opens: every addition settled, and
  // a file replaced since its last write written anew.
  void SettleFolder();
  // Tells each client whose change could not be stored to send it again.
  void RefuseUnstored(const QString& dataName, const std::vector<SyncChangeQueue::Change>& changes);
  // Relays a stored change to every initialised client.
  void RelayStored(const QString& command, const QString& dataName, const QString& stored);
  void SendChangeUp(const QString& command, const QString& dataName, const QString& lines,
                    qint16 origin);
  void RefuseChange(qint16 socketIndex, const QString& command, const QString& dataName,
                    const QString& lines, LanClientChecks::Refusal refusal);
  // The root's refusal notice of a change this node passed up: raised here
  // or handed on to the client the change came from.
  void PassRefusalBack(const QString& dataName, const QString& noticeData);
  // True, once, for an answer from the slot to a request passed down to it.
  bool TakeAwaitedAnswer(qint16 socketIndex, const QString& requestingAddress, const QString& data);
  // Sends a request down to the slot, noting that its answer may come back.
  void SendRequestDown(qint16 socketIndex, const QString& targetAddress, const QString& data,
                       qint32 requestId, const QString& requestingAddress);
  // "RequestData" or "AnswerData" on its way: delivered here, passed to the
  // slot below which its node lies, or up to the parent unless it came from
  // there.
  void RouteRequestMessage(const QString& command, const QString& address, const QString& data,
                           bool fromParent);

  void OnNewConnection();
  void AcceptClient(QTcpSocket* socket);
  // Closes the socket's slot; its index, or 0 when no slot holds it.
  qint16 CloseSlotOf(const QTcpSocket& socket);
  void OnClientReadyRead(qint16 socketIndex);
  void OnClientError(qint16 socketIndex);
  void OnClientBytesWritten(qint16 socketIndex);
  // Dispatches the frames in order while the slot holds the socket and its
  // password is not held for its turn.
  void DispatchClientFrames(qint16 socketIndex, const QStringList& frames);
  void DispatchClientFrame(qint16 socketIndex, const QString& frame);
  void RefuseDurableConnection(qint16 socketIndex);
  void DiscardSocket(QTcpSocket* socket);

  void OnLinkConnected();
  void OnLinkConnectFailed(const QString& description);
  void OnLinkDisconnected(const QString& description);
  void OnLinkBodyArrived(const QString& body);
  void NoteFailedRemoteHost();
  void ReportLinkEnd(const QString& description);
  // The link's new durable session: the old one's messages may be lost both
  // ways, so this node loads its data again in full, as after a wake.
  void OnLinkSessionRestarted();
  // Closes the link during the handshake, with the reason as the failure's description.
  void CloseLinkFailing(const QString& description);
  // Lets the link take the initial data of the announced size; false, with
  // the link closed and the reason given, when this node cannot hold it.
  bool MakeRoomForInitData(qint64 announcedBytes);
  void ProcessClientSocketBuffer();

  LanCommandHandler* mHandler = nullptr;
  const ClientChangeCheck* mClientChangeCheck = nullptr;
  LanListenerCommands mListenerCommands{*this};
  LanRemoteCommands mRemoteCommands{*this};
  Platform::LocalPeerUser mLocalPeerUser;
  Platform::Timer mClockTimer;
  Platform::Timer mKeepConnectTimer;
  Platform::Timer mTimeOutTimer;
  Platform::Timer mFileCheckTimer;
  ListenerGuard mGuard;
  // None before the first keep-alive, which leaves at the first tick.
  std::optional<qint64> mLastKeepConnectTick;
  clsFolderData* mFolderData = nullptr;
  QString mComputerName;
  bool mIsAllowListen = false;
  QString mNodeAddress;
  QString mListenerID;
  QString mRemoteListenerID;
  QString mConnectFolderName;
  QTcpServer* mListener;
  QHostAddress mListenAddress = QHostAddress(QHostAddress::Any);
  std::array<ClientSlot, kMaxClients + 1> mSlots;
  int mSlotCount = 0;
  qint64 mReceiveLimitBytes = Utf16FrameBuffer::kDefaultLimitBytes;
  qint64 mInitDataLimitBytes = -1;
  qint64 mLoadMemoryBytes = -1;
  ctlDurableSocket mLink;
  BoundedLedger<ChangeOrigin> mChangeOrigins{kLedgerCapacity};
  BoundedLedger<AwaitedAnswer> mAwaitedAnswers{kLedgerCapacity};
  StoredChangeKeys mStoredChangeKeys;
  // At the root: how much of the data that grows without end one computer may add.
  SyncDataBounds mDataBounds;
  HeldBackSenders mHeldBackSenders;
  StoreTroubleNotice mStoreNotice;
  SyncChangeQueue mQueuedAdditions;
  GroupCommit mGroupCommit{[this](const GroupCommit::Addition& addition) { CommitAddition(addition); },
                           [this](const std::vector<GroupCommit::Addition>& additions,
                                  const QString& reason) { FailAdditions(additions, reason); }};
  std::vector<GroupCommit::Addition> mLeftInFile;
  bool mIsStoreQueued = false;
  QMetaObject::Connection mFolderOpened;
  QMetaObject::Connection mFolderClosing;
  QString mLinkFailure;

  bool mIsRootNode = false;
  bool mIsListen = false;
  bool mIsListenSleep = false;
  QString mNodeDescription;
  QString mThisNodePassword;
  QString mProtocolName;
  QString mRemoteHost;
  qint32 mRemotePort = 0;
  QString mConnectPassword;
  QString mCloudUserId;
  QString mCloudMoveRequest;
  QString mRemoteDescription;
  bool mIsSameListener = false;
  bool mIsLinkConnected = false;
  bool mIsLinkSleep = false;
  QString mFailedRemoteHost;
  std::optional<QStringList> mClientCommandList;  // absent while no link is open
  bool mIsProcessingClientBuffer = false;
  int mLinkEndReports = 0;
  bool mDebugMode = false;
};

}  // namespace OrvikClient2
