/*
 * Puts one connection state and one set of signals in front of two kinds of link: an opened data
 * folder, which makes this node the root, and a socket link to another node. Notices of the folder
 * data and of the socket form pass through the connections made in the constructor, which update
 * the state or the error list first and then emit this object's own signal. Calls go the other
 * way, many of them tested against the state and dropped without a signal when it does not fit. A
 * link goes from disconnected to connecting to connected, and a new one starts only from
 * disconnected.
 */
#include "client/network/clsNetworkData.h"

#include <QRandomGenerator>
#include <cmath>

#include "client/network/clsFileData.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsRequest.h"
#include "client/network/frmWinsock.h"
#include "common/CbasGeneralText.h"
#include "common/DelimiterTokens.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionTextForms.h"
#include "platform/Clock.h"

namespace OrvikClient2 {

namespace {

using Common::basCommonFunction::FormatResourceText;
using Common::basCommonFunction::GetResourceText;
using Common::basCommonFunction::ToBase62;

// The number of values two base 62 digits can hold: 3844.
constexpr int kTwoDigitRange = 62 * 62;

// A dotted IP field as a number; a missing or garbled field counts 0.
int IpField(const QStringList& fields, int index) {
  return index < fields.size() ? fields[index].toInt() : 0;
}

// Day, second of the day and two groups from the computer's IP address, in
// base 62: 9 characters. The IP groups alone would give two processes of one
// computer started in the same second the same key, so each group is shifted
// by a random draw over its whole range.
QString MakeUniqueKey(const QString& computerIP) {
  // The clock value counts days, with the time of day as its fraction.
  const double now = Platform::Clock::Current().Now();
  const auto day = static_cast<qint32>(std::llround(now) % kTwoDigitRange);
  // Three base 62 digits hold 238328 values, so the 86400 seconds of a day fit.
  const auto second = static_cast<qint32>(std::llround((now - std::floor(now)) * 86400.0));
  const QStringList fields = computerIP.split(u'.');
  QRandomGenerator* random = QRandomGenerator::system();
  const auto group = [&](int index) {
    // The remainder keeps the sum within two digits: a field of 5 and a draw of 3840 make 3845,
    // which becomes 1. As the draw covers the whole range evenly, so does the result.
    const auto value = (IpField(fields, index) + random->bounded(kTwoDigitRange)) % kTwoDigitRange;
    return ToBase62(static_cast<qint32>(value), 2);
  };
  // Groups 2 and 3 are the third and fourth field of the address. An address without dots has
  // neither, and both groups are then the random draws alone.
  return ToBase62(day, 2) + ToBase62(second, 3) + group(2) + group(3);
}

// The error entry of a refused change.
QString RefusalEntry(const QString& dataName, const QString& description) {
  return FormatResourceText(QStringLiteral("RES_NETWORK_CHANGE_REFUSED"), dataName, description);
}

}  // namespace

// The form gets the folder data object before any notice is connected, and both links share it
// from then on. The key is made last because it asks the form for the computer's address.
clsNetworkData::clsNetworkData(QObject* parent)
    : SyncDataLink(parent), mWinsock(new frmWinsock(this)), mFolderData(new clsFolderData(this)) {
  mWinsock->setDebugMode(mDebugMode);
  mWinsock->setFolderDataObject(mFolderData);
  ConnectFolderDataEvents();
  ConnectWinsockEvents();
  mUniqueKey = MakeUniqueKey(ThisComputerIP());
}

clsNetworkData::~clsNetworkData() {
  // The form closes its client sockets as it goes; this object is no longer
  // there to pass those notices on.
  mWinsock->disconnect(this);
  // The form is deleted by hand, after both links are cut off from this object, so that it closes
  // its sockets while the members of this object and the folder data it was given still exist.
  mFolderData->disconnect(this);
  delete mWinsock;
}

// The upper bound is exclusive, so ids run from 1 to 100000000. 0 is never drawn, which matters to
// the lock table: there a lock id of 0 stands for all locks of a node.
qint32 clsNetworkData::NewRandomId() {
  return static_cast<qint32>(QRandomGenerator::system()->bounded(1, 100000001));
}

void clsNetworkData::ConnectFolderDataEvents() {
  clsFolderData* folder = mFolderData;
  connect(folder, &clsFolderData::Connecting, this, [this] {
    // The state is set before the signal here and in the other handlers, so that a slot asking
    // this object sees the new state.
    SetState(OrvikNetworkConnectionType::onctFolder, OrvikNetworkStatus::onsConnecting);
    emit Connecting();
  });
  connect(folder, &clsFolderData::GotInitData, this, &clsNetworkData::OnGotInitData);
  connect(folder, &clsFolderData::Connected, this, &clsNetworkData::OnLinkConnected);
  // False leaves a running backup alone when a folder closes; the end of a socket link passes true
  // and stops it from here.
  connect(folder, &clsFolderData::Disconnected, this, [this] { OnLinkEnded(false); });
  connect(folder, &clsFolderData::ConnectFailed, this, [this](const QString& description) {
    SetState(OrvikNetworkConnectionType::onctNone, OrvikNetworkStatus::onsDisconnect);
    emit ConnectFailed(description);
  });
  connect(folder, &clsFolderData::BackupStarted, this, &clsNetworkData::BackupStarted);
  connect(folder, &clsFolderData::BackupStopped, this, &clsNetworkData::BackupStopped);
  connect(folder, &clsFolderData::FileAdded, this, &clsNetworkData::FileAdded);
  connect(folder, &clsFolderData::FileRemoved, this, &clsNetworkData::FileRemoved);
}

void clsNetworkData::ConnectWinsockEvents() {
  frmWinsock* form = mWinsock;
  connect(form, &frmWinsock::Connecting, this, [this] {
    SetState(OrvikNetworkConnectionType::onctWinsock, OrvikNetworkStatus::onsConnecting);
    emit Connecting();
  });
  connect(form, &frmWinsock::GotInitData, this, &clsNetworkData::OnGotInitData);
  connect(form, &frmWinsock::Connected, this, &clsNetworkData::OnLinkConnected);
  connect(form, &frmWinsock::Disconnected, this, [this] { OnLinkEnded(true); });
  connect(form, &frmWinsock::ConnectFailed, this, [this](const QString& description) {
    SetState(OrvikNetworkConnectionType::onctNone, OrvikNetworkStatus::onsDisconnect);
    QString entry =
        GetResourceText(QStringLiteral("RES_NETWORK_CONNECT_FAILED")) + u' ' + description;
    // Only the entry in the error list names the host; the signal carries the bare description.
    const QString failedHost = mWinsock->FailedRemoteHost();
    if (!failedHost.isEmpty()) entry += QStringLiteral(" (") + failedHost + u')';
    AddError(QString(), entry, QString());
    emit ConnectFailed(description);
  });
  connect(form, &frmWinsock::SleepDisconnected, this, &clsNetworkData::SleepDisconnected);
  connect(form, &frmWinsock::ListenStarted, this, &clsNetworkData::ListenStarted);
  connect(form, &frmWinsock::ListenStopped, this, &clsNetworkData::ListenStopped);
  connect(form, &frmWinsock::ListenFailed, this, [this](const QString& description) {
    // The reason is noted before the signal, because ListenFailed carries none itself. The port
    // was noted earlier, in StartListen.
    mListenFailure.Failed(description);
    AddError(QString(),
             GetResourceText(QStringLiteral("RES_NETWORK_LISTEN_FAILED")) + u' ' + description,
             QString());
    emit ListenFailed();
  });
  connect(form, &frmWinsock::SocketOpened, this, &clsNetworkData::SocketOpened);
  connect(form, &frmWinsock::SocketClosed, this, &clsNetworkData::SocketClosed);
  connect(form, &frmWinsock::ClientConnecting, this, &clsNetworkData::ClientConnecting);
  connect(form, &frmWinsock::ClientConnected, this, &clsNetworkData::ClientConnected);
  connect(form, &frmWinsock::ClientDisconnected, this, &clsNetworkData::ClientDisconnected);
  connect(form, &frmWinsock::DataArrivingFromClient, this,
          [this](qint16 socketIndex, qint64 arrivalBytes, qint64 bufferedBytes) {
            emit DataArrivingFromClient(socketIndex, static_cast<qint32>(arrivalBytes),
                                        static_cast<qint32>(bufferedBytes));
          });
  connect(form, &frmWinsock::DataArrivedFromClient, this, &clsNetworkData::DataArrivedFromClient);
  connect(form, &frmWinsock::DataArrivedFromRemote, this, &clsNetworkData::DataArrivedFromRemote);
  connect(form, &frmWinsock::DataSendingToClient, this, &clsNetworkData::DataSendingToClient);
  connect(form, &frmWinsock::DataSendingToRemote, this, &clsNetworkData::DataSendingToRemote);
  connect(form, &frmWinsock::GotInitDataSize, this,
          [this](qint64 byteCount) { emit GotInitDataSize(static_cast<qint32>(byteCount)); });
  connect(form, &frmWinsock::SocketErrorToClient, this,
          [this](qint16 socketIndex, const QString& computerName, const QString& description) {
            // Client slot 3 is listed as "C3", the node this one is connected to as "R", and an
            // error that belongs to no socket with an empty text.
            AddError(u'C' + QString::number(socketIndex), description, computerName);
            emit SocketErrorToClient(socketIndex, computerName, description);
          });
  connect(form, &frmWinsock::SocketErrorToRemote, this,
          [this](const QString& computerName, const QString& description) {
            AddError(QStringLiteral("R"), description, computerName);
            emit SocketErrorToRemote(computerName, description);
          });
  connect(form, &frmWinsock::SocketTimeout, this, [this](qint16 socketIndex) {
    AddError(u'C' + QString::number(socketIndex),
             GetResourceText(QStringLiteral("RES_NETWORK_TIMEOUT")),
             mWinsock->ClientComputerName(socketIndex));
    emit SocketTimeout(socketIndex);
  });
  connect(form, &frmWinsock::ListenSlept, this, &clsNetworkData::ListenSlept);
  connect(form, &frmWinsock::SocketSlept, this, &clsNetworkData::SocketSlept);
  // The answer comes back through the reference, so a slot has to fill it before the emit returns;
  // a queued connection would be too late.
  connect(form, &frmWinsock::DataRequested, this,
          [this](const QString& targetValue, const QString& optionValue,
                 const QString& fromNodeAddress, QString& answerValue) {
            emit DataRequested(targetValue, optionValue, fromNodeAddress, answerValue);
          });
  connect(form, &frmWinsock::DataAnswered, this, &clsNetworkData::DataAnswered);
  connect(form, &frmWinsock::RequestedDataReplied, this, &clsNetworkData::RequestedDataReplied);
  connect(form, &frmWinsock::Clock, this, &clsNetworkData::Clock);
  // The signal hands on the finished entry, not the bare description, so that a window shows the
  // same text as the error list.
  connect(form, &frmWinsock::SyncDataRefused, this,
          [this](const QString& dataName, const QString& description, bool again) {
            const QString entry = RefusalEntry(dataName, description);
            AddError(QStringLiteral("R"), entry, mWinsock->RemoteComputerName());
            emit SyncDataRefused(dataName, entry, again);
          });
  // A client's refused change is only listed here; no signal of this object follows.
  connect(form, &frmWinsock::ClientSyncDataRefused, this,
          [this](qint16 socketIndex, const QString& dataName, const QString& description) {
            AddError(u'C' + QString::number(socketIndex), RefusalEntry(dataName, description),
                     mWinsock->ClientComputerName(socketIndex));
          });
  connect(form, &frmWinsock::PasswordRequested, this, &clsNetworkData::PasswordRequested);
  connect(form, &frmWinsock::CloudPasswordRequested, this, &clsNetworkData::CloudPasswordRequested);
}

// The form learns of the root role from the type alone, so it already counts as root while the
// folder is still being opened. Any type but the folder takes the role away again, also after a
// failed attempt.
void clsNetworkData::SetState(OrvikNetworkConnectionType type, OrvikNetworkStatus status) {
  mConnectionType = type;
  mNetworkStatus = status;
  mWinsock->setIsRootNode(type == OrvikNetworkConnectionType::onctFolder);
}

void clsNetworkData::AddError(const QString& socketDescription, const QString& errorDescription,
                              const QString& computerName) {
  clsNetworkErrorItem item;
  item.ErrorTime = Platform::Clock::Current().Now();
  item.ErrorDescription = errorDescription;
  item.ComputerName = computerName;
  item.SocketDescription = socketDescription;
  mErrorList.append(item);
}

// Both kinds of link end here. Slots connected directly to SavedInitData have finished before
// GotInitData goes out, so the order of the two lines is part of what listeners can rely on.
void clsNetworkData::OnGotInitData() {
  emit SavedInitData();
  emit GotInitData();
}

void clsNetworkData::OnLinkConnected() {
  // Only the status changes: the type stays as the Connecting notice set it, so that notice has to
  // come before this one.
  mNetworkStatus = OrvikNetworkStatus::onsConnect;
  // Each connection gets a key of its own, drawn before Connected so that slots already find the
  // new one.
  mUniqueKey = MakeUniqueKey(ThisComputerIP());
  emit Connected();
}

// The listener is dealt with after Disconnected, so slots run while it is still as it was, but
// already find this node without an address and without the root role.
void clsNetworkData::OnLinkEnded(bool stopBackup) {
  SetState(OrvikNetworkConnectionType::onctNone, OrvikNetworkStatus::onsDisconnect);
  emit Disconnected();
  SleepOrStopListener();
  if (stopBackup) StopBackup();
}

// Clients still attached keep their connection through a sleeping listener
// and reload when this node has data again.
void clsNetworkData::SleepOrStopListener() {
  // Without an active listener there is nothing to put to sleep or to stop.
  if (!mWinsock->IsListen()) return;
  // Client slots count from 1 up to and including kMaxClients. One attached client is enough to
  // choose sleep; the listener stops only when the whole range is empty.
  for (qint16 index = 1; index <= frmWinsock::kMaxClients; ++index) {
    if (mWinsock->IsClientConnected(index)) {
      mWinsock->StartSleep();
      return;
    }
  }
  mWinsock->StopListen();
}

// ---- This node ----

QString clsNetworkData::ThisComputerName() const {
  return mWinsock->ThisComputerName();
}

QString clsNetworkData::ThisComputerIP() const {
  return mWinsock->ThisComputerIP();
}

QString clsNetworkData::ThisNodeDescription() const {
  return mWinsock->ThisNodeDescription();
}

void clsNetworkData::setThisNodeDescription(const QString& description) {
  mWinsock->setThisNodeDescription(description);
}

// The address is given out only while connected. While connecting and after a link has ended the
// result is empty, whatever the form still holds.
QString clsNetworkData::ThisNodeAddress() const {
  return mNetworkStatus == OrvikNetworkStatus::onsConnect ? mWinsock->ThisNodeAddress() : QString();
}

QString clsNetworkData::ThisNodePassword() const {
  return mWinsock->ThisNodePassword();
}

QString clsNetworkData::CloudUserId() const { return mWinsock->CloudUserId(); }

void clsNetworkData::setThisNodePassword(const QString& password) {
  mWinsock->setThisNodePassword(password);
}

// True while the folder is still being opened as well, in step with what SetState tells the form.
bool clsNetworkData::IsRootNode() const {
  return mNetworkStatus != OrvikNetworkStatus::onsDisconnect &&
         mConnectionType == OrvikNetworkConnectionType::onctFolder;
}

bool clsNetworkData::IsListen() const {
  return mWinsock->IsListen();
}

bool clsNetworkData::IsListenSleep() const {
  return mWinsock->IsListenSleep();
}

bool clsNetworkData::IsLinkSleep() const {
  return mWinsock->IsLinkSleep();
}

QString clsNetworkData::ProtocolName() const {
  return mWinsock->ProtocolName();
}

void clsNetworkData::setProtocolName(const QString& name) {
  mWinsock->setProtocolName(name);
}

void clsNetworkData::setClientChangeCheck(const ClientChangeCheck* check) {
  mWinsock->setClientChangeCheck(check);
}

bool clsNetworkData::IsAllowListen() const {
  return mWinsock->IsAllowListen();
}

// Ignored unless disconnected, so the permission cannot change under a running link. StartListen
// and StartBackup both depend on it.
void clsNetworkData::setIsAllowListen(bool allow) {
  if (mNetworkStatus == OrvikNetworkStatus::onsDisconnect) mWinsock->setIsAllowListen(allow);
}

void clsNetworkData::setDebugMode(bool debugMode) {
  mDebugMode = debugMode;
  mWinsock->setDebugMode(debugMode);
}

// The root knows the folder from its own folder data; on a socket link the form supplies the name.
QString clsNetworkData::ConnectFolderName() const {
  if (mNetworkStatus == OrvikNetworkStatus::onsDisconnect) return QString();
  return mConnectionType == OrvikNetworkConnectionType::onctFolder ? mFolderData->DataFolderName()
                                                                   : mWinsock->ConnectFolderName();
}

QString clsNetworkData::TopNodeName() const {
  return mNetworkStatus == OrvikNetworkStatus::onsDisconnect ? QString() : mWinsock->TopNodeName();
}

// Without a link the result is nullopt, which a caller can tell from a list that is merely empty.
// The folder data is asked on a socket link too, not only at the root.
std::optional<QStringList> clsNetworkData::InitData(const QString& dataName) const {
  if (mNetworkStatus == OrvikNetworkStatus::onsDisconnect) return std::nullopt;
  return mFolderData->InitData(dataName);
}

// Slots add their names to the list through the reference, and those connected directly have done
// so when the emit returns. The names stand in the order the slots ran; with no slot the text is
// empty.
QString clsNetworkData::ReplyFunctionList() {
  QStringList functionList;
  emit ReplyFunctionInvestigated(functionList);
  return functionList.join(Common::DelimiterTokens::kItemDelimiter);
}

// ---- Peers ----

bool clsNetworkData::IsClientConnected(qint16 socketIndex) const {
  return mWinsock->IsClientConnected(socketIndex);
}

bool clsNetworkData::IsClientSlept(qint16 socketIndex) const {
  return mWinsock->IsClientSlept(socketIndex);
}

QString clsNetworkData::ClientIP(qint16 socketIndex) const {
  return mWinsock->ClientIP(socketIndex);
}

// Asked only while listening, as is the description below. The error entries get the name from the
// form directly and so bypass this test.
QString clsNetworkData::ClientComputerName(qint16 socketIndex) const {
  return mWinsock->IsListen() ? mWinsock->ClientComputerName(socketIndex) : QString();
}

QString clsNetworkData::ClientDescription(qint16 socketIndex) const {
  return mWinsock->IsListen() ? mWinsock->ClientDescription(socketIndex) : QString();
}

double clsNetworkData::ClientLastAccessTime(qint16 socketIndex) const {
  return mWinsock->ClientLastAccessTime(socketIndex);
}

// Guards the getters of the remote side, which return an empty text without a socket link. A link
// still connecting counts as having a remote.
bool clsNetworkData::HasRemote() const {
  return mConnectionType == OrvikNetworkConnectionType::onctWinsock &&
         mNetworkStatus != OrvikNetworkStatus::onsDisconnect;
}

QString clsNetworkData::RemoteComputerName() const {
  if (!HasRemote()) return QString();
  QString name = Common::CbasGeneral::LowerCaseAscii(mWinsock->RemoteComputerName());
  const qint32 port = mWinsock->RemotePort();
  // The port is shown only when it differs from the default. If the default were 5000, "ALPHA" on
  // port 5001 would read "alpha:5001" and on port 5000 just "alpha".
  if (port != mDefaultPort) name += u':' + QString::number(port);
  return name;
}

QString clsNetworkData::RemoteDescription() const {
  return HasRemote() ? mWinsock->RemoteDescription() : QString();
}

QString clsNetworkData::RemoteIP() const {
  return HasRemote() ? mWinsock->RemoteIP() : QString();
}

QString clsNetworkData::FailedRemoteHost() const {
  return mWinsock->FailedRemoteHost();
}

// ---- Listening and backup ----

void clsNetworkData::StartListen(qint32 portNum) {
  // A node still connecting may not listen yet, and a call at the wrong time is dropped without
  // ListenFailed.
  if (mNetworkStatus != OrvikNetworkStatus::onsConnect || !IsAllowListen()) return;
  emit ListenStarting();
  // 0 asks for the default port.
  const qint32 port = portNum == 0 ? mDefaultPort : portNum;
  // Noted before the form is called, so that a failure reported from within that call already
  // finds its port.
  mListenFailure.Starting(port);
  mWinsock->StartListen(port);
}

const ListenerGuard& clsNetworkData::NodeListenerGuard() const {
  return mWinsock->Guard();
}

void clsNetworkData::setNodesPerComputer(int nodes) {
  mWinsock->setNodesPerComputer(nodes);
}

void clsNetworkData::setListenAddress(const QHostAddress& address) {
  mWinsock->setListenAddress(address);
}

// A sleeping listener is stopped as well, unlike in SleepOrStopListener, which acts only on an
// active one.
void clsNetworkData::StopListen() {
  if (mWinsock->IsListen() || mWinsock->IsListenSleep()) mWinsock->StopListen();
}

// 0 means that there is no listener; one that sleeps still reports its port.
qint32 clsNetworkData::ListenerPort() const {
  return mWinsock->IsListen() || mWinsock->IsListenSleep() ? mWinsock->ListeningPort() : 0;
}

// A second call while a backup runs is ignored, so the running one keeps its folder.
void clsNetworkData::StartBackup(const QString& backupFolderName) {
  if (mNetworkStatus == OrvikNetworkStatus::onsConnect && IsAllowListen() &&
      !mFolderData->IsBackup())
    mFolderData->StartBackup(backupFolderName);
}

// Does nothing when no backup runs, so OnLinkEnded can call it without asking first.
void clsNetworkData::StopBackup() {
  if (mFolderData->IsBackup()) mFolderData->StopBackup();
}

// ---- Connecting ----

void clsNetworkData::ConnectFolder(const QString& folderName, bool isReadOnly) {
  if (mNetworkStatus != OrvikNetworkStatus::onsDisconnect) return;
  // A sleeping link can pass the test above, so it is closed here before another link takes its
  // place.
  if (mWinsock->IsLinkSleep()) mWinsock->CloseLink();
  mFolderData->OpenFolder(folderName, isReadOnly);
}

// Asks the folder itself and not the status, so a call without an open folder does nothing.
void clsNetworkData::DisconnectFolder() {
  if (mFolderData->IsOpen()) mFolderData->CloseFolder();
}

void clsNetworkData::ConnectHost(const QString& hostName, qint32 portNum, const QString& password,
                                 const QString& cloudUserId) {
  if (mNetworkStatus != OrvikNetworkStatus::onsDisconnect) return;
  if (mWinsock->IsLinkSleep()) mWinsock->CloseLink();
  mWinsock->Connect(hostName, portNum, password, cloudUserId);
}

void clsNetworkData::RefuseHost(const QString& reason) {
  // While a link is up or being made, the refusal is dropped and that link goes on undisturbed.
  if (mNetworkStatus != OrvikNetworkStatus::onsDisconnect) return;
  mWinsock->RefuseConnect(reason);
}

void clsNetworkData::DisconnectHost() {
  // No status is tested, so that a link still connecting or asleep can be ended too.
  mWinsock->CloseLink();
}

void clsNetworkData::MoveDataFromCloud(const QString& serverDomain, const QString& cloudUserId,
                                       const QString& dataFolderAndPass) {
  mWinsock->ConnectForCloudMove(serverDomain, cloudUserId, dataFolderAndPass);
}

// ---- Traffic ----

std::unique_ptr<clsRequest> clsNetworkData::RequestObject() {
  // The caller owns the request. It keeps working through this object, so the two have to be used
  // together.
  auto request = std::make_unique<clsRequest>();
  request->SetNetworkDataObject(this);
  return request;
}

void clsNetworkData::SendRequest(qint32 requestID, const QString& targetValue,
                                 const QString& optionValue, const QString& targetNodeAddress) {
  // Dropped without any notice when not connected, so a caller that needs a result has to look at
  // the status first, as clsLockRequest does. The test also ensures that ThisNodeAddress below is
  // read only in the status in which it is given out.
  if (mNetworkStatus != OrvikNetworkStatus::onsConnect) return;
  mWinsock->SendRequest(requestID, targetValue, optionValue, ThisNodeAddress(), targetNodeAddress);
}

// Added and renewed data is handed to the form in every status; only requests are held back here.
void clsNetworkData::SendAddSyncData(const QString& dataName, const QString& value) {
  mWinsock->AddSyncData(dataName, value, false);
}

void clsNetworkData::SendRenewSyncData(const QString& dataName, const QString& value) {
  mWinsock->RenewSyncData(dataName, value, false);
}

}  // namespace OrvikClient2
