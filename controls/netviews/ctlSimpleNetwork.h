#pragma once

#include <QDateTime>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>

#include "client/network/ListenFailure.h"
#include "client/network/ListenerGuard.h"
#include "client/network/Utf16FrameBuffer.h"
#include "client/network/ctlDurableSocket.h"
#include "platform/Timer.h"

class QTcpServer;
class QTcpSocket;

namespace OrvikClientCtrl2 {

// The node link: a small request and answer protocol over TCP in the frame
// of the LAN protocol, in two roles at once. As a listener it takes up to 20
// clients in numbered slots (1 to 20); as a linking side it keeps one
// outgoing link. A request names a target and an option; the other side's
// host writes one answer text. Every receive buffer is capped, so a peer that
// sends on without ending a message is cut off with an error report.
class ctlSimpleNetwork : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMaxClients = 20;
  static constexpr qint64 kKeepAliveMs = 30000;
  static constexpr qint64 kIdleCheckMs = 10000;
  // A client silent for longer than this is closed at the next idle check.
  static constexpr qint64 kIdleLimitMs = 180000;
  // Node link messages are a few short texts; far more than any of them.
  static constexpr qint64 kReceiveLimitBytes = 256 * 1024;

  explicit ctlSimpleNetwork(QObject* parent = nullptr);
  ~ctlSimpleNetwork() override;

  bool IsListen() const { return server_ != nullptr; }
  bool IsLink() const { return isLink_; }
  QString ThisComputerName() const;
  // The port the listener took (the one asked for, or the free one for 0).
  qint32 ListenPort() const;
  QHostAddress ListenAddress() const;
  QDateTime ClientLastAccessTime(int socketIndex) const;
  QString ClientComputerName(int socketIndex) const;
  QString ClientComputerIpAddress(int socketIndex) const;
  bool IsClientInUse(int socketIndex) const;
  QString RemoteHostName() const { return remoteHostName_; }
  qint32 RemoteHostPort() const { return remoteHostPort_; }

  // Listens on every interface, or only on the address given.
  void StartListen(qint32 portNum, const QHostAddress& address = QHostAddress::Any);
  // Why the last start of listening failed, and on which port: kept for
  // those that look after the start; none once a start succeeds.
  const std::optional<OrvikClient2::ListenFailure>& LastListenFailure() const {
    return listenFailure_.Get();
  }
  void StopListen();
  void CloseSocket(int socketIndex);
  // The host's word on a client, whose handshake is its own: it proved who it
  // is, so its time to do so ends and its messages keep it open.
  void SetClientTrusted(int socketIndex);
  // A wrong password from the client, for the host to log and act on.
  OrvikClient2::ListenerGuard::PasswordFailure ClientPasswordFailed(int socketIndex);
  // A password refused uncompared while the client's computer waits.
  OrvikClient2::ListenerGuard::PasswordFailure ClientPasswordRefused(int socketIndex);
  // Whether the client's password is compared now, refused uncompared or
  // held for its turn: its request is then answered at the turn, when the
  // host is asked again.
  OrvikClient2::ListenerGuard::PasswordTurn TakeClientPasswordTurn(int socketIndex);
  OrvikClient2::ListenerGuard& Guard() { return guard_; }
  void OpenLink(const QString& remoteHostName, qint32 portNum, bool useDurableConnection);
  void CloseLink();
  qint32 SendRequestToRemote(const QString& targetValue, const QString& optionValue,
                             qint32 requestId = -1);
  // Socket index 0 stands for the outgoing link.
  qint32 SendRequestToClient(const QString& targetValue, const QString& optionValue,
                             int socketIndex, qint32 requestId = -1);

 signals:
  void Connecting();
  void Connected();
  void Disconnected();
  void ConnectFailed(const QString& errorDescription);
  void ListenStarted();
  void ListenStopped();
  void ListenFailed();
  void SocketOpened(int socketIndex, const QString& clientIP);
  void SocketClosed(int socketIndex);
  void ClientConnecting(int socketIndex);
  void ClientConnected(int socketIndex);
  void ClientDisconnected(int socketIndex);
  void DataArrivingFromClient(int socketIndex, qint64 arrivalByte, qint64 totalByte);
  void DataArrivedFromClient(int socketIndex);
  void DataArrivedFromRemote();
  void DataSendingToClient(int socketIndex);
  void DataSendingToRemote();
  void SocketErrorToClient(int socketIndex, const QString& description);
  void SocketErrorToRemote(const QString& description);
  void SocketTimeout(int socketIndex);
  // The host writes its answer into `answerValue`, which starts empty.
  void DataRequested(const QString& targetValue, const QString& optionValue, int fromIndex,
                     QString& answerValue);
  void RequestedDataReplied(const QString& targetValue, const QString& optionValue, int fromIndex,
                            const QString& answerValue);
  void DataAnswered(qint32 requestId, const QString& answerValue);

 private:
  using PasswordNote =
      OrvikClient2::ListenerGuard::PasswordFailure (OrvikClient2::ListenerGuard::*)(const QTcpSocket&);
  OrvikClient2::ListenerGuard::PasswordFailure NoteClientPassword(int socketIndex, PasswordNote note);

  struct ClientSlot {
    QPointer<QTcpSocket> socket;
    bool inUse = false;
    QDateTime lastAccessTime;
    qint64 lastAccessTick = 0;
    std::unique_ptr<OrvikClient2::Utf16FrameBuffer> buffer;
    QString computerName;
  };

  void FailListen(const QString& reason);
  void OnNewConnection();
  // Closes the socket's slot; its index, or 0 when no slot holds it.
  int CloseSlotOf(const QTcpSocket& socket);
  void OnClientReadyRead(int socketIndex, QTcpSocket* socket);
  void OnClientError(int socketIndex, QTcpSocket* socket);
  void OnIdleCheck();
  void OnHandshakeExpired(const QTcpSocket* socket);
  void OnPasswordTurn(const QTcpSocket* socket);
  // Handles the messages in order while the slot holds the socket and its
  // password is not held for its turn.
  void HandleClientMessages(int socketIndex, const QStringList& bodies);
  void HandleClientMessage(int socketIndex, const QString& body);
  void OnLinkConnected();
  void OnLinkBody(const QString& body);
  void OnLinkConnectFailed(const QString& description);
  void OnLinkDisconnected(const QString& description);
  void OnKeepAlive();
  void AnswerRequest(const QString& data, int fromIndex);
  void SendToClient(int socketIndex, const QString& command, const QString& option,
                    const QString& data);
  void SendToRemote(const QString& command, const QString& option, const QString& data);
  void ResetLinkTarget();
  void ReportError(const QString& where, const std::exception& error) const;

  QTcpServer* server_ = nullptr;
  std::array<ClientSlot, kMaxClients + 1> slots_;  // slot 0 is the listener itself
  int highestSlot_ = 0;
  OrvikClient2::ctlDurableSocket link_;
  bool isLink_ = false;
  QString remoteHostName_;
  qint32 remoteHostPort_ = 0;
  Platform::Timer keepAlive_;
  Platform::Timer idleCheck_;
  OrvikClient2::ListenerGuard guard_;
  OrvikClient2::ListenFailureKeeper listenFailure_;
};

}  // namespace OrvikClientCtrl2
