#pragma once

#include <QCoreApplication>
#include <QHostAddress>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <memory>

#include "client/network/LanMessageFrame.h"
#include "client/network/LanRequestFields.h"
#include "client/network/Utf16FrameBuffer.h"
#include "common/DelimiterTokens.h"
#include "platform/SoundPlayer.h"
#include "support/EventLoopWait.h"

namespace OrvikEventManager2::CloudTest {

namespace Frame = OrvikClient2::LanMessageFrame;
namespace Fields = OrvikClient2::LanRequestFields;

// Lets the event loop run for a while, for what must not happen.
inline void Settle(int milliseconds) {
  TestSupport::RunEventsFor(milliseconds, 10);
}

// Counts the program's beeps while it lives.
class RecordedBeeps : public Platform::SoundPlayer {
 public:
  RecordedBeeps() { SetCurrent(this); }
  ~RecordedBeeps() override { SetCurrent(nullptr); }
  void Beep(int) override { ++count; }
  void PlayFile(const QString&) override {}
  int count = 0;
};

// The cloud server's control port on loopback, plain (not durable): it
// answers the link's greeting, records every request with its option, answers
// a request from its table when the table names it (an answer is "name:value"
// as the cloud words it), and sends notices and late answers when told.
class FakeCloudControl {
 public:
  FakeCloudControl() {
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket_ = socket;
        ++connections;
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { OnReadyRead(socket); });
      }
    });
    server_.listen(QHostAddress::LocalHost, 0);
  }

  quint16 Port() const { return server_.serverPort(); }
  bool HasRequest(const QString& target) const {
    return std::any_of(requests.begin(), requests.end(),
                       [&](const QStringList& request) { return request[0] == target; });
  }
  bool WaitForRequest(const QString& target) {
    return TestSupport::WaitFor([&] { return HasRequest(target); });
  }
  QString OptionOf(const QString& target) const {
    for (const QStringList& request : requests)
      if (request[0] == target) return request[1];
    return QStringLiteral("<none>");
  }
  // An answer the cloud gives later; the uploader goes by its name.
  void Answer(const QString& text) {
    Send(Frame::Build(QStringLiteral("AnswerData"), QStringLiteral("0"),
                      Fields::Build(Fields::Answer{1, text})));
  }
  void Notice(const QString& target, const QString& option = QString()) {
    Send(Frame::Build(
        QStringLiteral("RequestData"), QStringLiteral("0"),
        Fields::Build(Fields::Request{++noticeId_, target, option, QStringLiteral("-1")})));
  }
  void CloseConnection() {
    if (socket_) socket_->disconnectFromHost();
  }
  bool IsConnected() const {
    return socket_ && socket_->state() == QAbstractSocket::ConnectedState;
  }

  QList<QStringList> requests;  // target and option of each request, in order
  QMap<QString, QString> answers;
  int connections = 0;

 private:
  void Send(const QString& frame) {
    if (socket_) socket_->write(Frame::ToWireBytes(frame));
  }
  void OnReadyRead(QTcpSocket* socket) {
    buffer_.Append(socket->readAll());
    for (const QString& body : buffer_.TakeFrames()) {
      const std::optional<Frame::Message> message = Frame::Parse(body);
      if (!message) continue;
      if (message->command == QStringLiteral("RequestRemoteInfo")) {
        Send(Frame::Build(QStringLiteral("AnswerRemoteInfo"), QStringLiteral("ComputerName"),
                          QStringLiteral("cloudsrv")));
      } else if (message->command == QStringLiteral("RequestData")) {
        const std::optional<Fields::Request> request = Fields::ParseRequest(message->data);
        if (!request) continue;
        requests.append({request->targetValue, request->optionValue});
        if (answers.contains(request->targetValue))
          Send(Frame::Build(
              QStringLiteral("AnswerData"), QStringLiteral("0"),
              Fields::Build(Fields::Answer{request->requestId, answers[request->targetValue]})));
      }
    }
  }

  QTcpServer server_;
  QPointer<QTcpSocket> socket_;
  OrvikClient2::Utf16FrameBuffer buffer_;
  qint32 noticeId_ = 0;
};

// The cloud's relay on loopback. It refuses the durable mode, so the relay
// link stays plain, keeps the relay's own opening messages ("Cloud::...")
// and joins the rest to a second port, where the cloud's node connects as a
// client of the relayed root.
class FakeCloudRelay {
 public:
  FakeCloudRelay() {
    QObject::connect(&relayServer_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = relayServer_.nextPendingConnection()) {
        relay_ = socket;
        ++relayConnections;
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { FromRelay(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, [this] { ++relayEnds; });
      }
    });
    QObject::connect(&nodeServer_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = nodeServer_.nextPendingConnection()) {
        node_ = socket;
        nodeBuffer_.Clear();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { FromNode(socket); });
        for (const QString& frame : std::exchange(pending_, {})) ToNode(frame);
      }
    });
    relayServer_.listen(QHostAddress::LocalHost, 0);
    nodeServer_.listen(QHostAddress::LocalHost, 0);
  }

  quint16 RelayPort() const { return relayServer_.serverPort(); }
  quint16 NodePort() const { return nodeServer_.serverPort(); }

  QStringList openingFrames;
  int relayConnections = 0;
  int relayEnds = 0;

 private:
  static QByteArray Wire(const QString& frame) {
    return Frame::ToWireBytes(frame + Common::DelimiterTokens::kCommandEnd);
  }
  void FromRelay(QTcpSocket* socket) {
    relayBuffer_.Append(socket->readAll());
    for (const QString& frame : relayBuffer_.TakeFrames()) {
      if (frame.startsWith(QStringLiteral("Cloud::RequestDurableConnection"))) {
        socket->write(Wire(QStringLiteral("DurableConnectionNotSupported/ov2dcd//ov2od//ov2od/")));
      } else if (frame.startsWith(QStringLiteral("Cloud::"))) {
        openingFrames << frame;
      } else if (node_) {
        ToNode(frame);
      } else {
        pending_ << frame;
      }
    }
  }
  void ToNode(const QString& frame) {
    if (node_) node_->write(Wire(frame));
  }
  void FromNode(QTcpSocket* socket) {
    nodeBuffer_.Append(socket->readAll());
    for (const QString& frame : nodeBuffer_.TakeFrames())
      if (relay_) relay_->write(Wire(frame));
  }

  QTcpServer relayServer_;
  QTcpServer nodeServer_;
  QPointer<QTcpSocket> relay_;
  QPointer<QTcpSocket> node_;
  OrvikClient2::Utf16FrameBuffer relayBuffer_{64 * 1024 * 1024};
  OrvikClient2::Utf16FrameBuffer nodeBuffer_{64 * 1024 * 1024};
  QStringList pending_;
};

}  // namespace OrvikEventManager2::CloudTest
