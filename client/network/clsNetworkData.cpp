#include "client/network/clsNetworkData.h"

#include <QRandomGenerator>

#include "client/network/clsFolderData.h"
#include "client/network/clsRequest.h"
#include "client/network/frmWinsock.h"

namespace OrvikClient2 {

clsNetworkData::clsNetworkData(QObject* parent)
    : SyncDataLink(parent), mWinsock(new frmWinsock(this)), mFolderData(new clsFolderData(this)) {}

clsNetworkData::~clsNetworkData() = default;

qint32 clsNetworkData::NewRandomId() {
  return static_cast<qint32>(QRandomGenerator::system()->bounded(1, 100000001));
}

QString clsNetworkData::ThisComputerName() const { return mWinsock->ThisComputerName(); }
QString clsNetworkData::ThisComputerIP() const { return mWinsock->ThisComputerIP(); }
QString clsNetworkData::ThisNodeDescription() const { return mWinsock->ThisNodeDescription(); }
void clsNetworkData::setThisNodeDescription(const QString& description) {
  mWinsock->setThisNodeDescription(description);
}
QString clsNetworkData::ThisNodeAddress() const { return QString(); }
QString clsNetworkData::ThisNodePassword() const { return mWinsock->ThisNodePassword(); }
void clsNetworkData::setThisNodePassword(const QString& password) {
  mWinsock->setThisNodePassword(password);
}
bool clsNetworkData::IsRootNode() const { return false; }
bool clsNetworkData::IsListen() const { return mWinsock->IsListen(); }
bool clsNetworkData::IsListenSleep() const { return mWinsock->IsListenSleep(); }
bool clsNetworkData::IsLinkSleep() const { return mWinsock->IsLinkSleep(); }
bool clsNetworkData::IsClientConnected(qint16) const { return false; }
bool clsNetworkData::IsClientSlept(qint16) const { return false; }
QString clsNetworkData::ClientIP(qint16) const { return QString(); }
QString clsNetworkData::RemoteComputerName() const { return QString(); }
QString clsNetworkData::RemoteDescription() const { return QString(); }
QString clsNetworkData::RemoteIP() const { return QString(); }
QString clsNetworkData::ClientComputerName(qint16) const { return QString(); }
QString clsNetworkData::ClientDescription(qint16) const { return QString(); }
double clsNetworkData::ClientLastAccessTime(qint16) const { return 0.0; }
QString clsNetworkData::ProtocolName() const { return mWinsock->ProtocolName(); }
void clsNetworkData::setProtocolName(const QString& name) { mWinsock->setProtocolName(name); }
void clsNetworkData::StartListen(qint32) {}
void clsNetworkData::StopListen() {}
std::unique_ptr<clsRequest> clsNetworkData::RequestObject() {
  auto request = std::make_unique<clsRequest>();
  request->SetNetworkDataObject(this);
  return request;
}
void clsNetworkData::StartBackup(const QString&) {}
void clsNetworkData::StopBackup() {}
bool clsNetworkData::IsAllowListen() const { return mIsAllowListen; }
void clsNetworkData::setIsAllowListen(bool allow) { mIsAllowListen = allow; }
void clsNetworkData::SendRequest(qint32, const QString&, const QString&, const QString&) {}
std::optional<QStringList> clsNetworkData::InitData(const QString&) const { return std::nullopt; }
QString clsNetworkData::ConnectFolderName() const { return QString(); }
QString clsNetworkData::TopNodeName() const { return QString(); }
qint32 clsNetworkData::ListenerPort() const { return 0; }
QString clsNetworkData::ReplyFunctionList() { return QString(); }
QString clsNetworkData::FailedRemoteHost() const { return mWinsock->FailedRemoteHost(); }
void clsNetworkData::ConnectFolder(const QString&, bool) {}
void clsNetworkData::DisconnectFolder() {}
void clsNetworkData::ConnectHost(const QString&, qint32, const QString&, const QString&) {}
void clsNetworkData::DisconnectHost() {}
void clsNetworkData::MoveDataFromCloud(const QString&, const QString&, const QString&) {}
void clsNetworkData::SendAddSyncData(const QString&, const QString&) {}
void clsNetworkData::SendRenewSyncData(const QString&, const QString&) {}
void clsNetworkData::setDebugMode(bool debugMode) { mDebugMode = debugMode; }

}  // namespace OrvikClient2
