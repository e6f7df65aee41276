/*
 * Runs both sides of the node link, the listener with its client slots and the single outgoing
 * link, on one set of commands and one request and answer path. Client bytes pass from the slot's
 * frame buffer through the guard, which can hold them back, to HandleClientMessage; link bodies go
 * straight to OnLinkBody. Both sides meet in AnswerRequest, where index 0 means the link. Signals
 * are the sole way to the host, which may close clients or stop listening from inside them, so
 * slot and server are looked at again after such calls. The host must call SetClientTrusted before
 * a client's messages count as activity.
 */
#include "controls/netviews/ctlSimpleNetwork.h"

#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>

#include "client/network/ComputerAddress.h"
#include "client/network/LanMessageFrame.h"
#include "client/network/LanRequestFields.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Clock.h"
#include "platform/ComputerName.h"

namespace OrvikClientCtrl2 {

namespace {

namespace Frame = OrvikClient2::LanMessageFrame;
namespace Fields = OrvikClient2::LanRequestFields;
using OrvikClient2::Utf16FrameBuffer;

// These words travel on the wire and are compared letter by letter on arrival. A changed spelling
// is met by a node with the old one as an unknown command, which is dropped without an answer.
const QString kComputerName = QStringLiteral("ComputerName");
const QString kSetClientInfo = QStringLiteral("SetClientInfo");
const QString kRequestRemoteInfo = QStringLiteral("RequestRemoteInfo");
const QString kAnswerRemoteInfo = QStringLiteral("AnswerRemoteInfo");
const QString kSetConnect = QStringLiteral("SetConnect");
const QString kKeepConnect = QStringLiteral("KeepConnect");
const QString kRequestData = QStringLiteral("RequestData");
const QString kAnswerData = QStringLiteral("AnswerData");
// The fourth field of a request record; the receiver does not read it.
const QString kUnusedRequestField = QStringLiteral("-1");

// bounded gives 0 to 999999999, so the id runs from 1 to 1000000000. That fits a qint32 and can
// never be -1, the value with which a caller asks for a new id.
qint32 NewRequestId() {
  return static_cast<qint32>(QRandomGenerator::global()->bounded(1000000000)) + 1;
}

// Guards the array access alone and lets slot 0 through, unlike IsClientInUse, which starts at 1
// and also asks whether the slot is taken.
bool IsValidIndex(int socketIndex) {
  return socketIndex >= 0 && socketIndex <= ctlSimpleNetwork::kMaxClients;
}

}  // namespace

// Sets up the timers without starting them: the idle check runs while the node listens, the
// keep-alive from the moment the link's socket connects.
ctlSimpleNetwork::ctlSimpleNetwork(QObject* parent) : QObject(parent) {
  keepAlive_.setInterval(kKeepAliveMs);
  idleCheck_.setInterval(kIdleCheckMs);
  connect(&keepAlive_, &Platform::Timer::timeout, this, &ctlSimpleNetwork::OnKeepAlive);
  connect(&idleCheck_, &Platform::Timer::timeout, this, &ctlSimpleNetwork::OnIdleCheck);
  connect(&guard_, &OrvikClient2::ListenerGuard::HandshakeExpired, this,
          &ctlSimpleNetwork::OnHandshakeExpired);
  connect(&guard_, &OrvikClient2::ListenerGuard::PasswordTurnCame, this,
          &ctlSimpleNetwork::OnPasswordTurn);
  link_.setReceiveLimitBytes(kReceiveLimitBytes);
  connect(&link_, &OrvikClient2::ctlDurableSocket::Connected, this,
          &ctlSimpleNetwork::OnLinkConnected);
  connect(&link_, &OrvikClient2::ctlDurableSocket::DataBodyArrived, this,
          &ctlSimpleNetwork::OnLinkBody);
  connect(&link_, &OrvikClient2::ctlDurableSocket::ConnectFailed, this,
          &ctlSimpleNetwork::OnLinkConnectFailed);
  connect(&link_, &OrvikClient2::ctlDurableSocket::Disconnected, this,
          &ctlSimpleNetwork::OnLinkDisconnected);
  connect(&link_, &OrvikClient2::ctlDurableSocket::SendProgress, this,
          [this] { emit DataSendingToRemote(); });
}

ctlSimpleNetwork::~ctlSimpleNetwork() {
  // The host is going away: no report may reach it any more.
  blockSignals(true);
  // Blocking signals silences this object but does not stop its own slots from running, so the
  // link is cut off separately before it is disconnected.
  link_.disconnect(this);
  if (link_.IsConnected() || isLink_) link_.Disconnect();
  for (ClientSlot& slot : slots_) {
    if (QTcpSocket* socket = slot.socket) {
      socket->disconnect(this);
      socket->abort();
      // Sockets are deleted here because child objects are otherwise destroyed after the members,
      // and a socket's handlers work on slots_ and guard_.
      delete socket;
    }
  }
}

QString ctlSimpleNetwork::ThisComputerName() const {
  return Platform::ComputerName();
}

qint32 ctlSimpleNetwork::ListenPort() const {
  return server_ ? server_->serverPort() : 0;
}

QHostAddress ctlSimpleNetwork::ListenAddress() const {
  return server_ ? server_->serverAddress() : QHostAddress();
}

// The date is the wall clock time of the last counted activity; a slot that is not in use gives an
// invalid QDateTime.
QDateTime ctlSimpleNetwork::ClientLastAccessTime(int socketIndex) const {
  return IsClientInUse(socketIndex) ? slots_[socketIndex].lastAccessTime : QDateTime();
}

QString ctlSimpleNetwork::ClientComputerName(int socketIndex) const {
  return IsValidIndex(socketIndex) ? slots_[socketIndex].computerName : QString();
}

QString ctlSimpleNetwork::ClientComputerIpAddress(int socketIndex) const {
  if (!IsClientInUse(socketIndex) || !slots_[socketIndex].socket) return QString();
  // A v4 peer on a dual-stack listener reads as its plain v4 address.
  return OrvikClient2::ComputerAddress::Key(slots_[socketIndex].socket->peerAddress());
}

// The range is tested before the array is touched, so callers may pass any number. Index 0, the
// link, is never in use in this sense.
bool ctlSimpleNetwork::IsClientInUse(int socketIndex) const {
  return socketIndex >= 1 && socketIndex <= highestSlot_ && slots_[socketIndex].inUse;
}

// ---- Listening ----

void ctlSimpleNetwork::StartListen(qint32 portNum, const QHostAddress& address) {
  // The port is noted before the first way out, so that a refused second start and a failed listen
  // both leave a failure for LastListenFailure.
  listenFailure_.Starting(portNum);
  if (server_) {
    FailListen(Common::basCommonFunction::GetResourceText(QStringLiteral("RES_NETWORK_LISTEN_ALREADY")));
    return;
  }
  auto* server = new QTcpServer(this);
  if (!server->listen(address, static_cast<quint16>(portNum))) {
    // The reason belongs to the server object and has to be copied before that is deleted. server_
    // stays null, so IsListen remains false and a later start can try again.
    const QString reason = server->errorString();
    delete server;
    FailListen(reason);
    return;
  }
  server_ = server;
  connect(server_, &QTcpServer::newConnection, this, &ctlSimpleNetwork::OnNewConnection);
  idleCheck_.start();
  emit ListenStarted();
}

void ctlSimpleNetwork::FailListen(const QString& reason) {
  listenFailure_.Failed(reason);
  emit ListenFailed();
}

void ctlSimpleNetwork::StopListen() {
  // Goes from the top down, since closing the top slot lowers highestSlot_: with 1 to 3 open it
  // closes 3, 2 and 1 and ends at 0.
  for (int index = highestSlot_; index >= 1; --index)
    if (slots_[index].socket) CloseSocket(index);
  if (server_) {
    server_->close();
    // Deleted later because this can be reached from a SocketOpened handler, while the server is
    // still inside its own newConnection signal.
    server_->deleteLater();
    server_ = nullptr;
  }
  idleCheck_.stop();
  emit ListenStopped();
}

void ctlSimpleNetwork::OnNewConnection() {
  // One signal may stand for several waiting peers, so the queue is emptied. server_ is tested on
  // each round because a SocketOpened handler may have stopped listening.
  while (server_ && server_->hasPendingConnections()) {
    QTcpSocket* socket = server_->nextPendingConnection();
    // Finds the lowest free number, reusing gaps before it grows the range: with 1 and 3 taken it
    // gives 2, with 1 to 3 taken it gives 4. 0 means that all 20 are taken.
    const auto freeSlot = [this] {
      int index = 1;
      while (index <= highestSlot_ && slots_[index].inUse) ++index;
      return index <= kMaxClients ? index : 0;
    };
    // The guard decides on the seat and is handed the means to close another client for it. That
    // may lower highestSlot_, which is why the next step raises it again with max instead of
    // assuming it unchanged.
    const int index = guard_.Seat(*socket, freeSlot,
                                  [this](const QTcpSocket& shed) { return CloseSlotOf(shed); });
    if (index == 0) {
      // The peer has its share, or every slot holds a client that proved itself.
      socket->abort();
      socket->deleteLater();
      continue;
    }
    highestSlot_ = std::max(highestSlot_, index);
    ClientSlot& slot = slots_[index];
    if (slot.socket) slot.socket->deleteLater();
    slot.socket = socket;
    slot.inUse = true;
    // Two clocks are kept for one event: the date answers ClientLastAccessTime, the tick is what
    // OnIdleCheck measures with. They are always set together. Setting them here gives a new
    // client its full idle time.
    slot.lastAccessTime = Platform::Clock::Current().CurrentDateTime();
    slot.lastAccessTick = Platform::Clock::Current().TickCount();
    slot.buffer = std::make_unique<Utf16FrameBuffer>(kReceiveLimitBytes);
    slot.computerName.clear();
    // Limits what Qt itself queues for this socket; the frame buffer above has its own limit for
    // what has been read but not yet taken as messages.
    socket->setReadBufferSize(kReceiveLimitBytes);
    // Slot numbers are reused, so the handlers get the socket along with the index. A late signal
    // from an earlier socket then fails the comparison in the handler and leaves the new client
    // alone.
    connect(socket, &QTcpSocket::readyRead, this,
            [this, index, socket] { OnClientReadyRead(index, socket); });
    connect(socket, &QTcpSocket::errorOccurred, this,
            [this, index, socket] { OnClientError(index, socket); });
    connect(socket, &QTcpSocket::bytesWritten, this,
            [this, index] { emit DataSendingToClient(index); });
    emit SocketOpened(index, ClientComputerIpAddress(index));
  }
}

int ctlSimpleNetwork::CloseSlotOf(const QTcpSocket& socket) {
  for (int index = 1; index <= highestSlot_; ++index) {
    if (slots_[index].socket != &socket) continue;
    CloseSocket(index);
    return index;
  }
  return 0;
}

// Takes one client out of its slot; calling it for an index beyond highestSlot_ does nothing. The
// socket, buffer and name are gone before ClientDisconnected, so a handler that needs the name
// must have kept it since ClientConnecting. The slot is marked free between that signal and
// SocketClosed.
void ctlSimpleNetwork::CloseSocket(int socketIndex) {
  if (socketIndex < 1 || socketIndex > highestSlot_) return;
  ClientSlot& slot = slots_[socketIndex];
  if (QTcpSocket* socket = slot.socket) {
    // Comes first, while the socket is still whole, so that the guard keeps no entry for a client
    // that has left.
    guard_.Forget(*socket);
    // Without this, the closing socket's own signals would come back into the handlers here.
    socket->disconnect(this);
    // Answers already written still go out before the socket closes.
    socket->disconnectFromHost();
    // The close is often called from within one of this socket's signals, such as readyRead, so
    // the socket must outlive the present call.
    socket->deleteLater();
    slot.socket = nullptr;
  }
  slot.buffer.reset();
  // highestSlot_ is an upper bound and not a count. If 2 and then 3 of three clients close, it
  // stays at 2 with slot 2 empty, so loops up to it must test each slot.
  if (socketIndex == highestSlot_) --highestSlot_;
  if (!slot.inUse) return;
  slot.computerName.clear();
  emit ClientDisconnected(socketIndex);
  slot.inUse = false;
  emit SocketClosed(socketIndex);
}

void ctlSimpleNetwork::OnClientReadyRead(int socketIndex, QTcpSocket* socket) {
  ClientSlot& slot = slots_[socketIndex];
  if (slot.socket != socket || !slot.buffer) return;
  qint64 added = 0;
  // Reading comes before the test for a held password, so the byte limit also binds a client that
  // keeps sending while it waits. The error is reported before the close, while the index still
  // belongs to this client.
  if (!slot.buffer->ReadFrom(*socket, added)) {
    emit SocketErrorToClient(socketIndex, Utf16FrameBuffer::LimitExceededText());
    CloseSocket(socketIndex);
    return;
  }
  emit DataArrivingFromClient(socketIndex, added, slot.buffer->ByteCount());
  // A client whose password waits for its turn is heard on at that turn.
  if (guard_.IsHeld(*socket)) return;
  const QStringList bodies = slot.buffer->TakeFrames();
  // Without a whole message nothing is handled and the access time stays as it was, so a peer that
  // trickles bytes does not count as active.
  if (bodies.isEmpty()) return;
  // Only whole messages of a trusted client keep the slot open.
  if (guard_.IsHandshakeDone(*socket)) {
    slot.lastAccessTime = Platform::Clock::Current().CurrentDateTime();
    slot.lastAccessTick = Platform::Clock::Current().TickCount();
  }
  emit DataArrivedFromClient(socketIndex);
  HandleClientMessages(socketIndex, bodies);
}

void ctlSimpleNetwork::HandleClientMessages(int socketIndex, const QStringList& bodies) {
  const QTcpSocket* socket = slots_[socketIndex].socket;
  if (!socket) return;
  // Each message has its own try block: an exception is logged and the next message is still
  // handled, and none of them escapes into Qt's event loop. Returning false ends the run.
  guard_.HandFrames(*socket, bodies, [&](const QString& body) {
    // A handler may close this client; what it sent after that is dropped.
    if (slots_[socketIndex].socket != socket) return false;
    try {
      HandleClientMessage(socketIndex, body);
    } catch (const std::exception& error) {
      ReportError(QStringLiteral("HandleClientMessage"), error);
    }
    return true;
  });
}

void ctlSimpleNetwork::OnPasswordTurn(const QTcpSocket* socket) {
  for (int index = 1; index <= highestSlot_; ++index) {
    if (slots_[index].socket != socket) continue;
    // The held messages go first because they arrived first. The second call is made by hand,
    // since bytes already moved into the buffer bring no new readyRead.
    HandleClientMessages(index, guard_.TakeHeldFrames(*socket));
    // What arrived while it waited.
    if (slots_[index].socket == socket) OnClientReadyRead(index, slots_[index].socket);
    return;
  }
}

void ctlSimpleNetwork::OnClientError(int socketIndex, QTcpSocket* socket) {
  if (slots_[socketIndex].socket != socket) return;
  // A peer that hangs up is the normal end of a connection and is not reported as an error, but
  // its slot is closed like the others.
  if (socket->error() != QAbstractSocket::RemoteHostClosedError)
    emit SocketErrorToClient(socketIndex, socket->errorString());
  CloseSocket(socketIndex);
}

void ctlSimpleNetwork::OnIdleCheck() {
  const qint64 now = Platform::Clock::Current().TickCount();
  // The comparison lets exactly 180000 ms pass. As the check runs every 10000 ms, a silent client
  // goes up to about ten seconds after its limit. Closing inside the loop is fine, as slots keep
  // their numbers.
  for (int index = 1; index <= highestSlot_; ++index) {
    // A client whose password waits in line is silent for the listener's sake.
    if (!slots_[index].socket || now - slots_[index].lastAccessTick <= kIdleLimitMs ||
        guard_.IsHeld(*slots_[index].socket))
      continue;
    emit SocketTimeout(index);
    CloseSocket(index);
  }
}

void ctlSimpleNetwork::OnHandshakeExpired(const QTcpSocket* socket) {
  for (int index = 1; index <= highestSlot_; ++index) {
    if (slots_[index].socket != socket) continue;
    emit SocketTimeout(index);
    CloseSocket(index);
    return;
  }
  // No slot holds this socket, so there is nobody to report; the guard's entry is dropped all the
  // same.
  guard_.Forget(*socket);
}

// Until the host calls this, OnClientReadyRead does not renew the client's access time, however
// much it sends.
void ctlSimpleNetwork::SetClientTrusted(int socketIndex) {
  if (!IsClientInUse(socketIndex) || !slots_[socketIndex].socket) return;
  guard_.HandshakeDone(*slots_[socketIndex].socket);
  guard_.PasswordPassed(*slots_[socketIndex].socket);
}

OrvikClient2::ListenerGuard::PasswordFailure ctlSimpleNetwork::ClientPasswordFailed(int socketIndex) {
  return NoteClientPassword(socketIndex, &OrvikClient2::ListenerGuard::PasswordFailed);
}

OrvikClient2::ListenerGuard::PasswordFailure ctlSimpleNetwork::ClientPasswordRefused(
    int socketIndex) {
  return NoteClientPassword(socketIndex, &OrvikClient2::ListenerGuard::PasswordRefused);
}

// Shared by the two password reports, which differ in the guard method passed as `note`. For a
// client that has already gone, the guard is not asked and a fixed result with an empty text comes
// back.
OrvikClient2::ListenerGuard::PasswordFailure ctlSimpleNetwork::NoteClientPassword(
    int socketIndex, PasswordNote note) {
  if (!IsClientInUse(socketIndex) || !slots_[socketIndex].socket) return {true, QString()};
  return (guard_.*note)(*slots_[socketIndex].socket);
}

OrvikClient2::ListenerGuard::PasswordTurn ctlSimpleNetwork::TakeClientPasswordTurn(int socketIndex) {
  // A client that left before its password was looked at is refused, so the host has nothing to
  // compare.
  if (!IsClientInUse(socketIndex) || !slots_[socketIndex].socket)
    return OrvikClient2::ListenerGuard::PasswordTurn::kRefuse;
  return guard_.TakePasswordTurn(*slots_[socketIndex].socket);
}

// The listener's half of the handshake: the client gives its name, asks for this one, then
// confirms with SetConnect. Requests and answers are taken from either side. KeepConnect has no
// branch, since its arrival alone renews a trusted client's access time in OnClientReadyRead; at
// one every 30 seconds, several can be lost within the 180 second limit.
void ctlSimpleNetwork::HandleClientMessage(int socketIndex, const QString& body) {
  const std::optional<Frame::Message> message = Frame::Parse(body);
  if (!message) return;
  const QString& command = message->command;
  if (command == kSetClientInfo && message->option == kComputerName) {
    slots_[socketIndex].computerName = message->data;
    emit ClientConnecting(socketIndex);
  } else if (command == kRequestRemoteInfo && message->option == kComputerName) {
    SendToClient(socketIndex, kAnswerRemoteInfo, kComputerName, ThisComputerName());
  } else if (command == kSetConnect) {
    emit ClientConnected(socketIndex);
  } else if (command == kRequestData) {
    AnswerRequest(message->data, socketIndex);
  } else if (command == kAnswerData) {
    const Fields::Answer answer = Fields::ParseAnswer(message->data);
    emit DataAnswered(answer.requestId, answer.answerValue);
  }
}

// ---- Linking ----

void ctlSimpleNetwork::OpenLink(const QString& remoteHostName, qint32 portNum,
                                bool useDurableConnection) {
  remoteHostName_ = remoteHostName;
  remoteHostPort_ = portNum;
  emit Connecting();
  // An open connection is left running. The attempt ends in ConnectFailed with an empty text, so a
  // host cannot rely on there being a description.
  if (link_.IsConnected()) {
    ResetLinkTarget();
    emit ConnectFailed(QString());
    return;
  }
  link_.setUseDurableMode(useDurableConnection);
  link_.Connect(remoteHostName, portNum);
}

// isLink_ is left alone here because OnLinkDisconnected reads it: cleared too early, the end of a
// working link would be reported as ConnectFailed.
void ctlSimpleNetwork::CloseLink() {
  ResetLinkTarget();
  keepAlive_.stop();
  link_.Disconnect();
}

void ctlSimpleNetwork::ResetLinkTarget() {
  remoteHostName_.clear();
  remoteHostPort_ = 0;
}

// A connected socket is not yet a link. This sends the first two handshake messages; Connected
// follows in OnLinkBody once the other node has answered with its name.
void ctlSimpleNetwork::OnLinkConnected() {
  keepAlive_.start();
  SendToRemote(kSetClientInfo, kComputerName, ThisComputerName());
  SendToRemote(kRequestRemoteInfo, kComputerName, QString());
}

void ctlSimpleNetwork::OnLinkBody(const QString& body) {
  try {
    emit DataArrivedFromRemote();
    const std::optional<Frame::Message> message = Frame::Parse(body);
    if (!message) return;
    if (message->command == kAnswerRemoteInfo && message->option == kComputerName) {
      // From here on RemoteHostName gives the name the other node reported, in place of the one
      // passed to OpenLink.
      remoteHostName_ = message->data;
      SendToRemote(kSetConnect, QString(), QString());
      // Set before Connected is emitted, so that a handler can send requests at once;
      // SendRequestToClient turns them away while this is false. SetConnect is already sent and
      // thus precedes them.
      isLink_ = true;
      emit Connected();
    } else if (message->command == kRequestData) {
      AnswerRequest(message->data, 0);
    } else if (message->command == kAnswerData) {
      const Fields::Answer answer = Fields::ParseAnswer(message->data);
      emit DataAnswered(answer.requestId, answer.answerValue);
    }
  } catch (const std::exception& error) {
    ReportError(QStringLiteral("OnLinkBody"), error);
  }
}

void ctlSimpleNetwork::OnLinkConnectFailed(const QString& description) {
  ResetLinkTarget();
  keepAlive_.stop();
  isLink_ = false;
  emit ConnectFailed(description);
}

// Tells two endings apart by isLink_: a connection lost before the handshake was complete counts
// as a failed connect, a later one as Disconnected, preceded by an error report if there is a
// description.
void ctlSimpleNetwork::OnLinkDisconnected(const QString& description) {
  ResetLinkTarget();
  keepAlive_.stop();
  if (!isLink_) {
    emit ConnectFailed(description);
    return;
  }
  if (!description.isEmpty()) emit SocketErrorToRemote(description);
  isLink_ = false;
  emit Disconnected();
}

void ctlSimpleNetwork::OnKeepAlive() {
  SendToRemote(kKeepConnect, QString(), QString());
}

// ---- Requests ----

qint32 ctlSimpleNetwork::SendRequestToRemote(const QString& targetValue, const QString& optionValue,
                                             qint32 requestId) {
  return SendRequestToClient(targetValue, optionValue, 0, requestId);
}

qint32 ctlSimpleNetwork::SendRequestToClient(const QString& targetValue, const QString& optionValue,
                                             int socketIndex, qint32 requestId) {
  // -1 asks for a fresh id; any other value is used as given and comes back in DataAnswered.
  if (requestId == -1) requestId = NewRequestId();
  const QString record =
      Fields::Build(Fields::Request{requestId, targetValue, optionValue, kUnusedRequestField});
  if (socketIndex == 0 && isLink_) {
    SendToRemote(kRequestData, QStringLiteral("0"), record);
  } else if (socketIndex != 0 && IsClientInUse(socketIndex)) {
    SendToClient(socketIndex, kRequestData, QString::number(socketIndex), record);
  } else {
    // With nobody to ask, the empty answer is emitted before this method returns. A caller that
    // matches answers by id should therefore pass its own id, as it does not know a new one yet.
    emit DataAnswered(requestId, QString());
  }
  return requestId;
}

void ctlSimpleNetwork::AnswerRequest(const QString& data, int fromIndex) {
  const std::optional<Fields::Request> request = Fields::ParseRequest(data);
  if (!request) return;
  QString answer;
  // The answer is read as soon as the signal returns, so the host must fill it in within a direct
  // connection. If nobody does, an empty answer is sent.
  emit DataRequested(request->targetValue, request->optionValue, fromIndex, answer);
  // A password waiting for its turn is answered then, when this request is asked again.
  if (fromIndex != 0 && slots_[fromIndex].socket && guard_.IsHeld(*slots_[fromIndex].socket))
    return;
  const QString record = Fields::Build(Fields::Answer{request->requestId, answer});
  if (fromIndex == 0)
    SendToRemote(kAnswerData, QStringLiteral("0"), record);
  else
    SendToClient(fromIndex, kAnswerData, QString::number(fromIndex), record);
  emit RequestedDataReplied(request->targetValue, request->optionValue, fromIndex, answer);
}

void ctlSimpleNetwork::SendToClient(int socketIndex, const QString& command, const QString& option,
                                    const QString& data) {
  // Nothing is queued for later: a message for a free slot or a socket no longer connected is
  // dropped silently. This also covers a client that the host closed while it was working out the
  // answer.
  if (!IsClientInUse(socketIndex)) return;
  QTcpSocket* socket = slots_[socketIndex].socket;
  if (!socket || socket->state() != QAbstractSocket::ConnectedState) return;
  emit DataSendingToClient(socketIndex);
  socket->write(Frame::ToWireBytes(Frame::Build(command, option, data)));
}

void ctlSimpleNetwork::SendToRemote(const QString& command, const QString& option,
                                    const QString& data) {
  if (!link_.IsConnected()) return;
  emit DataSendingToRemote();
  link_.SendData(Frame::Build(command, option, data));
}

void ctlSimpleNetwork::ReportError(const QString& where, const std::exception& error) const {
  Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] ctlSimpleNetwork.") + where +
                                           QStringLiteral(" ") + QString::fromUtf8(error.what()));
}

}  // namespace OrvikClientCtrl2
