#include "client/network/frmWinsock.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>

#include "client/network/LanCommandHandler.h"
#include "client/network/LanMessageFrame.h"
#include "client/network/clsFolderData.h"
#include "common/CbasGeneralText.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionDebugLog.h"
#include "platform/Clock.h"
#include "platform/Prompt.h"

namespace OrvikClient2 {

namespace {

namespace Tokens = Common::DelimiterTokens;

const QString kDurableRequestPrefix = QStringLiteral("Cloud::RequestDurableConnection");
const QString kDurableRefusal = QStringLiteral("DurableConnectionNotSupported");
const QString kKeepConnect = QStringLiteral("KeepConnect");
const QString kSubscriptOutOfRange = QStringLiteral("Subscript out of range");
const QString kFrameTokenInField =
    QStringLiteral("A message field holds a delimiter token; the message was not sent.");

double Now() {
  return Platform::Clock::Current().Now();
}

}  // namespace

frmWinsock::frmWinsock(QObject* parent) : QObject(parent), mListener(new QTcpServer(this)) {
  connect(mListener, &QTcpServer::newConnection, this, &frmWinsock::OnNewConnection);
  mLink.setUseDurableMode(true);
  connect(&mLink, &ctlDurableSocket::Connected, this, &frmWinsock::OnLinkConnected);
  connect(&mLink, &ctlDurableSocket::ConnectFailed, this, &frmWinsock::OnLinkConnectFailed);
  connect(&mLink, &ctlDurableSocket::Disconnected, this, &frmWinsock::OnLinkDisconnected);
  connect(&mLink, &ctlDurableSocket::DataBodyArrived, this, &frmWinsock::OnLinkBodyArrived);
  connect(&mLink, &ctlDurableSocket::SendProgress, this, &frmWinsock::DataSendingToRemote);
  connect(&mLink, &ctlDurableSocket::SendComplete, this, &frmWinsock::DataSendingToRemote);
}

frmWinsock::~frmWinsock() {
  mLink.disconnect(this);
  for (qint16 index = static_cast<qint16>(mSlotCount); index >= 1; --index) {
    QTcpSocket* socket = mSlots[index].socket;
    if (socket && socket->state() != QAbstractSocket::UnconnectedState) CloseSocket(index);
  }
}

// ---- Properties ----

QString frmWinsock::ThisComputerName() const {
  return Common::CbasGeneral::LowerCaseAscii(mComputerName.isEmpty() ? mLink.LocalHostName()
                                                                     : mComputerName);
}

void frmWinsock::setIsAllowListen(bool allowListen) {
  mIsAllowListen = allowListen;
  if (mFolderData) mFolderData->setIsKeepSyncData(allowListen);
}

QString frmWinsock::ThisNodeAddress() const {
  return mIsRootNode ? ThisComputerName() : mNodeAddress;
}

QString frmWinsock::ConnectFolderName() const {
  if (!mIsRootNode) return mConnectFolderName;
  return u'[' + ThisComputerName() + QStringLiteral("] ") +
         (mFolderData ? mFolderData->DataFolderName() : QString());
}

QString frmWinsock::TopNodeName() const {
  if (mIsRootNode) return ThisComputerName();
  const qsizetype end = mConnectFolderName.indexOf(u']');
  return end < 1 ? QString() : mConnectFolderName.mid(1, end - 1);
}

QString frmWinsock::ThisComputerIP() const {
  return mLink.LocalIP();
}

bool frmWinsock::IsClientConnected(qint16 socketIndex) {
  return CheckIndex(socketIndex, QStringLiteral("IsClientConnected")) &&
         mSlots[socketIndex].connected;
}

bool frmWinsock::IsClientSlept(qint16 socketIndex) {
  return CheckIndex(socketIndex, QStringLiteral("IsClientSlept")) && mSlots[socketIndex].slept;
}

QString frmWinsock::ClientIP(qint16 socketIndex) const {
  if (socketIndex < 0 || socketIndex > kMaxClients) return QString();
  const QTcpSocket* socket = mSlots[socketIndex].socket;
  if (!socket || socket->state() != QAbstractSocket::ConnectedState) return QString();
  return socket->peerAddress().toString();
}

double frmWinsock::ClientLastAccessTime(qint16 socketIndex) {
  if (!CheckIndex(socketIndex, QStringLiteral("ClientLastAccessTime"))) return 0.0;
  const ClientSlot& slot = mSlots[socketIndex];
  return slot.connected ? slot.lastAccessTime : 0.0;
}

QString frmWinsock::ClientComputerName(qint16 socketIndex) {
  return CheckIndex(socketIndex, QStringLiteral("ClientComputerName"))
             ? mSlots[socketIndex].computerName
             : QString();
}

QString frmWinsock::ClientDescription(qint16 socketIndex) {
  return CheckIndex(socketIndex, QStringLiteral("ClientDescription"))
             ? mSlots[socketIndex].description
             : QString();
}

QString frmWinsock::RemoteIP() const {
  return mLink.IsConnected() ? mLink.RemoteHostIP() : QString();
}

void frmWinsock::setReceiveLimitBytes(qint64 limitBytes) {
  mReceiveLimitBytes = limitBytes;
  mLink.setReceiveLimitBytes(limitBytes);
  for (ClientSlot& slot : mSlots)
    if (slot.buffer) slot.buffer->setLimitBytes(limitBytes);
}

// ---- Failure reports ----

bool frmWinsock::CheckIndex(qint16 socketIndex, const QString& routine) {
  if (socketIndex >= 0 && socketIndex <= kMaxClients) return true;
  ReportError(routine, kSubscriptOutOfRange);
  return false;
}

void frmWinsock::ReportError(const QString& routine, const QString& description) {
  mDebugMode = true;
  const QString text = QStringLiteral("[Error] ") + routine + u' ' + description;
  Common::basCommonFunction::WriteDebugLog(text);
  Platform::Prompt::Message message;
  message.text = text;
  message.buttons = Platform::Prompt::Buttons::Ok;
  Platform::Prompt::Current().ShowMessage(message);
}

void frmWinsock::WriteTrace(const QString& text) const {
  if (mDebugMode) Common::basCommonFunction::WriteDebugLog(text);
}

// ---- Listening and client slots ----

void frmWinsock::StartListen(qint32 port) {
  if (mIsListen) {
    emit ListenFailed(QString());
    return;
  }
  if (mIsRootNode) mNodeAddress = ThisComputerName();
  if (mNodeAddress.isEmpty()) {
    emit ListenFailed(QString());
    return;
  }
  if (!mListener->isListening() &&
      !mListener->listen(QHostAddress::Any, static_cast<quint16>(port))) {
    emit ListenFailed(mListener->errorString());
    return;
  }
  mIsListen = true;
  emit ListenStarted();
}

void frmWinsock::StopListen() {
  mListener->close();
  mIsListen = false;
  emit ListenStopped();
}

void frmWinsock::StartSleep() {}

quint16 frmWinsock::ListeningPort() const {
  return mListener->serverPort();
}

void frmWinsock::OnNewConnection() {
  while (QTcpSocket* socket = mListener->nextPendingConnection()) {
    try {
      AcceptClient(socket);
    } catch (const std::exception& error) {
      ReportError(QStringLiteral("sckServer_ConnectionRequest"), QString::fromUtf8(error.what()));
    }
  }
}

void frmWinsock::AcceptClient(QTcpSocket* socket) {
  // A sleeping listener accepts nobody; neither does a full slot table.
  qint16 index = 0;
  for (qint16 candidate = 1; candidate <= mSlotCount && index == 0; ++candidate)
    if (!mSlots[candidate].connected) index = candidate;
  if (index == 0 && mSlotCount < kMaxClients) index = static_cast<qint16>(mSlotCount + 1);
  if (!mIsListen || index == 0) {
    socket->abort();
    socket->deleteLater();
    return;
  }
  mSlotCount = std::max<int>(mSlotCount, index);
  ClientSlot& slot = mSlots[index];
  if (slot.socket) DiscardSocket(slot.socket);
  slot.lastAccessTime = Now();
  slot.connected = true;
  slot.authorized = slot.initialized = slot.setConnect = slot.slept = false;
  slot.buffer.emplace(mReceiveLimitBytes);
  slot.socket = socket;
  socket->setParent(this);
  socket->setReadBufferSize(Utf16FrameBuffer::kSocketReadBufferBytes);
  connect(socket, &QTcpSocket::readyRead, this, [this, index] { OnClientReadyRead(index); });
  connect(socket, &QTcpSocket::errorOccurred, this, [this, index] { OnClientError(index); });
  connect(socket, &QTcpSocket::disconnected, this, [this, index] { CloseSocket(index); });
  connect(socket, &QTcpSocket::bytesWritten, this, [this, index] { OnClientBytesWritten(index); });
  emit SocketOpened(index, socket->peerAddress().toString());
}

void frmWinsock::DiscardSocket(QTcpSocket* socket) {
  socket->disconnect(this);
  if (socket->state() == QAbstractSocket::UnconnectedState) {
    socket->deleteLater();
    return;
  }
  // Bytes already written still go out before the connection closes.
  connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  socket->disconnectFromHost();
}

void frmWinsock::CloseSocket(qint16 socketIndex) {
  if (!CheckIndex(socketIndex, QStringLiteral("CloseSocket"))) return;
  ClientSlot& slot = mSlots[socketIndex];
  if (slot.socket) {
    if (socketIndex == mSlotCount) {
      DiscardSocket(slot.socket);
      slot.socket = nullptr;
      --mSlotCount;
    } else if (slot.socket->state() != QAbstractSocket::UnconnectedState) {
      slot.socket->disconnect(this);
      slot.socket->disconnectFromHost();
    }
  }
  slot.buffer.reset();
  if (!slot.connected) return;
  if (slot.initialized) {
    slot.initialized = slot.setConnect = false;
    slot.computerName.clear();
    slot.description.clear();
    emit ClientDisconnected(socketIndex);
  }
  slot.authorized = slot.connected = slot.slept = false;
  emit SocketClosed(socketIndex);
}

void frmWinsock::OnClientReadyRead(qint16 socketIndex) {
  ClientSlot& slot = mSlots[socketIndex];
  QTcpSocket* socket = slot.socket;
  if (!socket || !slot.buffer) return;
  slot.lastAccessTime = Now();
  qint64 added = 0;
  if (!slot.buffer->ReadFrom(*socket, added)) {
    // A peer that sends on without ever ending a message is cut off before it
    // can take more memory.
    socket->disconnect(this);
    socket->abort();
    emit SocketErrorToClient(socketIndex, slot.computerName, Utf16FrameBuffer::LimitExceededText());
    CloseSocket(socketIndex);
    return;
  }
  emit DataArrivingFromClient(socketIndex, added, slot.buffer ? slot.buffer->ByteCount() : 0);
  if (!slot.buffer) return;
  const QStringList frames = slot.buffer->TakeFrames();
  if (frames.isEmpty()) return;
  emit DataArrivedFromClient(socketIndex);
  for (const QString& frame : frames) {
    // A handler may have closed the slot; its later messages are not its own.
    if (slot.socket != socket || !slot.connected) return;
    DispatchClientFrame(socketIndex, frame);
  }
}

void frmWinsock::DispatchClientFrame(qint16 socketIndex, const QString& frame) {
  const std::optional<LanMessageFrame::Message> message = LanMessageFrame::Parse(frame);
  if (!message) return;
  if (message->command.startsWith(kDurableRequestPrefix)) {
    RefuseDurableConnection(socketIndex);
    return;
  }
  if (!mHandler) return;
  try {
    mHandler->CommandArrivalFromClient(socketIndex, message->command, message->option,
                                       message->data);
  } catch (const std::exception& error) {
    ReportError(QStringLiteral("CommandArrivalFromClient"), QString::fromUtf8(error.what()));
  }
}

void frmWinsock::RefuseDurableConnection(qint16 socketIndex) {
  // The refusal carries the durable header delimiter in its command on
  // purpose, so it bypasses the field check of SendCommandToClient.
  QTcpSocket* socket = mSlots[socketIndex].socket;
  if (!socket || socket->state() != QAbstractSocket::ConnectedState) return;
  socket->write(LanMessageFrame::ToWireBytes(
      LanMessageFrame::Build(kDurableRefusal + Tokens::kDurableHeaderDelimiter, {}, {})));
}

void frmWinsock::OnClientError(qint16 socketIndex) {
  ClientSlot& slot = mSlots[socketIndex];
  QTcpSocket* socket = slot.socket;
  if (!socket) return;
  // The far side closing is no error; the disconnected notice closes the slot.
  if (socket->error() == QAbstractSocket::RemoteHostClosedError) return;
  emit SocketErrorToClient(socketIndex, slot.computerName, socket->errorString());
  if (slot.socket == socket && socket->state() != QAbstractSocket::ClosingState)
    CloseSocket(socketIndex);
}

void frmWinsock::OnClientBytesWritten(qint16 socketIndex) {
  ClientSlot& slot = mSlots[socketIndex];
  if (!slot.setConnect) slot.lastAccessTime = Now();
  emit DataSendingToClient(socketIndex);
}

// ---- Sending ----

bool frmWinsock::SendCommandToClient(qint16 socketIndex, const QString& command,
                                     const QString& option, const QString& data) {
  const QString index = QString::number(socketIndex);
  WriteTrace(QStringLiteral("frmWinsock.SendCommandToClient 開始 Socket Index = ") + index);
  bool sent = false;
  if (!LanMessageFrame::CanCarry(command, option, data)) {
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] SendCommandToClient ") +
                                             kFrameTokenInField);
  } else if (socketIndex >= 1 && socketIndex <= kMaxClients) {
    ClientSlot& slot = mSlots[socketIndex];
    QTcpSocket* socket = slot.socket;
    if (socket && socket->state() == QAbstractSocket::ConnectedState) {
      emit DataSendingToClient(socketIndex);
      sent = socket->write(
                 LanMessageFrame::ToWireBytes(LanMessageFrame::Build(command, option, data))) >= 0;
      // While a client loads its initial data, what it is sent keeps it alive.
      if (sent && !slot.setConnect) slot.lastAccessTime = Now();
    }
  }
  WriteTrace(QStringLiteral("frmWinsock.SendCommandToClient 終了 Socket Index = ") + index);
  return sent;
}

bool frmWinsock::SendCommandToRemote(const QString& command, const QString& option,
                                     const QString& data) {
  const bool trace = command != kKeepConnect;
  if (trace) WriteTrace(QStringLiteral("frmWinsock.SendCommandToRemote 開始 Command = ") + command);
  bool sent = false;
  if (!LanMessageFrame::CanCarry(command, option, data)) {
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] SendCommandToRemote ") +
                                             kFrameTokenInField);
  } else if (mLink.IsConnected()) {
    emit DataSendingToRemote();
    sent = mLink.SendData(LanMessageFrame::Build(command, option, data));
  }
  if (trace) WriteTrace(QStringLiteral("frmWinsock.SendCommandToRemote 終了"));
  return sent;
}

// ---- The link to the parent ----

void frmWinsock::Connect(const QString& remoteHost, qint32 remotePort, const QString& password,
                         const QString& cloudUserId) {
  mFailedRemoteHost.clear();
  mRemoteHost = remoteHost;
  mRemotePort = remotePort;
  mConnectPassword = password;
  mCloudUserId = cloudUserId;
  mIsSameListener = false;
  mClientCommandList = QStringList();
  mIsProcessingClientBuffer = false;
  emit Connecting();
  if (mLink.IsConnected()) {
    mRemoteHost.clear();
    mRemotePort = 0;
    emit ConnectFailed(QString());
    return;
  }
  mLink.setUseDurableMode(true);
  mLink.Connect(remoteHost, remotePort);
}

void frmWinsock::ConnectForCloudMove(const QString& serverHost, const QString& cloudUserId,
                                     const QString& moveRequest) {
  mCloudMoveRequest = moveRequest;
  Connect(serverHost, kDefaultPort, QString(), cloudUserId);
}

void frmWinsock::CloseLink() {
  mRemoteHost.clear();
  mRemotePort = 0;
  mClientCommandList.reset();
  const int reportsBefore = mLinkEndReports;
  mLink.Disconnect();
  if (mLinkEndReports == reportsBefore) ReportLinkEnd(QString());
}

void frmWinsock::OnLinkConnected() {
  if (!mHandler) return;
  try {
    mHandler->LinkOpened();
  } catch (const std::exception& error) {
    ReportError(QStringLiteral("sckClient_Connect"), QString::fromUtf8(error.what()));
  }
}

void frmWinsock::NoteFailedRemoteHost() {
  mFailedRemoteHost = mRemoteHost + u':' + QString::number(mRemotePort);
}

void frmWinsock::OnLinkConnectFailed(const QString& description) {
  ++mLinkEndReports;
  NoteFailedRemoteHost();
  mRemoteHost.clear();
  mRemotePort = 0;
  emit ConnectFailed(description);
}

void frmWinsock::OnLinkDisconnected(const QString& description) {
  ++mLinkEndReports;
  if (!description.isEmpty()) {
    if (mIsLinkConnected)
      emit SocketErrorToRemote(mRemoteHost, description);
    else
      NoteFailedRemoteHost();
  }
  mRemoteHost.clear();
  mRemotePort = 0;
  mClientCommandList.reset();
  ReportLinkEnd(description);
}

void frmWinsock::ReportLinkEnd(const QString& description) {
  if (mIsLinkConnected) {
    mIsLinkConnected = mIsLinkSleep = false;
    emit Disconnected();
  } else if (mIsLinkSleep) {
    mIsLinkSleep = false;
    emit SleepDisconnected();
  } else {
    emit ConnectFailed(description);
  }
}

void frmWinsock::OnLinkBodyArrived(const QString& body) {
  if (!mClientCommandList) {
    Common::basCommonFunction::WriteDebugLog(
        QStringLiteral("frmWinsock.sckClient_DataArrival mClientCommandList is nothing."));
    return;
  }
  mClientCommandList->append(body);
  emit DataArrivedFromRemote();
  if (!mIsProcessingClientBuffer)
    ProcessClientSocketBuffer();
  else
    WriteTrace(
        QStringLiteral("frmWinsock.sckClient_DataArrival Wait for previous data processing."));
}

void frmWinsock::ProcessClientSocketBuffer() {
  // Messages that arrive while one is handled only join the list; this loop
  // picks them up in order, and a second loop never starts.
  const QPointer<frmWinsock> self(this);
  mIsProcessingClientBuffer = true;
  WriteTrace(QStringLiteral("frmWinsock.ProcessClientSocketBuffer start."));
  while (self && mClientCommandList && !mClientCommandList->isEmpty()) {
    const std::optional<LanMessageFrame::Message> message =
        LanMessageFrame::Parse(mClientCommandList->takeFirst());
    if (!message || !mHandler) continue;
    try {
      mHandler->CommandArrivalFromRemote(message->command, message->option, message->data);
    } catch (const std::exception& error) {
      ReportError(QStringLiteral("ProcessClientSocketBuffer"), QString::fromUtf8(error.what()));
    }
  }
  if (!self) return;
  WriteTrace(QStringLiteral("frmWinsock.ProcessClientSocketBuffer finished."));
  mIsProcessingClientBuffer = false;
}

// ---- Synchronised data and requests ----

void frmWinsock::AddSyncData(const QString&, const QString&, bool) {}

void frmWinsock::RenewSyncData(const QString&, const QString&, bool) {}

void frmWinsock::SendRequest(qint32, const QString&, const QString&, const QString&,
                             const QString&) {}

void frmWinsock::SendAnswer(qint32, const QString&, const QString&) {}

qint32 frmWinsock::NodeDirection(const QString&) {
  return -9;
}

}  // namespace OrvikClient2
