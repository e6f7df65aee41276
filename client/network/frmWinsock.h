#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "client/network/Utf16FrameBuffer.h"
#include "client/network/ctlDurableSocket.h"

class QTcpServer;
class QTcpSocket;

namespace OrvikClient2 {

class LanCommandHandler;

// The socket form: every socket of this node. Slot 0 is the listener, slots 1
// to 20 carry the accepted client nodes, and the durable socket links this
// node to its parent (the remote). All traffic uses the LAN message frame.
// The form has no window. It reports a failure it catches by switching debug
// mode on, writing "[Error] <routine> <description>" to the debug log and
// showing the text through the prompt interface, then carries on.
class frmWinsock : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMaxClients = 20;
  static constexpr quint16 kDefaultPort = 2035;

  explicit frmWinsock(QObject* parent = nullptr);
  // Closes every client socket that is still open.
  ~frmWinsock() override;

  // Receives every complete message and the opening of the link; not owned.
  void setCommandHandler(LanCommandHandler* handler) { mHandler = handler; }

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
  void setThisNodePassword(const QString& password) { mThisNodePassword = password; }
  bool DebugMode() const { return mDebugMode; }
  void setDebugMode(bool debugMode) { mDebugMode = debugMode; }
  void setIsRootNode(bool isRoot) { mIsRootNode = isRoot; }

  QString ThisComputerName() const;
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
  // The link to the parent, for its limits and durable details.
  ctlDurableSocket& Link() { return mLink; }

  // Opens the listening socket (0: any free port) and accepts clients.
  bool ListenOnPort(quint16 port);
  // Stops accepting; the listening socket closes, client slots stay.
  void CloseListener();
  quint16 ListeningPort() const;
  QString ListenErrorString() const;

  void Connect(const QString& remoteHost, qint32 remotePort, const QString& password,
               const QString& cloudUserId);
  void ConnectForCloudMove(const QString& serverHost, const QString& cloudUserId,
                           const QString& moveRequest);
  void CloseLink();
  void CloseSocket(qint16 socketIndex);

  // Send one message. False when nothing was sent: the socket or link is not
  // connected, or a text would cut or forge a frame.
  bool SendCommandToRemote(const QString& command, const QString& option, const QString& data);
  bool SendCommandToClient(qint16 socketIndex, const QString& command, const QString& option,
                           const QString& data);

  // Bytes an unfinished message from a client may take before the client is
  // disconnected.
  qint64 ReceiveLimitBytes() const { return mReceiveLimitBytes; }
  void setReceiveLimitBytes(qint64 limitBytes);

 signals:
  void Connecting();
  void Disconnected();
  void ConnectFailed(const QString& errorDescription);
  void SleepDisconnected();
  void SocketOpened(qint16 socketIndex, const QString& clientIP);
  void SocketClosed(qint16 socketIndex);
  void ClientDisconnected(qint16 socketIndex);
  void DataArrivingFromClient(qint16 socketIndex, qint64 arrivalBytes, qint64 bufferedBytes);
  void DataArrivedFromClient(qint16 socketIndex);
  void DataArrivedFromRemote();
  void DataSendingToClient(qint16 socketIndex);
  void DataSendingToRemote();
  void SocketErrorToClient(qint16 socketIndex, const QString& clientComputerName,
                           const QString& errorDescription);
  void SocketErrorToRemote(const QString& remoteComputerName, const QString& errorDescription);

 private:
  struct ClientSlot {
    QPointer<QTcpSocket> socket;
    bool connected = false;
    bool authorized = false;
    bool initialized = false;
    bool setConnect = false;
    bool slept = false;
    double lastAccessTime = 0.0;
    std::optional<Utf16FrameBuffer> buffer;
    QString computerName;
    QString description;
  };

  bool CheckIndex(qint16 socketIndex, const QString& routine);
  void ReportError(const QString& routine, const QString& description);
  void WriteTrace(const QString& text) const;

  void OnNewConnection();
  void AcceptClient(QTcpSocket* socket);
  void OnClientReadyRead(qint16 socketIndex);
  void OnClientError(qint16 socketIndex);
  void OnClientBytesWritten(qint16 socketIndex);
  void DispatchClientFrame(qint16 socketIndex, const QString& frame);
  void RefuseDurableConnection(qint16 socketIndex);
  void DiscardSocket(QTcpSocket* socket);

  void OnLinkConnected();
  void OnLinkConnectFailed(const QString& description);
  void OnLinkDisconnected(const QString& description);
  void OnLinkBodyArrived(const QString& body);
  void NoteFailedRemoteHost();
  void ReportLinkEnd(const QString& description);
  void ProcessClientSocketBuffer();

  LanCommandHandler* mHandler = nullptr;
  QTcpServer* mListener;
  std::array<ClientSlot, kMaxClients + 1> mSlots;
  int mSlotCount = 0;
  qint64 mReceiveLimitBytes = Utf16FrameBuffer::kDefaultLimitBytes;
  ctlDurableSocket mLink;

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
