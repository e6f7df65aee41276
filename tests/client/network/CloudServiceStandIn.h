#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <map>
#include <memory>

#include "client/network/Utf16FrameBuffer.h"
#include "platform/Timer.h"

namespace OrvikClient2::NetworkTest {

// Stands in for the cloud service's durable server: it grants and resumes
// durable connections, numbers and keeps its own messages until the node
// acknowledges them, acknowledges the node's messages, asks for a missing one
// and sends a status request every 10 seconds of the clock so the link never
// falls silent. It keeps one durable connection (the last one granted).
class CloudServiceStandIn : public QObject {
 public:
  CloudServiceStandIn();
  ~CloudServiceStandIn() override;

  quint16 Port() const { return server_.serverPort(); }
  // With false, durable requests get no answer at all.
  void setAnswering(bool answering) { answering_ = answering; }
  void setKeepAlive(bool keepAlive);
  // With false, the node's messages are delivered but never acknowledged.
  void setAcknowledging(bool acknowledging) { acknowledging_ = acknowledging; }
  // With true, every grant or resumption is followed by a request for a
  // message the node never numbered, as from a server whose record of the
  // connection no longer matches the node's.
  void setAskingForUnheld(bool asking) { askingForUnheld_ = asking; }

  // Sends one message to the node (a LAN frame without its end token),
  // numbered and kept until acknowledged.
  void SendBody(const QString& body);
  // Writes a frame as it stands, for protocol cases the server never makes.
  void SendRawFrame(const QString& frame);
  // The same to the connection opened last, granted or not.
  void SendRawFrameToNewest(const QString& frame);
  void SendRawBytes(const QByteArray& bytes);
  void CloseNodeSocket();

  // The node's messages, delivered once each and in order.
  const QStringList& Delivered() const { return delivered_; }
  // Every frame the node sent, without its end token.
  const QStringList& FramesFromNode() const { return framesFromNode_; }
  QString DurableConnectionId() const { return connectionId_; }
  int Grants() const { return grants_; }
  int Resumptions() const { return resumptions_; }
  bool HasNodeSocket() const { return !socket_.isNull(); }

 private:
  void OnNewConnection();
  void OnReadyRead(QTcpSocket* socket);
  void HandleFrame(QTcpSocket* socket, const QString& frame);
  void SendCommand(const QString& header, const QString& payload = QString());
  void SendHeldFrom(qint64 number);

  QTcpServer server_;
  QPointer<QTcpSocket> socket_;
  QPointer<QTcpSocket> newest_;
  std::map<QTcpSocket*, std::unique_ptr<Utf16FrameBuffer>> buffers_;
  Platform::Timer keepAlive_;
  bool answering_ = true;
  bool acknowledging_ = true;
  bool askingForUnheld_ = false;
  QString connectionId_;
  int grants_ = 0;
  int resumptions_ = 0;
  qint64 lastSent_ = 0;
  qint64 received_ = 0;
  QMap<qint64, QString> held_;
  QStringList delivered_;
  QStringList framesFromNode_;
};

}  // namespace OrvikClient2::NetworkTest
