/*
 * Keeps one TCP link to a remote host and, when the server agrees, a numbered session above it
 * that outlives a single socket. In durable mode a fresh connection first asks for a session; a
 * refusal or silence leaves a plain link. Within a session, outgoing messages are numbered and
 * held until accepted, and incoming numbers reveal gaps and repeats. When a socket is lost, the
 * link redials after a delay and resumes under the same id, and each side can ask for what it
 * missed. CloseSocketByError and ReConnect decide between resuming and ending.
 */
#include "client/network/ctlDurableSocket.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <algorithm>
#include <utility>

#include "client/network/HostExpression.h"
#include "client/network/LanMessageFrame.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Clock.h"
#include "platform/ComputerName.h"
#include "platform/NumberText.h"
#include "platform/UnreadSocketBytes.h"

namespace OrvikClient2 {

namespace {

namespace Tokens = Common::DelimiterTokens;

// Command words of the session protocol. The first header field is compared with them exactly,
// letter case included, so both ends have to spell them alike.
const QString kRequestDurableConnection = QStringLiteral("Cloud::RequestDurableConnection");
const QString kStartDurableConnection = QStringLiteral("StartDurableConnection");
const QString kDurableConnectionNotSupported = QStringLiteral("DurableConnectionNotSupported");
const QString kData = QStringLiteral("Data");
const QString kAccepted = QStringLiteral("Accepted");
const QString kRequestStatus = QStringLiteral("RequestStatus");
const QString kDurableRequestData = QStringLiteral("RequestData");
const QString kDisconnect = QStringLiteral("Disconnect");
const QString kReConnect = QStringLiteral("ReConnect");

// Reason texts handed out with ConnectFailed, ConnectionInterrupted and Disconnected.
const QString kConnectionIsUsed = QStringLiteral("Connection is used.");
const QString kDisconnectedByManual = QStringLiteral("Disconnected by manual.");
const QString kClosedByRemote = QStringLiteral("Closed by remote");
const QString kDisconnectionRequested = QStringLiteral("Disconnection requested by remote.");
const QString kReConnectRequested = QStringLiteral("Re-connect requested by remote.");
const QString kDataWasLost = QStringLiteral("Data was lost.");
const QString kProtocolCheckTimeout = QStringLiteral("Protocol check timeout.");
const QString kReplaceConnection = QStringLiteral("Replace connection.");
const QString kReConnectionTimedOut = QStringLiteral("Re-connection timed out.");
const QString kRequestedDataNotHeld = QStringLiteral("Requested data is no longer held.");
const QString kAcceptedDataNotSent = QStringLiteral("Accepted data was never sent.");
const QString kStartedWithoutId = QStringLiteral("Durable connection started without an id.");
const QString kDurableModeWithdrawn = QStringLiteral("Durable connection no longer supported.");

// The first two limit the wait for an answer to the session request, the third is the interval of
// OnReplaceCheck, and the last is the silence after which that check gives the socket up.
constexpr qint64 kFirstProtocolCheckMs = 5000;
constexpr qint64 kResumeProtocolCheckMs = 10000;
constexpr qint64 kReplaceCheckMs = 5000;
constexpr qint64 kSilenceLimitMs = 20000;

qint64 ReConnectDelayMs(int attempt) {
  if (attempt <= 5) return 100;
  if (attempt <= 10) return 1000;
  return 5000;
}

// The leading decimal number of a header field; 0 without one.
qint64 NumberOf(const QString& field) {
  // The clamp keeps the conversion from double inside qint64's range, beyond which it would be
  // undefined. Up to 1e15 a double also holds whole numbers exactly, and adding 1 to the result
  // cannot overflow.
  return static_cast<qint64>(std::clamp(Platform::NumberText::LeadingNumber(field), -1e15, 1e15));
}

QString Header(const QString& command, const QString& argument) {
  return command + Tokens::kOptionDelimiter + argument;
}

qint64 TickNow() {
  return Platform::Clock::Current().TickCount();
}

}  // namespace

ctlDurableSocket::ctlDurableSocket(QObject* parent) : QObject(parent) {
  mProtocolCheck.setSingleShot(true);
  mReConnectTimer.setSingleShot(true);
  mReplaceTimer.setInterval(kReplaceCheckMs);
  connect(&mProtocolCheck, &Platform::Timer::timeout, this, &ctlDurableSocket::OnProtocolCheck);
  connect(&mReConnectTimer, &Platform::Timer::timeout, this, &ctlDurableSocket::OnReConnectTimer);
  connect(&mReplaceTimer, &Platform::Timer::timeout, this, &ctlDurableSocket::OnReplaceCheck);
}

ctlDurableSocket::~ctlDurableSocket() {
  if (QTcpSocket* socket = mSocket) {
    // Cut off first, so that abort does not call handlers of an object being destroyed. The socket
    // is deleted here because QObject would delete its children only after this class's members
    // are gone.
    socket->disconnect(this);
    socket->abort();
    delete socket;
  }
}

QString ctlDurableSocket::LocalHostName() const {
  return Platform::ComputerName();
}

QString ctlDurableSocket::LocalIP() const {
  return mSocket ? mSocket->localAddress().toString() : QString();
}

QString ctlDurableSocket::RemoteHostIP() const {
  return mSocket ? mSocket->peerAddress().toString() : QString();
}

void ctlDurableSocket::Connect(const QString& aRemoteHostName, qint32 aPortNum) {
  emit Connecting();
  // A socket still in use belongs to a live link whose state must stay intact.
  if (mSocket) {
    emit ConnectFailed(kConnectionIsUsed);
    return;
  }
  // A number beyond a port's sixteen bits would dial another port.
  if (!HostExpression::IsPort(aPortNum)) {
    emit ConnectFailed(Common::basCommonFunction::FormatResourceText(
        QStringLiteral("RES_NETWORK_HOST_PORT_REFUSED"),
        HostExpression::WithPort(aRemoteHostName, aPortNum)));
    return;
  }
  mRemoteHostName = aRemoteHostName;
  mPortNum = aPortNum;
  OpenSocket();
}

void ctlDurableSocket::Disconnect() {
  // The request is written out before the socket closes, as closing waits for
  // pending bytes.
  if (!mDurableConnectionId.isEmpty()) SendDurableCommand(kDisconnect);
  CloseClientSocket();
  // The state is cleared before the signal goes out, so a handler of Disconnected or ConnectFailed
  // can call Connect again at once.
  ClearDurableState();
  if (mIsConnected) {
    mIsConnected = false;
    emit Disconnected(QString());
  } else {
    emit ConnectFailed(kDisconnectedByManual);
  }
}

// On a plain link the text goes out exactly as given. In a session it gets the next number and is
// held until accepted, so it can be sent while the socket is down. False means that the text
// contains a delimiter and nothing was queued.
bool ctlDurableSocket::SendData(const QString& aData) {
  if (mDurableConnectionId.isEmpty()) {
    SendRawText(aData);
    return true;
  }
  QString body = aData;
  // SendDurableCommand adds the end token itself, so one already at the end is taken off. A token
  // left inside the body would cut the message short at the receiver, hence the check that
  // follows, made before a number is used up.
  if (body.endsWith(Tokens::kCommandEnd)) body.chop(Tokens::kCommandEnd.size());
  if (LanMessageFrame::FormsToken(body, {Tokens::kCommandEnd, Tokens::kDurableHeaderDelimiter}))
    return false;
  const qint64 number = ++mLastNumber;
  mSendList.insert(number, body);
  // Sent at once only if every earlier number has gone out. With mSentNumber 3 and this message 6,
  // numbers 4 and 5 come first: the message stays in the list and HandleAccepted sends it in its
  // turn.
  if (mSentNumber + 1 == number) {
    mIsWaitingAccept = true;
    SendDurableCommand(Header(kData, QString::number(number)), body);
    mSentNumber = number;
  } else if (!mIsWaitingAccept) {
    // With messages behind and no acceptance awaited, nothing would set the list moving again. The
    // status request makes the peer answer with Accepted, which does.
    SendDurableCommand(kRequestStatus);
  }
  return true;
}

void ctlDurableSocket::OpenSocket() {
  auto* socket = new QTcpSocket(this);
  socket->setReadBufferSize(Utf16FrameBuffer::kSocketReadBufferBytes);
  connect(socket, &QTcpSocket::connected, this, &ctlDurableSocket::OnSocketConnected);
  connect(socket, &QTcpSocket::readyRead, this, &ctlDurableSocket::OnSocketReadyRead);
  connect(socket, &QTcpSocket::errorOccurred, this, &ctlDurableSocket::OnSocketError);
  // A remote close can raise both errorOccurred and disconnected. The first to arrive detaches the
  // socket in CloseClientSocket, so the loss is handled once.
  connect(socket, &QTcpSocket::disconnected, this, [this] { CloseSocketByError(kClosedByRemote); });
  connect(socket, &QTcpSocket::bytesWritten, this, &ctlDurableSocket::OnBytesWritten);
  mSocket = socket;
  // Connect has let only port numbers through, so the cast keeps the value; 70000 would turn into
  // 4464.
  socket->connectToHost(mRemoteHostName, static_cast<quint16>(mPortNum));
}

void ctlDurableSocket::OnSocketConnected() {
  // Small messages leave at once rather than wait for the acknowledgement of
  // the previous segment.
  if (mSocket) mSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  mReceived.Clear();
  // An empty list, as opposed to none, marks the socket as open for frames. CloseClientSocket
  // resets it, which also ends a command loop that is still running.
  mCommandList = QStringList();
  mIsProcessing = false;
  mIsWaitingAccept = false;
  mLastArrivalTick = TickNow();
  mUnansweredSinceTick.reset();
  if (mUseDurableMode) {
    // A resume names the held id and the last number given out here, so the server can tell what
    // it missed. A new session sends an empty id and 0.
    const bool resuming = !mDurableConnectionId.isEmpty() && !mNeedsNewSession;
    SendDurableCommand(kRequestDurableConnection + Tokens::kOptionDelimiter +
                       (resuming ? mDurableConnectionId : QString()) + Tokens::kOptionDelimiter +
                       QString::number(resuming ? mLastNumber : 0));
    mProtocolCheck.start(resuming ? kResumeProtocolCheckMs : kFirstProtocolCheckMs);
  } else if (!mIsConnected) {
    mIsConnected = true;
    emit Connected();
  }
}

void ctlDurableSocket::OnSocketReadyRead() {
  mLastArrivalTick = TickNow();
  mUnansweredSinceTick.reset();
  qint64 added = 0;
  if (!mSocket || !mReceived.ReadFrom(*mSocket, added)) {
    // A failed read on a live socket ends the link without a redial.
    if (mSocket) EndLinkForGood(Utf16FrameBuffer::LimitExceededText());
    return;
  }
  emit DataArriving(added, mReceived.ByteCount());
  QStringList frames = mReceived.TakeFrames();
  if (frames.isEmpty()) return;
  if (!mCommandList) {
    Common::basCommonFunction::WriteDebugLog(
        QStringLiteral("ctlDurableSocket.sckClient_DataArrival mCommandList is nothing."));
    return;
  }
  // Moved, so that the list holds the only copy of a load and its handler
  // takes the text over without copying it.
  mCommandList->append(std::move(frames));
  emit DataArrived();
  // When a handler further up the stack is still at work, the frames only wait in the list, which
  // keeps them in order of arrival.
  if (!mIsProcessing) ProcessClientCommandList();
}

void ctlDurableSocket::OnSocketError() {
  if (!mSocket) return;
  if (mSocket->error() == QAbstractSocket::RemoteHostClosedError)
    CloseSocketByError(kClosedByRemote);
  else
    CloseSocketByError(mSocket->errorString());
}

void ctlDurableSocket::OnBytesWritten(qint64 bytes) {
  // Marks the first write since the last arrival. Later writes leave the mark alone and an arrival
  // clears it, so it tells how long the peer has owed an answer.
  if (!mUnansweredSinceTick) mUnansweredSinceTick = TickNow();
  const qint64 remaining = mSocket ? mSocket->bytesToWrite() : 0;
  emit SendProgress(bytes, remaining);
  if (remaining == 0) emit SendComplete();
}

void ctlDurableSocket::OnProtocolCheck() {
  if (!mDurableConnectionId.isEmpty()) {
    // With an id held, silence must not turn the session into a plain link, as the numbered
    // messages would be left behind. The socket is given up and dialled again instead.
    CloseSocketByError(kProtocolCheckTimeout);
  } else if (!mIsConnected) {
    // A server that keeps silent about the request is taken as a plain link.
    mIsConnected = true;
    emit Connected();
  }
}

void ctlDurableSocket::OnReConnectTimer() {
  if (mSocket) {
    emit ConnectionInterrupted(kConnectionIsUsed);
    // Closes the socket found in the way and counts as a further attempt.
    ReConnect(kConnectionIsUsed);
    return;
  }
  OpenSocket();
}

qint64 ctlDurableSocket::SilentMs() const {
  return TickNow() - mLastArrivalTick;
}

bool ctlDurableSocket::IsPeerSilent(qint64 limitMs) const {
  // Silence alone is not enough, as an idle peer has nothing to answer. For a limit of 20000 ms,
  // nothing may have arrived for more than 20 s, a write must have gone unanswered for at least 10
  // s, and no received bytes may still be waiting to be read.
  return mSocket && mSocket->state() == QAbstractSocket::ConnectedState && SilentMs() > limitMs &&
         mUnansweredSinceTick && TickNow() - *mUnansweredSinceTick >= limitMs / 2 &&
         Platform::UnreadSocketBytes(*mSocket) == 0;
}

void ctlDurableSocket::OnReplaceCheck() {
  // The timer starts with the session and stops with the socket, so plain links are not checked.
  // Here any silence over the limit counts, whether or not something was sent.
  if (mIsConnected && TickNow() - mLastArrivalTick > kSilenceLimitMs) {
    emit ConnectionInterrupted(kReplaceConnection);
    ReConnect(kReplaceConnection);
    return;
  }
  // A connection that has held this long has stopped failing.
  if (TickNow() - mSessionStartTick >= kSilenceLimitMs) mReConnectingCounter = 0;
}

// Forgets the session, the held messages and the address, and stops a pending redial. mIsConnected
// is left to the caller, which still needs it to choose between Disconnected and ConnectFailed.
void ctlDurableSocket::ClearDurableState() {
  mRemoteHostName.clear();
  mPortNum = 0;
  mDurableConnectionId.clear();
  mSendList.clear();
  mLastNumber = 0;
  mAcceptedNumber = 0;
  mSentNumber = 0;
  mReceivedNumber = 0;
  mNeedsNewSession = false;
  mReConnectTimer.stop();
  // The next link starts with all its attempts.
  mReConnectingCounter = 0;
}

// Commands without a payload still carry the header delimiter, by which the receiver tells them
// from plain text.
void ctlDurableSocket::SendDurableCommand(const QString& header, const QString& payload) {
  SendRawText(header + Tokens::kDurableHeaderDelimiter + payload + Tokens::kCommandEnd);
}

// Without a connected socket the text is dropped. Session messages survive this because SendData
// holds them in mSendList first.
void ctlDurableSocket::SendRawText(const QString& text) {
  if (mSocket && mSocket->state() == QAbstractSocket::ConnectedState)
    mSocket->write(LanMessageFrame::ToWireBytes(text));
}

void ctlDurableSocket::CloseClientSocket(bool abortTransfer) {
  if (QTcpSocket* socket = mSocket) {
    // Forgotten and detached before it closes, so that signals raised by closing do not come back
    // as a new error. The session state is left alone, which is what makes a resume possible.
    mSocket = nullptr;
    socket->disconnect(this);
    if (abortTransfer)
      socket->abort();
    else
      socket->disconnectFromHost();
    // A socket already unconnected will not raise disconnected any more, so it is scheduled for
    // deletion directly; otherwise it lives on until its pending bytes are out.
    if (socket->state() == QAbstractSocket::UnconnectedState)
      socket->deleteLater();
    else
      connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }
  mReceived.Clear();
  mCommandList.reset();
  mIsWaitingAccept = false;
  mProtocolCheck.stop();
  mReplaceTimer.stop();
}

void ctlDurableSocket::CloseSocketByError(const QString& reason) {
  CloseClientSocket();
  // A running session is resumed, a running plain link ends with Disconnected, and a link that
  // never came up reports ConnectFailed without a redial.
  if (mIsConnected && !mDurableConnectionId.isEmpty()) {
    emit ConnectionInterrupted(reason);
    ReConnect(reason);
  } else if (mIsConnected) {
    ClearDurableState();
    mIsConnected = false;
    emit Disconnected(reason);
  } else {
    emit ConnectFailed(reason);
  }
}

void ctlDurableSocket::EndLinkForGood(const QString& reason) {
  // Reconnecting would only have the same oversized message sent again.
  CloseClientSocket(true);
  ClearDurableState();
  if (mIsConnected) {
    mIsConnected = false;
    emit Disconnected(reason);
  } else {
    emit ConnectFailed(reason);
  }
}

void ctlDurableSocket::ProcessClientCommandList() {
  // Handlers may send, disconnect or even delete this link; a later arrival
  // only joins the list that the running loop works off.
  const QPointer<ctlDurableSocket> self(this);
  mIsProcessing = true;
  while (self && mCommandList && !mCommandList->isEmpty()) {
    const QString piece = mCommandList->takeFirst();
    try {
      // An exception costs only the piece at hand; it is logged and the loop goes on with the next
      // one.
      ProcessClientCommand(piece);
    } catch (const std::exception& error) {
      Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] ProcessClientCommandList ") +
                                               QString::fromUtf8(error.what()));
    }
  }
  if (self) mIsProcessing = false;
}

void ctlDurableSocket::ProcessClientCommand(const QString& piece) {
  const qsizetype headerEnd = piece.indexOf(Tokens::kDurableHeaderDelimiter);
  // No header delimiter means plain text, which is passed on whole.
  if (headerEnd < 0) {
    emit DataBodyArrived(piece);
    return;
  }
  const QStringList header = piece.left(headerEnd).split(Tokens::kOptionDelimiter);
  const QString rest = piece.mid(headerEnd + Tokens::kDurableHeaderDelimiter.size());
  // Without a second delimiter indexOf gives -1, and left(-1) returns the whole rest.
  const QString payload = rest.left(rest.indexOf(Tokens::kDurableHeaderDelimiter));
  const QString& command = header[0];
  const QString argument1 = header.value(1);
  const QString argument2 = header.value(2);

  if (command == kStartDurableConnection) {
    mProtocolCheck.stop();
    mReplaceTimer.start();
    mSessionStartTick = TickNow();
    if (mReConnectingCounter > 0) emit ReConnected(mReConnectingCounter);
    // Resumed only under the same id: a server that lost the session starts a
    // new one, whose numbers begin afresh.
    if (mIsConnected && !mNeedsNewSession && argument1 == mDurableConnectionId) {
      // The second argument is the last number the server sent. With 7 there and 4 received here,
      // message 5 is asked for.
      if (NumberOf(argument2) > mReceivedNumber)
        SendDurableCommand(Header(kDurableRequestData, QString::number(mReceivedNumber + 1)));
      return;
    }
    if (argument1.isEmpty()) {
      CloseSocketByError(kStartedWithoutId);
      return;
    }
    const bool restarted = mIsConnected;
    mNeedsNewSession = false;
    mDurableConnectionId = argument1;
    // The old numbers mean nothing in a new session, so messages still held are dropped.
    // SessionRestarted lets the owner react, whereas Connected is raised only for the first
    // session.
    mSendList.clear();
    mLastNumber = mAcceptedNumber = mSentNumber = mReceivedNumber = 0;
    if (restarted) {
      emit SessionRestarted();
      return;
    }
    mIsConnected = true;
    emit Connected();
  } else if (command == kDurableConnectionNotSupported) {
    mProtocolCheck.stop();
    // Asked to resume, the server has no session any more: nothing sent
    // under the old numbers would be taken.
    if (!mDurableConnectionId.isEmpty()) {
      CloseSocketByError(kDurableModeWithdrawn);
      return;
    }
    if (!mIsConnected) {
      mIsConnected = true;
      emit Connected();
    }
  } else if (command == kDisconnect) {
    CloseClientSocket();
    ClearDurableState();
    if (mIsConnected) {
      mIsConnected = false;
      emit Disconnected(kDisconnectionRequested);
    } else {
      emit ConnectFailed(kDisconnectionRequested);
    }
  } else if (command == kReConnect) {
    emit ConnectionInterrupted(kReConnectRequested);
    ReConnect(kReConnectRequested);
  } else if (command == kData) {
    HandleData(NumberOf(argument1), argument1, payload);
  } else if (command == kRequestStatus) {
    SendDurableCommand(Header(kAccepted, QString::number(mReceivedNumber)));
  } else if (command == kAccepted) {
    HandleAccepted(NumberOf(argument1));
  } else if (command == kDurableRequestData) {
    SendHeldMessage(NumberOf(argument1));
  }
}

void ctlDurableSocket::HandleData(qint64 number, const QString& argument, const QString& body) {
  // A gap, such as 7 arriving after 4, is not filled on this socket. The link redials, and the
  // resumed session asks for message 5.
  if (number > mReceivedNumber + 1) {
    emit ConnectionInterrupted(kDataWasLost);
    ReConnect(kDataWasLost);
    return;
  }
  // A number already received is not delivered a second time, but it is accepted again below,
  // since the earlier acceptance may have been lost.
  if (number == mReceivedNumber + 1) {
    const QPointer<ctlDurableSocket> self(this);
    emit DataBodyArrived(body);
    if (!self) return;
    // Advanced only after the handler has returned: if it throws, the message is neither counted
    // nor accepted.
    mReceivedNumber = number;
  }
  SendDurableCommand(Header(kAccepted, argument));
}

void ctlDurableSocket::HandleAccepted(qint64 number) {
  if (number > mLastNumber) {
    // The two sides' numbers no longer agree: taking it would release nothing
    // and hold every later message back for good. A new durable connection
    // lets both sides start their numbers afresh.
    mNeedsNewSession = true;
    CloseSocketByError(kAcceptedDataNotSent);
    return;
  }
  if (number > mAcceptedNumber) {
    // An acceptance covers every number up to its own: 5 releases whatever is still held from 1 to
    // 5.
    mSendList.erase(mSendList.begin(), mSendList.upperBound(number));
    mAcceptedNumber = number;
  }
  // After a resend mSentNumber may lie behind what the peer already has; raising it avoids sending
  // accepted messages again.
  mSentNumber = std::max(mSentNumber, mAcceptedNumber);
  if (mSentNumber >= mLastNumber) {
    mIsWaitingAccept = false;
    return;
  }
  // Catching up goes one message per acceptance. If 3 is accepted while 5 is the last number, 4
  // goes out now and 5 once 4 is accepted.
  SendHeldMessage(mSentNumber + 1);
}

void ctlDurableSocket::SendHeldMessage(qint64 number) {
  const auto held = mSendList.constFind(number);
  if (held == mSendList.constEnd()) {
    // Sending anything else under this number would report a lost message as
    // delivered, and resuming would only bring the same request again: a new
    // durable connection lets both sides start their numbers afresh.
    mNeedsNewSession = true;
    CloseSocketByError(kRequestedDataNotHeld);
    return;
  }
  SendDurableCommand(Header(kData, QString::number(number)), *held);
  mIsWaitingAccept = true;
  // May move backwards: if 1 to 5 were sent and the peer asks for 3, this becomes 3, and the
  // acceptances that follow bring out 4 and 5 again.
  mSentNumber = number;
}

void ctlDurableSocket::ReConnect(const QString& reason) {
  // A plain link has no session to resume: it ends.
  if (mDurableConnectionId.isEmpty()) {
    // This does not come back here, because CloseSocketByError calls ReConnect only while an id is
    // held.
    CloseSocketByError(reason);
    return;
  }
  if (mSocket) CloseClientSocket();
  // The counter is not reset by a successful resume but only once a session has held for the
  // silence limit, so a link that keeps dropping soon after each resume also runs out of attempts.
  if (mReConnectingCounter >= kMaxReConnectAttempts) {
    ClearDurableState();
    if (mIsConnected) {
      mIsConnected = false;
      emit Disconnected(kReConnectionTimedOut);
    } else {
      emit ConnectFailed(kReConnectionTimedOut);
    }
    return;
  }
  ++mReConnectingCounter;
  emit ReConnecting(mReConnectingCounter);
  // The host may have ended the link from its handler.
  if (mDurableConnectionId.isEmpty()) return;
  mReConnectTimer.start(ReConnectDelayMs(mReConnectingCounter));
}

}  // namespace OrvikClient2
