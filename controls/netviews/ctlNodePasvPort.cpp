#include "controls/netviews/ctlNodePasvPort.h"

#include <QLocale>
#include <QTcpSocket>

#include "client/network/LanMessageFrame.h"
#include "common/CbasWinAPI.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionSettings.h"

namespace OrvikClientCtrl2 {

namespace {

namespace Tokens = Common::DelimiterTokens;
namespace Frame = OrvikClient2::LanMessageFrame;
using OrvikClient2::OrvikNetworkStatus;

void LogError(const QString& text) {
  Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] ctlNodePasvPort ") + text);
}

}  // namespace

ctlNodePasvPort::ctlNodePasvPort(QObject* parent) : QObject(parent) {
  using OrvikClient2::ctlDurableSocket;
  connect(&toNode_, &ctlDurableSocket::Connected, this, &ctlNodePasvPort::OnRelayConnected);
  connect(&toNode_, &ctlDurableSocket::ConnectFailed, this, &ctlNodePasvPort::OnRelayConnectFailed);
  connect(&toNode_, &ctlDurableSocket::Disconnected, this, &ctlNodePasvPort::OnRelayDisconnected);
  connect(&toNode_, &ctlDurableSocket::DataBodyArrived, this, &ctlNodePasvPort::OnRelayBody);
  connect(&toNode_, &ctlDurableSocket::ReConnecting, this, &ctlNodePasvPort::ReConnecting);
  connect(&toNode_, &ctlDurableSocket::ReConnected, this, &ctlNodePasvPort::ReConnected);
}

ctlNodePasvPort::~ctlNodePasvPort() {
  toNode_.disconnect(this);
  if (toServer_) {
    toServer_->disconnect(this);
    toServer_->abort();
    delete toServer_;
  }
}

void ctlNodePasvPort::ConnectCloud(const QString& cloudServer, const QString& userId,
                                   const QString& password, qint32 localhostPort,
                                   const QString& localhostPassword) {
  status_ = OrvikNetworkStatus::onsConnecting;
  emit Connecting();
  remoteAddress_ = cloudServer;
  userId_ = userId;
  cloudPassword_ = password;
  nodePassword_.clear();
  localPort_ = localhostPort;
  localPassword_ = localhostPassword;
  Start();
}

void ctlNodePasvPort::Connect(const QString& nodeAddress, const QString& nodePassword,
                              qint32 localhostPort, const QString& localhostPassword) {
  status_ = OrvikNetworkStatus::onsConnecting;
  emit Connecting();
  remoteAddress_ = nodeAddress;
  nodePassword_ = nodePassword;
  userId_.clear();
  cloudPassword_.clear();
  localPort_ = localhostPort;
  localPassword_ = localhostPassword;
  Start();
}

void ctlNodePasvPort::Start() {
  if (toServer_) {
    // A bridge is still running or closing: it is left alone.
    status_ = OrvikNetworkStatus::onsDisconnect;
    emit ConnectFailed(QString());
    return;
  }
  auto* socket = new QTcpSocket(this);
  toServer_ = socket;
  connect(socket, &QTcpSocket::connected, this, &ctlNodePasvPort::OnLocalConnected);
  connect(socket, &QTcpSocket::readyRead, this, &ctlNodePasvPort::OnLocalReadyRead);
  connect(socket, &QTcpSocket::disconnected, this, &ctlNodePasvPort::OnLocalClosed);
  connect(socket, &QTcpSocket::errorOccurred, this, &ctlNodePasvPort::OnLocalError);
  socket->connectToHost(QStringLiteral("localhost"), static_cast<quint16>(localPort_));
}

void ctlNodePasvPort::OnLocalConnected() {
  if (toNode_.IsConnected()) {
    CloseLocal();
    status_ = OrvikNetworkStatus::onsDisconnect;
    emit ConnectFailed(QString());
    return;
  }
  closing_ = false;
  localBuffer_.Clear();
  toNode_.setUseDurableMode(true);
  toNode_.Connect(remoteAddress_, relayPort_);
}

void ctlNodePasvPort::OnRelayConnected() {
  status_ = OrvikNetworkStatus::onsConnect;
  emit Connected();
  SendOpening();
}

void ctlNodePasvPort::SendOpening() {
  if (userId_.isEmpty()) {
    SendToRelay(nodePassword_ + Tokens::kOptionDelimiter + localPassword_ + Tokens::kCommandEnd);
    return;
  }
  const QString cloud = QStringLiteral("Cloud::");
  SendToRelay(Frame::Build(cloud + QStringLiteral("SetUserId"), QString(), userId_));
  SendToRelay(
      Frame::Build(cloud + QStringLiteral("SetRemoteNodePassword"), QString(), localPassword_));
  const QString parameter = cloud + QStringLiteral("CloudParameter");
  SendToRelay(Frame::Build(parameter, QStringLiteral("Password"), cloudPassword_));
  SendToRelay(Frame::Build(parameter, QStringLiteral("TimeZone"),
                           QLocale().toString(Common::CbasWinAPI::GetTimeZoneHours())));
  SendToRelay(Frame::Build(parameter, QStringLiteral("Language"),
                           Common::basCommonFunction::GetLanguage()));
  SendToRelay(cloud + QStringLiteral("RequestClientInfo") + Tokens::kCommandEnd);
}

void ctlNodePasvPort::SendToRelay(const QString& message) {
  if (toNode_.IsConnected()) toNode_.SendData(message);
}

void ctlNodePasvPort::OnRelayBody(const QString& body) {
  if (toServer_ && toServer_->state() == QAbstractSocket::ConnectedState)
    toServer_->write(Frame::ToWireBytes(body + Tokens::kCommandEnd));
}

void ctlNodePasvPort::OnLocalReadyRead() {
  if (!toServer_) return;
  qint64 added = 0;
  if (!localBuffer_.ReadFrom(*toServer_, added)) {
    LogError(QStringLiteral("local node: ") + OrvikClient2::Utf16FrameBuffer::LimitExceededText());
    OnLocalClosed();
    return;
  }
  for (const QString& message : localBuffer_.TakeFrames())
    SendToRelay(message + Tokens::kCommandEnd);
}

void ctlNodePasvPort::OnRelayConnectFailed(const QString& description) {
  closing_ = true;
  CloseLocal();
  status_ = OrvikNetworkStatus::onsDisconnect;
  emit ConnectFailed(description);
}

void ctlNodePasvPort::OnRelayDisconnected(const QString& description) {
  closing_ = true;
  CloseLocal();
  const bool wasConnected = status_ == OrvikNetworkStatus::onsConnect;
  status_ = OrvikNetworkStatus::onsDisconnect;
  // A relay past the receive limit is cut off for good; the host hears only of the end.
  if (description == OrvikClient2::Utf16FrameBuffer::LimitExceededText())
    LogError(QStringLiteral("relay: ") + description);
  if (wasConnected)
    emit Disconnected();
  else
    emit ConnectFailed(description);
}

void ctlNodePasvPort::OnLocalClosed() {
  if (!closing_) {
    closing_ = true;
    toNode_.Disconnect();
  }
  CloseLocal();
}

void ctlNodePasvPort::OnLocalError() {
  if (!toServer_) return;
  // The listener closing its end is the close, reported by itself.
  if (toServer_->error() == QAbstractSocket::RemoteHostClosedError) return;
  const QString description = toServer_->errorString();
  const bool wasUp = status_ == OrvikNetworkStatus::onsConnect;
  OnLocalClosed();
  // A bridge that was up has reported its end already.
  if (!wasUp) Fail(description);
}

void ctlNodePasvPort::Fail(const QString& description) {
  status_ = OrvikNetworkStatus::onsDisconnect;
  emit ConnectFailed(description);
}

void ctlNodePasvPort::Disconnect() {
  closing_ = true;
  toNode_.Disconnect();
  CloseLocal();
}

void ctlNodePasvPort::CloseLocal() {
  QTcpSocket* socket = toServer_;
  if (!socket) return;
  toServer_ = nullptr;
  socket->disconnect(this);
  socket->disconnectFromHost();
  socket->deleteLater();
}

}  // namespace OrvikClientCtrl2
