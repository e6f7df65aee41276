#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "client/network/OrvikNetworkStatus.h"
#include "client/network/Utf16FrameBuffer.h"
#include "client/network/ctlDurableSocket.h"

class QTcpSocket;

namespace OrvikClientCtrl2 {

// Lets a node take a client that cannot reach its listener: it opens one
// connection to this node's own listener and one durable connection to a
// relay (a remote node, or the cloud service), and copies every message of
// the LAN frame from one to the other without reading it.
class ctlNodePasvPort : public QObject {
  Q_OBJECT

 public:
  static constexpr qint32 kDefaultRelayPort = 2038;

  explicit ctlNodePasvPort(QObject* parent = nullptr);
  ~ctlNodePasvPort() override;

  OrvikClient2::OrvikNetworkStatus NetworkStatus() const { return status_; }
  // The relay's port, 2038 unless a test moves it.
  void setRelayPort(qint32 port) { relayPort_ = port; }

  void ConnectCloud(const QString& cloudServer, const QString& userId, const QString& password,
                    qint32 localhostPort, const QString& localhostPassword);
  void Connect(const QString& nodeAddress, const QString& nodePassword, qint32 localhostPort,
               const QString& localhostPassword);
  void Disconnect();

 signals:
  void Connecting();
  void Connected();
  void Disconnected();
  void ConnectFailed(const QString& errorDescription);
  void ReConnecting(int reConnectingCount);
  void ReConnected(int reConnectingCount);

 private:
  void Start();
  void OnLocalConnected();
  void OnLocalReadyRead();
  void OnLocalClosed();
  void OnLocalError();
  void OnRelayConnected();
  void OnRelayConnectFailed(const QString& description);
  void OnRelayDisconnected(const QString& description);
  void OnRelayBody(const QString& body);
  void SendOpening();
  void SendToRelay(const QString& message);
  void CloseLocal();
  void Fail(const QString& description);

  OrvikClient2::OrvikNetworkStatus status_ = OrvikClient2::OrvikNetworkStatus::onsDisconnect;
  qint32 relayPort_ = kDefaultRelayPort;
  QString remoteAddress_;
  QString nodePassword_;
  qint32 localPort_ = 0;
  QString localPassword_;
  QString userId_;
  QString cloudPassword_;
  bool closing_ = false;
  OrvikClient2::Utf16FrameBuffer localBuffer_;
  QPointer<QTcpSocket> toServer_;
  OrvikClient2::ctlDurableSocket toNode_;
};

}  // namespace OrvikClientCtrl2
