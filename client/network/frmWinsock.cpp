#include "client/network/frmWinsock.h"

#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <optional>

#include "client/network/ClientChangeCheck.h"
#include "client/network/HostExpression.h"
#include "client/network/LanCommandHandler.h"
#include "client/network/LanMessageFrame.h"
#include "client/network/LanRefusalNotice.h"
#include "client/network/LanRequestFields.h"
#include "client/network/clsFileData.h"
#include "client/network/clsFolderData.h"
#include "common/CbasGeneralText.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionResources.h"
#include "platform/Clock.h"
#include "platform/PhysicalMemory.h"
#include "platform/Prompt.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

namespace {

namespace Tokens = Common::DelimiterTokens;

const QString kDurableRequestPrefix = QStringLiteral("Cloud::RequestDurableConnection");
const QString kDurableRefusal = QStringLiteral("DurableConnectionNotSupported");
const QString kKeepConnect = QStringLiteral("KeepConnect");
const QString kAddSyncData = QStringLiteral("AddSyncData");
const QString kRenewSyncData = QStringLiteral("RenewSyncData");
const QString kRequestData = QStringLiteral("RequestData");
const QString kAnswerData = QStringLiteral("AnswerData");
const QString kChanges = QStringLiteral("CHANGES");
const QString kPersonal = QStringLiteral("PERSONAL");
const QString kMultiDay = QStringLiteral("MULTI-DAY");
const QString kSubscriptOutOfRange = QStringLiteral("Subscript out of range");
const QString kFrameTokenInField =
    QStringLiteral("A message field holds a delimiter token; the message was not sent.");

// Timers of the form: the clock event, and the keep-alive and idle checks.
constexpr qint64 kClockIntervalMs = 60000;
constexpr qint64 kSupervisionIntervalMs = 10000;
constexpr qint64 kFileCheckIntervalMs = 500;
constexpr qint64 kKeepConnectAfterMs = 30000;
constexpr qint64 kIdleLimitMs = 180000;
// The parent answers every keep-alive at once: a link this silent is gone,
// even when no close ever came (a switch that went down).
constexpr qint64 kParentSilenceLimitMs = 60000;
const QString kCallBack = QStringLiteral("CallBack");

double Now() {
  return Platform::Clock::Current().Now();
}

qint64 Tick() {
  return Platform::Clock::Current().TickCount();
}

// A failure of a data's file, as the file data raises it.
bool IsFileFailure(const std::exception& error) {
  const auto* runtimeError = dynamic_cast<const Platform::RuntimeError*>(&error);
  return runtimeError && runtimeError->code() == Platform::ErrorCode::FileError;
}

}  // namespace

frmWinsock::frmWinsock(QObject* parent)
    : QObject(parent),
      mClockTimer(this),
      mKeepConnectTimer(this),
      mTimeOutTimer(this),
      mFileCheckTimer(this),
      mGuard(this),
      mListener(new QTcpServer(this)) {
  connect(&mClockTimer, &Platform::Timer::timeout, this, &frmWinsock::Clock);
  connect(&mKeepConnectTimer, &Platform::Timer::timeout, this, &frmWinsock::OnKeepConnectTimer);
  connect(&mTimeOutTimer, &Platform::Timer::timeout, this, &frmWinsock::OnTimeOutTimer);
  connect(&mFileCheckTimer, &Platform::Timer::timeout, this, &frmWinsock::CheckDataFiles);
  mClockTimer.start(kClockIntervalMs);
  mKeepConnectTimer.start(kSupervisionIntervalMs);
  mTimeOutTimer.start(kSupervisionIntervalMs);
  mFileCheckTimer.start(kFileCheckIntervalMs);
  connect(mListener, &QTcpServer::newConnection, this, &frmWinsock::OnNewConnection);
  ListenerGuard::Limits limits = ListenerGuard::Limits::SharedSlots(
      kMaxClients, kDefaultNodesPerComputer, kSlotsForNewComputers);
  limits.admitWaiting = true;  // told "PasswordWait" with the seconds
  mGuard.setLimits(limits);
  connect(&mGuard, &ListenerGuard::HandshakeExpired, this, &frmWinsock::OnHandshakeExpired);
  connect(&mGuard, &ListenerGuard::PasswordTurnCame, this, &frmWinsock::OnPasswordTurn);
  // Counted failures of an address whose connections may all be gone: the listener's own entry.
  connect(&mGuard, &ListenerGuard::HeldFailuresLogged, this,
          [this](const QString& text) { emit SocketErrorToClient(0, QString(), text); });
  mLink.setUseDurableMode(true);
  connect(&mLink, &ctlDurableSocket::Connected, this, &frmWinsock::OnLinkConnected);
  connect(&mLink, &ctlDurableSocket::ConnectFailed, this, &frmWinsock::OnLinkConnectFailed);
  connect(&mLink, &ctlDurableSocket::Disconnected, this, &frmWinsock::OnLinkDisconnected);
  connect(&mLink, &ctlDurableSocket::DataBodyArrived, this, &frmWinsock::OnLinkBodyArrived);
  connect(&mLink, &ctlDurableSocket::SessionRestarted, this, &frmWinsock::OnLinkSessionRestarted);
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

void frmWinsock::setFolderDataObject(clsFolderData* folderData) {
  StoreQueuedAdditions();
  disconnect(mFolderOpened);
  disconnect(mFolderClosing);
  mFolderData = folderData;
  if (!folderData) return;
  // The root learns the keys of its journal when it opens the event folder.
  mFolderOpened = connect(folderData, &clsFolderData::GotInitData, this, [this] {
    mStoredChangeKeys.Rebuild(mFolderData->InitData(kChanges));
    for (const QString& dataName : {kPersonal, kMultiDay})
      mDataBounds.Learn(dataName, mFolderData->InitData(dataName));
    mHeldBackSenders.Clear();
    mStoreNotice.Forget();
    TellFoundAtOpen();
  });
  mFolderClosing = connect(folderData, &clsFolderData::Closing, this, &frmWinsock::SettleFolder);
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

void frmWinsock::ClientSlot::NoteAccess() {
  lastAccessTime = Now();
  lastAccessTick = Tick();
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
    if (slot.buffer && slot.authorized) slot.buffer->setLimitBytes(limitBytes);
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

QString frmWinsock::FailureText(const std::exception& error) {
  if (const auto* runtimeError = dynamic_cast<const Platform::RuntimeError*>(&error))
    return runtimeError->description();
  return QString::fromUtf8(error.what());
}

clsFolderData& frmWinsock::Folder() const {
  if (!mFolderData)
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("The node has no data folder."));
  return *mFolderData;
}

bool frmWinsock::IsSameUserPeer(qint16 socketIndex) const {
  return mSlots[socketIndex].socket && mSlots[socketIndex].sameUser;
}

QString frmWinsock::BranchPrefix(qint16 socketIndex) const {
  return mNodeAddress + u'(' + QString::number(socketIndex) + u')';
}

void frmWinsock::SetAuthorized(qint16 socketIndex, bool authorized) {
  ClientSlot& slot = mSlots[socketIndex];
  slot.authorized = authorized;
  const qint64 limitBytes = authorized ? mReceiveLimitBytes : kHandshakeLimitBytes;
  if (slot.buffer) slot.buffer->setLimitBytes(limitBytes);
  if (!slot.socket) return;
  slot.socket->setReadBufferSize(std::min(limitBytes, Utf16FrameBuffer::kSocketReadBufferBytes));
  if (!authorized) return;
  mGuard.HandshakeDone(*slot.socket);
  mGuard.PasswordPassed(*slot.socket);
}

ListenerGuard::PasswordTurn frmWinsock::TakePasswordTurn(qint16 socketIndex) {
  const QTcpSocket* socket = mSlots[socketIndex].socket;
  return socket ? mGuard.TakePasswordTurn(*socket) : ListenerGuard::PasswordTurn::kRefuse;
}

void frmWinsock::OnPasswordTurn(const QTcpSocket* socket) {
  for (qint16 index = 1; index <= mSlotCount; ++index) {
    if (mSlots[index].socket != socket) continue;
    DispatchClientFrames(index, mGuard.TakeHeldFrames(*socket));
    // What arrived while it waited.
    if (mSlots[index].socket == socket) OnClientReadyRead(index);
    return;
  }
}

ListenerGuard::PasswordFailure frmWinsock::NoteWrongPassword(qint16 socketIndex) {
  return NotePassword(socketIndex, &ListenerGuard::PasswordFailed);
}

ListenerGuard::PasswordFailure frmWinsock::NotePasswordRefused(qint16 socketIndex) {
  return NotePassword(socketIndex, &ListenerGuard::PasswordRefused);
}

int frmWinsock::PasswordsBefore(qint16 socketIndex) const {
  const QTcpSocket* socket = mSlots[socketIndex].socket;
  return socket ? mGuard.PasswordsBefore(*socket) : 0;
}

ListenerGuard::PasswordFailure frmWinsock::NotePassword(
    qint16 socketIndex, ListenerGuard::PasswordFailure (ListenerGuard::*note)(const QTcpSocket&)) {
  const QTcpSocket* socket = mSlots[socketIndex].socket;
  if (!socket) return {true, QString()};
  const ListenerGuard::PasswordFailure failure = (mGuard.*note)(*socket);
  if (!failure.text.isEmpty())
    emit SocketErrorToClient(socketIndex, mSlots[socketIndex].computerName, failure.text);
  return failure;
}

void frmWinsock::setNodesPerComputer(int nodes) {
  mGuard.setOpenPerAddress(std::clamp(nodes, 1, static_cast<int>(kMaxClients)));
}

void frmWinsock::OnHandshakeExpired(const QTcpSocket* socket) {
  for (qint16 index = 1; index <= mSlotCount; ++index) {
    if (mSlots[index].socket != socket) continue;
    emit SocketTimeout(index);
    CloseSocket(index);
    return;
  }
  mGuard.Forget(*socket);
}

// ---- Listening and client slots ----

void frmWinsock::StartListen(qint32 port) {
  using Common::basCommonFunction::GetResourceText;
  if (mIsListen) {
    emit ListenFailed(GetResourceText(QStringLiteral("RES_NETWORK_LISTEN_ALREADY")));
    return;
  }
  // Port 0 takes any free port; a number beyond sixteen bits would listen on another.
  if (port != 0 && !HostExpression::IsPort(port)) {
    emit ListenFailed(Common::basCommonFunction::FormatResourceText(
        QStringLiteral("RES_NETWORK_LISTEN_PORT_REFUSED"), QString::number(port)));
    return;
  }
  if (mIsRootNode) mNodeAddress = ThisComputerName();
  if (mNodeAddress.isEmpty()) {
    emit ListenFailed(GetResourceText(QStringLiteral("RES_NETWORK_LISTEN_NO_ADDRESS")));
    return;
  }
  try {
    if (mIsListenSleep && mListener->serverPort() != port) StopListen();
    if (!mIsSameListener) MakeListenerID();
    if (mIsListenSleep) {
      mIsListenSleep = false;
      mIsListen = true;
      emit ListenStarted();
      WakeLowestSleptSlot();
      return;
    }
  } catch (const std::exception& error) {
    ReportError(QStringLiteral("StartListen"), FailureText(error));
    return;
  }
  if (!mListener->isListening() &&
      !mListener->listen(mListenAddress, static_cast<quint16>(port))) {
    emit ListenFailed(mListener->errorString());
    return;
  }
  mIsListen = true;
  emit ListenStarted();
}

void frmWinsock::MakeListenerID() {
  // Drawn from the process's secure generator: two listeners started in the
  // same second must still differ, or a client would take one for the other
  // and load only the changes of data it never had.
  const int number = static_cast<int>(QRandomGenerator::global()->bounded(10000000));
  mListenerID =
      ThisComputerName() +
      Platform::Clock::Current().CurrentDateTime().time().toString(QStringLiteral("hhmmss")) +
      QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0'));
}

void frmWinsock::StopListen() {
  for (qint16 index = static_cast<qint16>(mSlotCount); index >= 1; --index) {
    const QTcpSocket* socket = mSlots[index].socket;
    if (socket && socket->state() == QAbstractSocket::ConnectedState) CloseSocket(index);
  }
  mListener->close();
  mIsListen = mIsListenSleep = mIsSameListener = false;
  emit ListenStopped();
}

void frmWinsock::StartSleep() {
  if (!mIsListen) return;
  mIsListenSleep = true;
  mIsListen = false;
  for (qint16 index = 1; index <= mSlotCount; ++index) SleepSocket(index);
  emit ListenSlept();
}

void frmWinsock::SleepSocket(qint16 socketIndex) {
  ClientSlot& slot = mSlots[socketIndex];
  if (!slot.initialized) return;
  slot.initialized = slot.setConnect = false;
  SetAuthorized(socketIndex, false);
  slot.computerName.clear();
  slot.description.clear();
  emit ClientDisconnected(socketIndex);
  SendCommandToClient(socketIndex, QStringLiteral("SetSleep"), QString(), QString());
  slot.slept = true;
  emit SocketSlept(socketIndex);
}

void frmWinsock::WakeSocket(qint16 socketIndex) {
  ClientSlot& slot = mSlots[socketIndex];
  if (!slot.slept) return;
  emit SocketOpened(socketIndex, ClientIP(socketIndex));
  slot.slept = false;
  SendCommandToClient(socketIndex, QStringLiteral("SetWake"), QString(), QString());
}

void frmWinsock::WakeLowestSleptSlot() {
  for (qint16 index = 1; index <= mSlotCount; ++index) {
    if (mSlots[index].slept) {
      WakeSocket(index);
      return;
    }
  }
}

void frmWinsock::ClientSetConnect(qint16 socketIndex) {
  mSlots[socketIndex].setConnect = true;
  emit ClientConnected(socketIndex);
  // One client reloads at a time: each one that is done wakes the next.
  if (mIsListenSleep)
    SleepSocket(socketIndex);
  else
    WakeLowestSleptSlot();
}

void frmWinsock::OnKeepConnectTimer() {
  // The parent's silence counts once the link is loaded and awake, and not
  // for a durable session, which watches its own.
  const bool watched = mIsLinkConnected && !mIsLinkSleep && !mLink.HasDurableSession();
  if (watched && mLink.IsPeerSilent(kParentSilenceLimitMs)) {
    mLink.Drop(Common::basCommonFunction::FormatResourceText(
        QStringLiteral("RES_NETWORK_PARENT_SILENT"), QString::number(mLink.SilentMs() / 1000)));
    return;
  }
  // On the monotonic counter: the wall clock may be set meanwhile.
  const qint64 now = Tick();
  if ((mLastKeepConnectTick && now - *mLastKeepConnectTick <= kKeepConnectAfterMs) ||
      !mLink.IsConnected())
    return;
  // A watched link asks for the answer that shows it still carries.
  SendCommandToRemote(kKeepConnect, watched ? kCallBack : QString(), QString());
  mLastKeepConnectTick = now;
}

void frmWinsock::CheckDataFiles() {
  if (!mIsRootNode || !mFolderData || !mFolderData->IsOpen()) return;
  try {
    std::vector<clsFileData*> changed;
    for (clsFileData* entry : mFolderData->FileCollection())
      if (!entry->IsFileAsWritten()) changed.push_back(entry);
    PutBackChangedFiles(changed);
    RefuseTakenBack();
  } catch (const std::exception& error) {
    ReportError(QStringLiteral("timFileCheck_Timer"), FailureText(error));
  }
}

void frmWinsock::PutBackChangedFiles(const std::vector<clsFileData*>& changed) {
  if (changed.empty()) return;
  // Never while a batch waits for its sync: the file it would be cut back
  // from must be the file it was written to, and its lines must be held.
  mGroupCommit.Settle();
  for (clsFileData* entry : changed) {
    const bool wasLost = entry->IsFileLost();
    const clsFileData::FileCheck check = entry->CheckFileInPlace();
    // A file lost is told once, when it was lost.
    if (check != clsFileData::FileCheck::kInPlace && !wasLost)
      TellFileCheck(*entry, check, QString());
  }
  // A file written again has none of its left lines in it.
  RefuseTakenBack();
}

void frmWinsock::OnTimeOutTimer() {
  try {
    for (qint16 index = 1; index <= mSlotCount; ++index) {
      const QTcpSocket* socket = mSlots[index].socket;
      if (!socket || socket->state() == QAbstractSocket::UnconnectedState) continue;
      // On the monotonic counter: the wall clock may be set meanwhile. A
      // client whose password waits in line is silent for the listener's
      // sake, not its own.
      if (Tick() - mSlots[index].lastAccessTick <= kIdleLimitMs || mGuard.IsHeld(*socket)) continue;
      emit SocketTimeout(index);
      CloseSocket(index);
    }
  } catch (const std::exception& error) {
    ReportError(QStringLiteral("timTimeOut_Timer"), FailureText(error));
  }
}

quint16 frmWinsock::ListeningPort() const {
  return mListener->serverPort();
}

void frmWinsock::OnNewConnection() {
  while (QTcpSocket* socket = mListener->nextPendingConnection()) {
    try {
      AcceptClient(socket);
    } catch (const std::exception& error) {
      ReportError(QStringLiteral("sckServer_ConnectionRequest"), FailureText(error));
    }
  }
}

void frmWinsock::AcceptClient(QTcpSocket* socket) {
  // A sleeping listener accepts nobody. A peer is held to its computer's
  // share (a process of this user on this computer to none) before it takes
  // a slot; when none is free it takes that of the oldest unfinished
  // handshake, so that strangers cannot keep a node out.
  const auto freeSlot = [this] {
    for (int candidate = 1; candidate <= mSlotCount; ++candidate)
      if (!mSlots[candidate].connected) return candidate;
    return mSlotCount < kMaxClients ? mSlotCount + 1 : 0;
  };
  // Asked once, of the socket as it is now: the kernel's word on a socket
  // that has since closed is not the peer's.
  const bool sameUser = mIsListen && mLocalPeerUser.IsSameUser(*socket);
  const auto index = static_cast<qint16>(
      mIsListen ? mGuard.Seat(
                      *socket, freeSlot,
                      [this](const QTcpSocket& shed) { return CloseSlotOf(shed); }, sameUser)
                : 0);
  if (index == 0) {
    socket->abort();
    socket->deleteLater();
    return;
  }
  mSlotCount = std::max<int>(mSlotCount, index);
  ClientSlot& slot = mSlots[index];
  if (slot.socket) DiscardSocket(slot.socket);
  slot.NoteAccess();
  slot.connected = true;
  slot.sameUser = sameUser;
  slot.initialized = slot.setConnect = slot.slept = false;
  // A new client has no name until it gives one; the slot's last client is gone.
  slot.computerName.clear();
  slot.description.clear();
  slot.buffer.emplace(kHandshakeLimitBytes);
  slot.load.reset();
  slot.socket = socket;
  socket->setParent(this);
  // A relayed change is a small message that must leave at once: Nagle's
  // wait for the previous segment's acknowledgement would hold it back for
  // as long as the peer delays that acknowledgement.
  socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
  SetAuthorized(index, false);
  connect(socket, &QTcpSocket::readyRead, this, [this, index] { OnClientReadyRead(index); });
  connect(socket, &QTcpSocket::errorOccurred, this, [this, index] { OnClientError(index); });
  connect(socket, &QTcpSocket::disconnected, this, [this, index] { CloseSocket(index); });
  connect(socket, &QTcpSocket::bytesWritten, this, [this, index] { OnClientBytesWritten(index); });
  emit SocketOpened(index, socket->peerAddress().toString());
}

qint16 frmWinsock::CloseSlotOf(const QTcpSocket& socket) {
  for (qint16 index = 1; index <= mSlotCount; ++index) {
    if (mSlots[index].socket != &socket) continue;
    CloseSocket(index);
    return index;
  }
  return 0;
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
    mGuard.Forget(*slot.socket);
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
  slot.load.reset();
  // What the slot's client sent up or was asked is no longer its business.
  mQueuedAdditions.ForgetOrigin(socketIndex);
  mChangeOrigins.RemoveIf(
      [socketIndex](const ChangeOrigin& entry) { return entry.origin == socketIndex; });
  mAwaitedAnswers.RemoveIf(
      [socketIndex](const AwaitedAnswer& entry) { return entry.socketIndex == socketIndex; });
  if (!slot.connected) return;
  // The name goes with the client, whether or not it got as far as loading:
  // every client that was granted an address is told gone.
  slot.computerName.clear();
  slot.description.clear();
  if (slot.initialized || slot.authorized) {
    slot.initialized = slot.setConnect = false;
    emit ClientDisconnected(socketIndex);
  }
  slot.authorized = slot.connected = slot.slept = false;
  emit SocketClosed(socketIndex);
}

void frmWinsock::OnClientReadyRead(qint16 socketIndex) {
  ClientSlot& slot = mSlots[socketIndex];
  QTcpSocket* socket = slot.socket;
  if (!socket || !slot.buffer) return;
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
  // A client whose password waits for its turn is heard on at that turn.
  if (!slot.buffer || mGuard.IsHeld(*socket)) return;
  const QStringList frames = slot.buffer->TakeFrames();
  if (frames.isEmpty()) return;
  // Only whole messages of a client through its handshake keep the slot open.
  if (mGuard.IsHandshakeDone(*socket)) slot.NoteAccess();
  emit DataArrivedFromClient(socketIndex);
  DispatchClientFrames(socketIndex, frames);
}

void frmWinsock::DispatchClientFrames(qint16 socketIndex, const QStringList& frames) {
  const ClientSlot& slot = mSlots[socketIndex];
  const QTcpSocket* socket = slot.socket;
  if (!socket) return;
  mGuard.HandFrames(*socket, frames, [&](const QString& frame) {
    // A handler may have closed the slot; its later messages are not its own.
    if (slot.socket != socket || !slot.connected) return false;
    DispatchClientFrame(socketIndex, frame);
    return true;
  });
}

void frmWinsock::DispatchClientFrame(qint16 socketIndex, const QString& frame) {
  const std::optional<LanMessageFrame::Message> message = LanMessageFrame::Parse(frame);
  if (!message) return;
  // The order point for what must come after the additions before it. A
  // message that leaves the data alone does not wait for their syncs.
  if (message->command != kAddSyncData && !LanListenerCommands::LeavesDataAlone(message->command))
    StoreQueuedAdditions();
  if (message->command.startsWith(kDurableRequestPrefix)) {
    RefuseDurableConnection(socketIndex);
    return;
  }
  if (!mHandler) {
    mListenerCommands.CommandArrivalFromClient(socketIndex, message->command, message->option,
                                               message->data);
    return;
  }
  try {
    mHandler->CommandArrivalFromClient(socketIndex, message->command, message->option,
                                       message->data);
  } catch (const std::exception& error) {
    ReportError(QStringLiteral("CommandArrivalFromClient"), FailureText(error));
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
  if (!slot.setConnect) slot.NoteAccess();
  emit DataSendingToClient(socketIndex);
  if (slot.load) WriteLoadPiece(socketIndex);
}

void frmWinsock::StartLoad(qint16 socketIndex, LanInitialData::Messages messages) {
  ClientSlot& slot = mSlots[socketIndex];
  slot.initialized = true;
  slot.load.emplace(std::move(messages));
  WriteLoadPiece(socketIndex);
}

void frmWinsock::WriteLoadPiece(qint16 socketIndex) {
  // What the socket may hold unsent before the load waits for it to drain:
  // enough to keep the connection busy, little beside a large load.
  constexpr qint64 kWriteAheadBytes = 1024 * 1024;
  ClientSlot& slot = mSlots[socketIndex];
  slot.loadStepQueued = false;
  QTcpSocket* socket = slot.socket;
  if (!slot.load || !socket || socket->state() != QAbstractSocket::ConnectedState) return;
  if (socket->bytesToWrite() > kWriteAheadBytes) return;  // its progress calls again
  QByteArray bytes;
  const LanLoadWriter::Step step = slot.load->Next(bytes);
  if (step == LanLoadWriter::Step::kCannotCarry) {
    // A message that cannot travel would leave its data empty at the client,
    // which would take the rest for the whole; the client is told instead.
    slot.load.reset();
    slot.initialized = false;
    mListenerCommands.RefuseClient(socketIndex, LanClientChecks::kInitDataRefused);
    return;
  }
  if (!bytes.isEmpty()) {
    emit DataSendingToClient(socketIndex);
    socket->write(bytes);
    if (!slot.setConnect) slot.NoteAccess();
  }
  if (step == LanLoadWriter::Step::kDone) {
    const QList<QByteArray> held = slot.load->TakeHeld();
    slot.load.reset();
    for (const QByteArray& frame : held) SendFrameToClient(socketIndex, frame);
    return;
  }
  // The next piece after the events at hand, relays among them.
  if (socket->bytesToWrite() <= kWriteAheadBytes && !slot.loadStepQueued) {
    slot.loadStepQueued = true;
    QMetaObject::invokeMethod(
        this, [this, socketIndex] { WriteLoadPiece(socketIndex); }, Qt::QueuedConnection);
  }
}

// ---- Sending ----

bool frmWinsock::SendCommandToClient(qint16 socketIndex, const QString& command,
                                     const QString& option, const QString& data) {
  if (!LanMessageFrame::CanCarry(command, option, data)) {
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] SendCommandToClient ") +
                                             kFrameTokenInField);
    return false;
  }
  return SendFrameToClient(
      socketIndex, LanMessageFrame::ToWireBytes(LanMessageFrame::Build(command, option, data)));
}

bool frmWinsock::SendFrameToClient(qint16 socketIndex, const QByteArray& wireBytes) {
  if (mDebugMode)
    WriteTrace(QStringLiteral("frmWinsock.SendCommandToClient 開始 Socket Index = ") +
               QString::number(socketIndex));
  bool sent = false;
  if (socketIndex >= 1 && socketIndex <= kMaxClients) {
    ClientSlot& slot = mSlots[socketIndex];
    QTcpSocket* socket = slot.socket;
    if (slot.load && socket && socket->state() == QAbstractSocket::ConnectedState) {
      slot.load->Hold(wireBytes);
      sent = true;
    } else if (socket && socket->state() == QAbstractSocket::ConnectedState) {
      emit DataSendingToClient(socketIndex);
      sent = socket->write(wireBytes) >= 0;
      // While a client loads its initial data, what it is sent keeps it alive.
      if (sent && !slot.setConnect) slot.NoteAccess();
    }
  }
  if (mDebugMode)
    WriteTrace(QStringLiteral("frmWinsock.SendCommandToClient 終了 Socket Index = ") +
               QString::number(socketIndex));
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
  // A name the parent would refuse is refused here, with the same reason.
  const bool acceptable = LanClientChecks::IsAcceptableComputerName(ThisComputerName()) &&
                          LanClientChecks::IsAcceptableDescription(mNodeDescription);
  if (mLink.IsConnected() || !acceptable) {
    Refuse(acceptable ? QString()
                      : Common::basCommonFunction::GetResourceText(
                            QStringLiteral("RES_NETWORK_NODE_NAME_REFUSED")));
    return;
  }
  // A load the last parent announced made room that this link has not asked for.
  mLink.setReceiveLimitBytes(mReceiveLimitBytes);
  mLink.setUseDurableMode(true);
  mLink.Connect(remoteHost, remotePort);
}

void frmWinsock::RefuseConnect(const QString& description) {
  emit Connecting();
  Refuse(description);
}

void frmWinsock::Refuse(const QString& description) {
  mRemoteHost.clear();
  mRemotePort = 0;
  emit ConnectFailed(description);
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

void frmWinsock::CloseLinkFailing(const QString& description) {
  mLinkFailure = description;
  CloseLink();
  mLinkFailure.clear();
}

qint64 frmWinsock::InitDataLimitBytes() const {
  if (mInitDataLimitBytes >= 0) return mInitDataLimitBytes;
  const std::optional<qint64> memory =
      mLoadMemoryBytes >= 0 ? std::optional<qint64>(mLoadMemoryBytes) : Platform::AvailableMemoryBytes();
  // A system that does not tell its memory takes what one frame may hold.
  if (!memory) return Utf16FrameBuffer::kDefaultLimitBytes;
  return static_cast<qint64>(static_cast<double>(*memory) / kLoadHeldTimes);
}

bool frmWinsock::MakeRoomForInitData(qint64 announcedBytes) {
  const qint64 limitBytes = InitDataLimitBytes();
  if (announcedBytes > limitBytes) {
    const auto megabytes = [](qint64 bytes) { return QString::number(bytes / 1048576.0, 'f', 1); };
    CloseLinkFailing(Common::basCommonFunction::FormatResourceText(
        QStringLiteral("RES_NETWORK_INIT_DATA_TOO_LARGE"), megabytes(announcedBytes),
        megabytes(limitBytes)));
    return false;
  }
  // Changes relayed between the size and the load may make it a little
  // larger; the usual limit stays on top for them.
  mLink.setReceiveLimitBytes(
      std::max(mLink.ReceiveLimitBytes(), announcedBytes + mReceiveLimitBytes));
  return true;
}

void frmWinsock::OnLinkConnected() {
  try {
    if (mHandler)
      mHandler->LinkOpened();
    else
      mRemoteCommands.LinkOpened();
  } catch (const std::exception& error) {
    ReportError(QStringLiteral("sckClient_Connect"), FailureText(error));
  }
}

void frmWinsock::NoteFailedRemoteHost() {
  mFailedRemoteHost = HostExpression::WithPort(mRemoteHost, mRemotePort);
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
  // What the parent sent before the link ended is this node's data.
  StoreQueuedAdditions();
  mChangeOrigins.Clear();
  if (mIsLinkConnected) {
    mIsLinkConnected = mIsLinkSleep = false;
    emit Disconnected();
  } else if (mIsLinkSleep) {
    mIsLinkSleep = false;
    emit SleepDisconnected();
  } else {
    emit ConnectFailed(mLinkFailure.isEmpty() ? description : mLinkFailure);
  }
}

void frmWinsock::OnLinkSessionRestarted() {
  StoreQueuedAdditions();
  mChangeOrigins.Clear();
  mClientCommandList = QStringList();
  // A listener id that matches nothing makes the handshake load everything.
  if (mFolderData) mFolderData->setListenerID(QString());
  mIsLinkSleep = false;
  if (mIsLinkConnected) {
    mIsLinkConnected = false;
    emit Disconnected();
  }
  emit Connecting();
  OnLinkConnected();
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
    if (!message) continue;
    if (message->command != kAddSyncData) StoreQueuedAdditions();
    if (!mHandler) {
      mRemoteCommands.CommandArrivalFromRemote(message->command, message->option, message->data);
      continue;
    }
    try {
      mHandler->CommandArrivalFromRemote(message->command, message->option, message->data);
    } catch (const std::exception& error) {
      ReportError(QStringLiteral("ProcessClientSocketBuffer"), FailureText(error));
    }
  }
  if (!self) return;
  WriteTrace(QStringLiteral("frmWinsock.ProcessClientSocketBuffer finished."));
  mIsProcessingClientBuffer = false;
}

// ---- Synchronised data and requests ----

void frmWinsock::AddSyncData(const QString& dataName, const QString& lines, bool fromParent) {
  ChangeSyncData(kAddSyncData, dataName, lines, fromParent);
}

void frmWinsock::RenewSyncData(const QString& dataName, const QString& lines, bool fromParent) {
  ChangeSyncData(kRenewSyncData, dataName, lines, fromParent);
}

void frmWinsock::ChangeSyncData(const QString& command, const QString& dataName,
                                const QString& lines, bool fromParent) {
  bool admitted = false;
  try {
    if (fromParent && command == kAddSyncData) {
      QueueAddition(dataName, lines, kFromParent);
      return;
    }
    if (!mIsRootNode && !fromParent) {
      // Seen here only when the root's relay comes back down.
      SendChangeUp(command, dataName, lines, kThisNode);
      return;
    }
    StoreQueuedAdditions();
    // The root's own change passes the line rule that a client's passes.
    const LanClientChecks::Refusal refusal = fromParent
                                                 ? LanClientChecks::Refusal::kNone
                                                 : LanClientChecks::LineRefusal(dataName, lines);
    if (refusal != LanClientChecks::Refusal::kNone) {
      emit SyncDataRefused(dataName, LanClientChecks::RefusalText(refusal), false);
      return;
    }
    admitted = fromParent || AdmitWithinBounds(command, dataName, lines);
    if (!admitted) {
      emit SyncDataRefused(
          dataName, LanClientChecks::RefusalText(LanClientChecks::Refusal::kOverBound), false);
      return;
    }
    StoreAndRelay(command, dataName, lines);
  } catch (const std::exception& error) {
    if (admitted && !fromParent) ForgetAdmitted(command, dataName, lines);
    ReportStoreFailure(command, dataName, error);
    // The root's own change goes back to the data that made it, as a
    // client's change goes back to its client.
    if (mIsRootNode && !fromParent)
      emit SyncDataRefused(dataName,
                           LanClientChecks::RefusalText(LanClientChecks::Refusal::kStoreFailed),
                           command == kAddSyncData && IsFileFailure(error));
  }
}

void frmWinsock::TakeChangeFromClient(qint16 socketIndex, const QString& command,
                                      const QString& dataName, const QString& lines) {
  LanClientChecks::Refusal refusal = LanClientChecks::CheckChange(
      command, dataName, lines,
      {BranchPrefix(socketIndex), mIsRootNode, mFolderData && mFolderData->IsReadOnly()});
  // The data's own rules on which node may write which line; only the root
  // knows the whole node tree when the change arrives.
  if (refusal == LanClientChecks::Refusal::kNone && mIsRootNode && mClientChangeCheck) {
    const ClientSlot& slot = mSlots[socketIndex];
    if (!mClientChangeCheck->IsAccepted(slot.grantedAddress, slot.grantedComputerName,
                                        command == kRenewSyncData, dataName, lines))
      refusal = LanClientChecks::Refusal::kOtherSender;
  }
  // Last, as an admitted addition counts from then on.
  if (refusal == LanClientChecks::Refusal::kNone && !AdmitWithinBounds(command, dataName, lines))
    refusal = LanClientChecks::Refusal::kOverBound;
  if (refusal != LanClientChecks::Refusal::kNone) {
    RefuseChange(socketIndex, command, dataName, lines, refusal);
  } else if (!mIsRootNode) {
    SendChangeUp(command, dataName, lines, socketIndex);
  } else {
    try {
      if (command == kAddSyncData) {
        QueueAddition(dataName, lines, socketIndex);
      } else {
        StoreQueuedAdditions();
        StoreAndRelay(command, dataName, lines);
      }
    } catch (const std::exception& error) {
      ForgetAdmitted(command, dataName, lines);
      ReportStoreFailure(command, dataName, error);
      RefuseChange(socketIndex, command, dataName, lines, LanClientChecks::Refusal::kStoreFailed);
    }
  }
}

bool frmWinsock::AdmitWithinBounds(const QString& command, const QString& dataName,
                                   const QString& lines) {
  // Only the root holds the whole data; the nodes between pass every change up.
  return !mIsRootNode || mDataBounds.Admit(command == kRenewSyncData, dataName, lines);
}

void frmWinsock::ForgetAdmitted(const QString& command, const QString& dataName,
                                const QString& lines) {
  if (mIsRootNode && command == kAddSyncData) mDataBounds.Forget(dataName, lines);
}

void frmWinsock::CheckRelayable(const QString& command, const QString& dataName,
                                const QString& lines) const {
  // Nothing is stored that could not be relayed whole to every client.
  if (!LanMessageFrame::CanCarry(command, dataName, lines))
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument, kFrameTokenInField);
  DataEntry(dataName);
}

clsFileData& frmWinsock::DataEntry(const QString& dataName) const {
  clsFileData* entry = Folder().FileData(dataName);
  if (!entry)
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("No data name."));
  return *entry;
}

void frmWinsock::QueueAddition(const QString& dataName, const QString& lines, qint16 origin) {
  // Checked one by one, so that a change that could never go on fails alone.
  CheckRelayable(kAddSyncData, dataName, lines);
  mQueuedAdditions.Add({dataName, lines, origin});
  if (mIsStoreQueued) return;
  mIsStoreQueued = true;
  // After the socket events at hand: whatever else they bring joins the queue.
  QMetaObject::invokeMethod(this, &frmWinsock::WriteQueuedAdditions, Qt::QueuedConnection);
}

void frmWinsock::StoreQueuedAdditions() {
  WriteQueuedAdditions();
  mGroupCommit.Settle();
}

void frmWinsock::WriteQueuedAdditions() {
  mIsStoreQueued = false;
  for (SyncChangeQueue::Group& group : mQueuedAdditions.TakeGroups()) {
    const bool isJournal = mIsRootNode && group.dataName == kChanges;
    try {
      // A sender whose records were refused has those stored before its later ones.
      if (isJournal) {
        RefuseUnstored(group.dataName, mHeldBackSenders.TakeHeldBack(group, Tick()));
        if (group.changes.empty()) continue;
      }
      // Each change was checked when it was queued. Joined by the line
      // delimiter they still form no frame token: each was checked with a
      // slash lent at both of its edges, as the delimiter's slashes are.
      if (mIsRootNode)
        WriteForCommit(group);
      else
        StoreCheckedAndRelay(kAddSyncData, group.dataName, group.lines);
    } catch (const std::exception& error) {
      if (isJournal) mHeldBackSenders.NoteRefused(group.lines, Tick());
      ForgetAdmitted(kAddSyncData, group.dataName, group.lines);
      RefuseUnstored(group.dataName, group.changes);
      ReportStoreFailure(kAddSyncData, group.dataName, error);
    }
  }
}

void frmWinsock::RefuseUnstored(const QString& dataName,
                                const std::vector<SyncChangeQueue::Change>& changes) {
  // Each client whose change was not stored keeps it and sends it again.
  for (const SyncChangeQueue::Change& change : changes)
    if (change.origin != kFromParent)
      RefuseChange(change.origin, kAddSyncData, dataName, change.lines,
                   LanClientChecks::Refusal::kStoreFailed);
}

void frmWinsock::WriteForCommit(const SyncChangeQueue::Group& group) {
  clsFileData& entry = WritableEntry(group.dataName);
  const bool isJournal = group.dataName == kChanges;
  QString stored = group.lines;
  if (isJournal) {
    stored = mStoredChangeKeys.NewLines(group.lines);
    if (stored.isEmpty() && !group.lines.isEmpty()) return;  // every record is held already
  }
  GroupCommit::Addition addition{&entry, group.dataName, stored, -1, group.changes};
  try {
    addition.sizeBefore = WriteIntoFileAsWritten(entry, stored);
  } catch (const LinesLeftInFileError& error) {
    HoldLeftInFile(std::move(addition));
    ReportStoreFailure(kAddSyncData, group.dataName, error);
    return;
  }
  // Held from now on, so that a copy sent again before the sync is not written twice.
  if (isJournal) mStoredChangeKeys.Hold(stored);
  mGroupCommit.Add(std::move(addition));
}

void frmWinsock::CommitAddition(const GroupCommit::Addition& addition) {
  addition.entry->TakeIn(addition.lines);
  RelayStored(kAddSyncData, addition.dataName, addition.lines);
}

void frmWinsock::FailAdditions(const std::vector<GroupCommit::Addition>& additions,
                               const QString& reason) {
  std::vector<clsFileData*> entries;
  for (const GroupCommit::Addition& addition : additions) {
    const bool written = addition.sizeBefore >= 0;
    if (written && addition.entry->HasLinesLeftInFile())
      HoldLeftInFile(addition);
    else
      RefuseAddition(addition);
    if (written && std::find(entries.begin(), entries.end(), addition.entry) == entries.end())
      entries.push_back(addition.entry);
  }
  for (clsFileData* entry : entries)
    ReportFileTrouble(*entry, kAddSyncData, entry->FilePath() + QStringLiteral(": ") + reason);
  // A file written again has none of them left in it.
  RefuseTakenBack();
}

void frmWinsock::RefuseAddition(const GroupCommit::Addition& addition) {
  if (addition.dataName == kChanges) {
    mStoredChangeKeys.Forget(addition.lines);
    mHeldBackSenders.NoteRefused(addition.lines, Tick());
  }
  ForgetAdmitted(kAddSyncData, addition.dataName, addition.lines);
  RefuseUnstored(addition.dataName, addition.changes);
}

void frmWinsock::HoldLeftInFile(GroupCommit::Addition addition) {
  // Its keys stay held: a copy sent again meanwhile would be stored beside it.
  if (addition.dataName == kChanges) {
    mStoredChangeKeys.Hold(addition.lines);
    mHeldBackSenders.NoteRefused(addition.lines, Tick());
  }
  mLeftInFile.push_back(std::move(addition));
}

void frmWinsock::RefuseTakenBack() {
  std::vector<GroupCommit::Addition> takenBack;
  for (auto it = mLeftInFile.begin(); it != mLeftInFile.end();) {
    if (it->entry->TakeBackLeftLines()) {
      takenBack.push_back(std::move(*it));
      it = mLeftInFile.erase(it);
    } else {
      ++it;
    }
  }
  for (const GroupCommit::Addition& addition : takenBack) RefuseAddition(addition);
}

void frmWinsock::ReportStoreFailure(const QString& routine, const QString& dataName,
                                    const std::exception& error) {
  if (IsFileFailure(error) && mFolderData && mFolderData->HasFile(dataName))
    ReportFileTrouble(*mFolderData->FileData(dataName), routine, FailureText(error));
  else
    ReportError(routine, FailureText(error));
}

void frmWinsock::ReportFileTrouble(clsFileData& entry, const QString& routine,
                                   const QString& description) {
  mDebugMode = true;
  Common::basCommonFunction::WriteDebugLog(QStringLiteral("[Error] ") + routine + u' ' +
                                           description);
  mGroupCommit.Settle();
  TellFileCheck(entry, entry.CheckFileInPlace(), description);
}

void frmWinsock::TellFileCheck(const clsFileData& entry, clsFileData::FileCheck check,
                               QString detail) {
  using Trouble = StoreTroubleNotice::Trouble;
  Trouble trouble = entry.IsOutOfRoom() ? Trouble::kNoRoom : Trouble::kNotStored;
  switch (check) {
    case clsFileData::FileCheck::kInPlace:
      break;
    case clsFileData::FileCheck::kRestored:
      trouble = Trouble::kFileRestored;
      break;
    case clsFileData::FileCheck::kLost: {
      // Told with what kept the file from being written again, not with the
      // change refused meanwhile.
      const clsFileData::RestoreFailure failure = entry.LastRestoreFailure();
      if (failure.roomNeeded > 0) {
        mStoreNotice.TellNoRoomToRestore(entry.FilePath(), failure.roomNeeded, failure.roomFree);
        return;
      }
      trouble = Trouble::kFileLost;
      if (!failure.reason.isEmpty()) detail = failure.reason;
      break;
    }
  }
  const QString pathPrefix = entry.FilePath() + QStringLiteral(": ");
  mStoreNotice.Tell(trouble, entry.FilePath(),
                    detail.startsWith(pathPrefix) ? detail.mid(pathPrefix.size()) : detail);
}

void frmWinsock::TellFoundAtOpen() {
  using Trouble = StoreTroubleNotice::Trouble;
  for (const clsFileData* entry : mFolderData->FileCollection()) {
    const clsFileData::RestoreAtOpen restore = entry->RestoreFoundAtOpen();
    if (restore.outcome != clsFileData::RestoreAtOpen::kNone)
      mStoreNotice.Tell(restore.outcome == clsFileData::RestoreAtOpen::kFinished
                            ? Trouble::kRestoreFinished
                            : Trouble::kRestoreCutOff,
                        entry->FilePath(), restore.path);
    if (!entry->TornLineCopy().isEmpty())
      mStoreNotice.Tell(Trouble::kTornLineCut, entry->FilePath(), entry->TornLineCopy());
  }
}

void frmWinsock::SettleFolder() {
  StoreQueuedAdditions();
  // A folder closed before is not written again: what changed in it since
  // is a person's, and the next opening reads it.
  if (!mIsRootNode || !mFolderData || !mFolderData->IsOpen()) return;
  // Lines stored since the file was replaced are in no file yet.
  for (clsFileData* entry : mFolderData->FileCollection())
    if (entry->CheckFileInPlace() == clsFileData::FileCheck::kRestored)
      mStoreNotice.Tell(StoreTroubleNotice::Trouble::kFileRestored, entry->FilePath(), QString());
  // Lines that cannot come off their file now stay there with the folder:
  // their senders keep them and send them again to the next root that opens
  // it, which finds them stored already.
  RefuseTakenBack();
  mLeftInFile.clear();
}

void frmWinsock::StoreAndRelay(const QString& command, const QString& dataName,
                               const QString& lines) {
  CheckRelayable(command, dataName, lines);
  StoreCheckedAndRelay(command, dataName, lines);
}

qint64 frmWinsock::WriteIntoFileAsWritten(clsFileData& entry, const QString& lines) {
  // A tool that writes over the file may do so again between the file being
  // put back and the lines going into it.
  for (int attempt = 1;; ++attempt) {
    try {
      return entry.WriteUnsynced(lines);
    } catch (const FileChangedError&) {
      if (attempt == kPutBackAttempts) throw;
      PutBackChangedFiles({&entry});
    }
  }
}

clsFileData& frmWinsock::WritableEntry(const QString& dataName) {
  clsFileData& entry = DataEntry(dataName);
  // A file someone else changed is put back before lines go into it: the
  // root holds every line, so they need not wait for a later try.
  if (mIsRootNode && !entry.IsFileAsWritten()) PutBackChangedFiles({&entry});
  return entry;
}

void frmWinsock::StoreCheckedAndRelay(const QString& command, const QString& dataName,
                                      const QString& lines) {
  clsFileData& entry = WritableEntry(dataName);
  // A change that could not be stored is not passed on; its sender keeps it
  // and sends it again later.
  const bool isJournal = mIsRootNode && dataName == kChanges;
  QString stored = lines;
  if (command == kAddSyncData) {
    if (isJournal) {
      stored = mStoredChangeKeys.NewLines(lines);
      if (stored.isEmpty() && !lines.isEmpty()) return;  // every record is held already
    }
    entry.AddData(stored);
    if (isJournal) mStoredChangeKeys.Hold(stored);
  } else {
    entry.RenewData(lines);
    if (SyncDataBounds::IsBounded(dataName))
      mDataBounds.Learn(dataName, lines.split(Tokens::kLineDelimiter));
    if (isJournal) {
      mStoredChangeKeys.Rebuild(lines.split(Tokens::kLineDelimiter));
      mHeldBackSenders.Clear();
    }
  }
  RelayStored(command, dataName, stored);
}

void frmWinsock::RelayStored(const QString& command, const QString& dataName,
                             const QString& stored) {
  // One frame for every client, encoded once. It was checked before it was
  // stored: leaving out whole lines that are held already cannot form a token.
  const QByteArray frame =
      LanMessageFrame::ToWireBytes(LanMessageFrame::Build(command, dataName, stored));
  for (qint16 index = 1; index <= mSlotCount; ++index)
    if (mSlots[index].initialized) SendFrameToClient(index, frame);
}

void frmWinsock::SendChangeUp(const QString& command, const QString& dataName, const QString& lines,
                              qint16 origin) {
  if (SendCommandToRemote(command, dataName, lines))
    mChangeOrigins.Add({LanRefusalNotice::Fingerprint(command, dataName, lines), origin});
}

void frmWinsock::RefuseChange(qint16 socketIndex, const QString& command, const QString& dataName,
                              const QString& lines, LanClientChecks::Refusal refusal) {
  WriteTrace(QStringLiteral("frmWinsock.CommandArrivalFromClient refused ") + command +
             QStringLiteral(" TargetValue = ") + dataName + QStringLiteral(" SocketIndex = ") +
             QString::number(socketIndex));
  const LanRefusalNotice::Notice notice{LanRefusalNotice::Fingerprint(command, dataName, lines),
                                        refusal};
  // A data name that cannot travel is left out; the fingerprint still names the change.
  const QString name = Tokens::ContainsDelimiterToken(dataName) ? QString() : dataName;
  SendCommandToClient(socketIndex, LanRefusalNotice::kCommand, name,
                      LanRefusalNotice::Build(notice));
  emit ClientSyncDataRefused(socketIndex, name, LanClientChecks::RefusalText(refusal));
}

void frmWinsock::PassRefusalBack(const QString& dataName, const QString& noticeData) {
  const LanRefusalNotice::Notice notice = LanRefusalNotice::Parse(noticeData);
  const std::optional<ChangeOrigin> origin = mChangeOrigins.TakeFirst(
      [&](const ChangeOrigin& entry) { return entry.fingerprint == notice.fingerprint; });
  if (!origin) {
    WriteTrace(QStringLiteral("frmWinsock.CommandArrivalFromRemote dropped ") +
               LanRefusalNotice::kCommand);
  } else if (origin->origin == kThisNode) {
    emit SyncDataRefused(dataName, LanClientChecks::RefusalText(notice.refusal),
                         notice.refusal == LanClientChecks::Refusal::kStoreFailed);
  } else {
    SendCommandToClient(origin->origin, LanRefusalNotice::kCommand, dataName, noticeData);
  }
}

qint32 frmWinsock::NodeDirection(const QString& address) {
  if (address.isEmpty()) return mIsRootNode ? -1 : 0;
  if (address == ThisNodeAddress()) return -1;
  if (!address.startsWith(mNodeAddress)) return 0;
  for (qint16 index = 1; index <= mSlotCount; ++index) {
    // The slot number is closed by ")", so slot 1 never claims slot 12's nodes.
    if (address.startsWith(mNodeAddress + u'(' + QString::number(index) + u')'))
      return mSlots[index].connected ? index : -9;
  }
  return -9;
}

void frmWinsock::SendRequest(qint32 requestId, const QString& targetValue,
                             const QString& optionValue, const QString& requestingAddress,
                             const QString& targetAddress) {
  const QString id = QString::number(requestId);
  WriteTrace(QStringLiteral("frmWinsock.SendRequest 開始 RequestID = ") + id +
             QStringLiteral(" TargetValue = ") + targetValue + QStringLiteral(" OptionValue = ") +
             optionValue);
  try {
    const qint32 direction = NodeDirection(targetAddress);
    if (direction == -1) {
      QString answerValue;
      emit DataRequested(targetValue, optionValue, requestingAddress, answerValue);
      SendAnswer(requestId, requestingAddress, answerValue);
      emit RequestedDataReplied(targetValue, optionValue, requestingAddress, answerValue);
    } else {
      const QString data = LanRequestFields::Build(
          LanRequestFields::Request{requestId, targetValue, optionValue, requestingAddress});
      if (direction == 0)
        SendCommandToRemote(kRequestData, targetAddress, data);
      else if (direction > 0)
        SendRequestDown(static_cast<qint16>(direction), targetAddress, data, requestId,
                        requestingAddress);
    }
  } catch (const std::exception& error) {
    ReportError(QStringLiteral("SendRequest"), FailureText(error));
  }
  WriteTrace(QStringLiteral("frmWinsock.SendRequest 終了 RequestID = ") + id +
             QStringLiteral(" TargetValue = ") + targetValue);
}

void frmWinsock::SendAnswer(qint32 requestId, const QString& requestingAddress,
                            const QString& answerValue) {
  try {
    const qint32 direction = NodeDirection(requestingAddress);
    if (direction == -1) {
      WriteTrace(QStringLiteral("frmWinsock.SendAnswer DataAnswered RequestID = ") +
                 QString::number(requestId) + QStringLiteral(" AnswerValue = ") + answerValue);
      emit DataAnswered(requestId, answerValue);
      return;
    }
    const QString data = LanRequestFields::Build(LanRequestFields::Answer{requestId, answerValue});
    if (direction == 0)
      SendCommandToRemote(kAnswerData, requestingAddress, data);
    else if (direction > 0)
      SendCommandToClient(static_cast<qint16>(direction), kAnswerData, requestingAddress, data);
  } catch (const std::exception& error) {
    ReportError(QStringLiteral("SendAnswer"), FailureText(error));
  }
}

void frmWinsock::RouteRequestMessage(const QString& command, const QString& address,
                                     const QString& data, bool fromParent) {
  const qint32 direction = NodeDirection(address);
  if (direction == -1) {
    if (command == kRequestData) {
      if (const auto request = LanRequestFields::ParseRequest(data))
        SendRequest(request->requestId, request->targetValue, request->optionValue,
                    request->requestingAddress, address);
    } else {
      const LanRequestFields::Answer answer = LanRequestFields::ParseAnswer(data);
      SendAnswer(answer.requestId, address, answer.answerValue);
    }
  } else if (direction == 0) {
    // What came from the parent never goes back up.
    if (!fromParent) SendCommandToRemote(command, address, data);
  } else if (direction > 0 && command == kAnswerData) {
    SendCommandToClient(static_cast<qint16>(direction), command, address, data);
  } else if (direction > 0) {
    // A request whose fields cannot be read could never be answered.
    if (const auto request = LanRequestFields::ParseRequest(data))
      SendRequestDown(static_cast<qint16>(direction), address, data, request->requestId,
                      request->requestingAddress);
  }
}

void frmWinsock::SendRequestDown(qint16 socketIndex, const QString& targetAddress,
                                 const QString& data, qint32 requestId,
                                 const QString& requestingAddress) {
  if (SendCommandToClient(socketIndex, kRequestData, targetAddress, data))
    mAwaitedAnswers.Add({socketIndex, requestId, requestingAddress});
}

bool frmWinsock::TakeAwaitedAnswer(qint16 socketIndex, const QString& requestingAddress,
                                   const QString& data) {
  const qint32 requestId = LanRequestFields::ParseAnswer(data).requestId;
  return mAwaitedAnswers
      .TakeFirst([&](const AwaitedAnswer& entry) {
        return entry.socketIndex == socketIndex && entry.requestId == requestId &&
               entry.requestingAddress == requestingAddress;
      })
      .has_value();
}

}  // namespace OrvikClient2
