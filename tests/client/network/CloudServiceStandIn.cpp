/*
 * Plays the server end of a numbered message link over loopback TCP. Bytes from each connection
 * pass through that connection's own frame buffer, and HandleFrame splits every finished frame
 * into header fields and payload and answers by command. The counter received_ is the last node
 * message taken in order, lastSent_ the number of the last own message, and held_ keeps own bodies
 * until they are acknowledged. All three survive a resumption under the same connection id and
 * start over with a new grant. Apart from requests for a durable connection, commands count only
 * when they come from socket_, the connection answered last.
 */
#include "CloudServiceStandIn.h"

#include <QHostAddress>

#include "client/network/LanMessageFrame.h"
#include "common/DelimiterTokens.h"

namespace OrvikClient2::NetworkTest {

namespace Tokens = Common::DelimiterTokens;

CloudServiceStandIn::CloudServiceStandIn() {
  connect(&server_, &QTcpServer::newConnection, this, &CloudServiceStandIn::OnNewConnection);
  // Port 0 lets the system pick a free port; Port() tells which one it was.
  server_.listen(QHostAddress::LocalHost, 0);
  // The timer is only prepared here and runs once setKeepAlive(true) starts it.
  keepAlive_.setInterval(10000);
  connect(&keepAlive_, &Platform::Timer::timeout, this,
          [this] { SendCommand(QStringLiteral("RequestStatus")); });
}

CloudServiceStandIn::~CloudServiceStandIn() {
  // The sockets outlive the buffers; their last notices must not reach them.
  for (const auto& entry : buffers_) entry.first->disconnect(this);
}

void CloudServiceStandIn::setKeepAlive(bool keepAlive) {
  if (keepAlive)
    keepAlive_.start();
  else
    keepAlive_.stop();
}

void CloudServiceStandIn::SendBody(const QString& body) {
  // Kept before it is sent: with no node socket the bytes are dropped, but a resumed connection
  // can still ask for the body by its number.
  held_.insert(++lastSent_, body);
  SendCommand(QStringLiteral("Data") + Tokens::kOptionDelimiter + QString::number(lastSent_), body);
}

void CloudServiceStandIn::SendRawFrame(const QString& frame) {
  SendRawBytes(LanMessageFrame::ToWireBytes(frame));
}

void CloudServiceStandIn::SendRawFrameToNewest(const QString& frame) {
  if (newest_) newest_->write(LanMessageFrame::ToWireBytes(frame));
}

void CloudServiceStandIn::SendRawBytes(const QByteArray& bytes) {
  if (socket_) socket_->write(bytes);
}

void CloudServiceStandIn::CloseNodeSocket() {
  // Drops the link at once. The connection id, the counters and held_ stay, so the node can
  // resume.
  if (socket_) socket_->abort();
}

void CloudServiceStandIn::OnNewConnection() {
  // One signal may stand for several waiting connections, so the queue is emptied.
  while (QTcpSocket* socket = server_.nextPendingConnection()) {
    buffers_[socket] = std::make_unique<Utf16FrameBuffer>();
    newest_ = socket;
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
      buffers_.erase(socket);
      // Deleted later, as the socket is still emitting the signal handled here.
      socket->deleteLater();
    });
  }
}

void CloudServiceStandIn::OnReadyRead(QTcpSocket* socket) {
  const auto buffer = buffers_.find(socket);
  if (buffer == buffers_.end()) return;
  buffer->second->Append(socket->readAll());
  for (const QString& frame : buffer->second->TakeFrames()) HandleFrame(socket, frame);
}

void CloudServiceStandIn::HandleFrame(QTcpSocket* socket, const QString& frame) {
  // Recorded before any check, so frames that get no answer are listed too.
  framesFromNode_ << frame;
  const qsizetype headerEnd = frame.indexOf(Tokens::kDurableHeaderDelimiter);
  const QStringList header = frame.left(headerEnd).split(Tokens::kOptionDelimiter);
  const QString payload = frame.mid(headerEnd + Tokens::kDurableHeaderDelimiter.size());
  const QString& command = header[0];
  const qint64 number = header.value(1).toLongLong();

  if (command == QStringLiteral("Cloud::RequestDurableConnection")) {
    if (!answering_) return;
    socket_ = socket;
    const QString id = header.value(1);
    // An empty id must not match the connectionId_ that Disconnect has cleared; without the first
    // test it would pass for a resumption.
    if (id.isEmpty() || id != connectionId_) {
      connectionId_ = QStringLiteral("D%1").arg(++grants_);
      lastSent_ = received_ = 0;
      held_.clear();
    } else {
      ++resumptions_;
    }
    SendCommand(QStringLiteral("StartDurableConnection") + Tokens::kOptionDelimiter +
                connectionId_ + Tokens::kOptionDelimiter + QString::number(lastSent_));
    // The node holds messages this side has not received: ask for the first
    // (or for one past its last, when asking for the unheld).
    const qint64 nodeLast = header.value(2).toLongLong();
    // With nodeLast 5 and received_ 3 this asks for 4, or for 6 when asking for the unheld.
    if (askingForUnheld_ || nodeLast > received_)
      SendCommand(QStringLiteral("RequestData") + Tokens::kOptionDelimiter +
                  QString::number(askingForUnheld_ ? nodeLast + 1 : received_ + 1));
  } else if (socket != socket_) {
    return;
  } else if (command == QStringLiteral("Data")) {
    // With received_ at 3, message 4 is delivered, while 5 is left unacknowledged and 4 is asked
    // for. A repeated 3 is not delivered twice but is acknowledged again below.
    if (number == received_ + 1) {
      delivered_ << payload;
      received_ = number;
    } else if (number > received_ + 1) {
      SendCommand(QStringLiteral("RequestData") + Tokens::kOptionDelimiter +
                  QString::number(received_ + 1));
      return;
    }
    if (acknowledging_)
      SendCommand(QStringLiteral("Accepted") + Tokens::kOptionDelimiter + header.value(1));
  } else if (command == QStringLiteral("Accepted")) {
    // One acknowledgement covers all lower numbers: Accepted 4 drops 1 to 4 and keeps 5.
    held_.erase(held_.begin(), held_.upperBound(number));
  } else if (command == QStringLiteral("RequestData")) {
    SendHeldFrom(number);
  } else if (command == QStringLiteral("RequestStatus")) {
    SendCommand(QStringLiteral("Accepted") + Tokens::kOptionDelimiter + QString::number(received_));
  } else if (command == QStringLiteral("Disconnect")) {
    connectionId_.clear();
    socket->disconnectFromHost();
  }
}

void CloudServiceStandIn::SendCommand(const QString& header, const QString& payload) {
  SendRawFrame(header + Tokens::kDurableHeaderDelimiter + payload + Tokens::kCommandEnd);
}

void CloudServiceStandIn::SendHeldFrom(qint64 number) {
  // Sends again under the original numbers, beginning with the first one held that is not below
  // the number asked for; if there is none, nothing is sent.
  for (auto held = held_.lowerBound(number); held != held_.end(); ++held)
    SendCommand(QStringLiteral("Data") + Tokens::kOptionDelimiter + QString::number(held.key()),
                held.value());
}

}  // namespace OrvikClient2::NetworkTest
