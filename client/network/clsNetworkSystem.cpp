#include "client/network/clsNetworkSystem.h"

#include <QDir>
#include <QWidget>

#include "client/network/BackupFolderName.h"
#include "client/network/ClientChangeCheck.h"
#include "client/network/CloudSavedInfoFile.h"
#include "client/network/HostExpression.h"
#include "client/network/SyncChannels.h"
#include "client/network/LockTargetCheck.h"
#include "client/network/NetworkSystemWindows.h"
#include "client/network/clsCloudData.h"
#include "client/network/clsComputerReply.h"
#include "client/network/clsFileData.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsLockData.h"
#include "client/network/clsNetworkTime.h"
#include "client/network/clsNetworkTreeData.h"
#include "client/network/clsSyncData.h"
#include "client/network/frmWinsock.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/CbasWinAPI.h"
#include "platform/Clock.h"
#include "platform/SpecialFolders.h"

namespace OrvikClient2 {

namespace {

using namespace Common::CbasGeneral;

const QString& kConnect = clsNetworkConfig::kConnectCategory;
const QString kServer = QStringLiteral("SERVER");
const QString kClient = QStringLiteral("CLIENT");
const QString kLocalhost = QStringLiteral("localhost");
constexpr int kMaxStoredHosts = 5;

// Whichever system wrote the expression, a separator of either kind marks a folder.
bool IsFolderExpression(const QString& expression) {
  return expression.contains(QLatin1Char('\\')) || expression.contains(QLatin1Char('/'));
}

bool IsInsideTempFolder(const QString& folder) {
  const QString temp = RemovePathSeparator(ToPlatformSeparators(Common::CbasWinAPI::GetTempFolder()));
  return !temp.isEmpty() && ToPlatformSeparators(folder).contains(temp);
}

}  // namespace

clsNetworkSystem::clsNetworkSystem(QObject* parent) : QObject(parent) {
  configData_.setKeyName(clsNetworkConfig::kSettingsKey);
  networkConfig_.DataSet(&configData_);
  lastType_ = configData_.Value(kConnect, QStringLiteral("LAST_TYPE"), kServer);
  lastHost_ = configData_.Value(kConnect, QStringLiteral("LAST_HOST"), kLocalhost);
  lastFolder_ = configData_.Value(kConnect, QStringLiteral("LAST_FOLDER"));

  link_ = new clsNetworkData(this);
  link_->setDebugMode(debugMode_);
  link_->setProtocolName(QStringLiteral("Orvik 2.0"));
  link_->setDefaultPort(2035);
  connect(link_, &clsNetworkData::FileAdded, this, &clsNetworkSystem::OnFileAdded);
  connect(link_, &clsNetworkData::FileRemoved, this, &clsNetworkSystem::OnFileRemoved);
  connect(link_, &clsNetworkData::Connecting, this, &clsNetworkSystem::OnLinkConnecting);
  connect(link_, &clsNetworkData::Connected, this, &clsNetworkSystem::OnLinkConnected);
  connect(link_, &clsNetworkData::Disconnected, this, &clsNetworkSystem::OnLinkDisconnected);
  connect(link_, &clsNetworkData::ConnectFailed, this, &clsNetworkSystem::OnLinkConnectFailed);
  connect(link_, &clsNetworkData::ListenStarted, this,
          [this] { StoreListening(QString::number(link_->ListenerPort())); });
  connect(link_, &clsNetworkData::ListenStopped, this, [this] { StoreListening(QString()); });
  connect(link_, &clsNetworkData::ListenSlept, this, [this] { StoreListening(QString()); });
  connect(link_, &clsNetworkData::PasswordRequested, this,
          [this](const QString& hostIP, qint32 portNum) {
            NetworkSystemWindows::Current().ShowPasswordWindow(*this, hostIP, portNum);
          });
  connect(link_, &clsNetworkData::CloudPasswordRequested, this,
          [this](const QString& hostIP, qint32 portNum) {
            NetworkSystemWindows::Current().ShowCloudPasswordWindow(*this, hostIP, portNum);
          });

  RegisterChannels();

  // The options data joins here, before the node tree, once it exists.
  networkTreeData_ = new clsNetworkTreeData(this);
  networkTreeData_->SetNetworkDataObject(link_);
  networkTreeData_->SetNetworkLogSyncDataObject(SyncDataObject(QStringLiteral("NETWORK-LOG")));
  lockData_ = new clsLockData(this);
  lockData_->SetNetworkDataObject(link_);
  lockData_->SetNetworkTreeDataObject(networkTreeData_);
  lockData_->SetLockSyncDataObject(SyncDataObject(QStringLiteral("LOCK")));
  computerReply_ = new clsComputerReply(this);
  computerReply_->SetNetworkDataObject(link_);
  networkTime_ = new clsNetworkTime(this);
  networkTime_->SetNetworkDataObject(link_);
  networkTime_->SetNetworkTreeDataObject(networkTreeData_);
  cloudData_ = new clsCloudData(this);
  cloudData_->BindSyncData(SyncDataObject(QStringLiteral("CLOUD")));
}

clsNetworkSystem::~clsNetworkSystem() {
  // The rules may read the node tree; they leave the link before it goes.
  link_->setClientChangeCheck(nullptr);
  clientChangeCheck_.reset();
  lockData_->SetLockTargetCheck(nullptr);
  lockTargetCheck_.reset();
  // Channels and services first, while the link they follow still exists.
  delete computerReply_;
  delete networkTime_;
  delete lockData_;
  delete networkTreeData_;
  delete cloudData_;
  for (int i = 1; i <= channels_.Count(); ++i) delete channels_.Item(i);
  channels_.Clear();
  delete link_;
}

void clsNetworkSystem::SetClientChangeCheck(std::unique_ptr<ClientChangeCheck> check) {
  link_->setClientChangeCheck(check.get());
  clientChangeCheck_ = std::move(check);
}

void clsNetworkSystem::SetLockTargetCheck(std::unique_ptr<LockTargetCheck> check) {
  lockData_->SetLockTargetCheck(check.get());
  lockTargetCheck_ = std::move(check);
}

void clsNetworkSystem::RegisterChannels() {
  clsFolderData* folder = link_->FolderDataObject();
  folder->Clear();
  for (const SyncChannels::Channel& channel : SyncChannels::All())
    if (channel.isEventChannel)
      folder->AddFile(channel.DataName(), channel.FileName(), channel.isLoad,
                      OrvikEncodeType::oecUnicode, channel.isXmlFile);
  folder->FileData(QStringLiteral("NETWORK-LOG"))->setIsFixed(true);
  folder->FileData(QStringLiteral("LOCK"))->setIsFixed(true);
  folder->FileData(QStringLiteral("CHANGES"))->setIsJournal(true);
}

void clsNetworkSystem::PrepareTerminate() {
  if (link_->NetworkStatus() == OrvikNetworkStatus::onsConnect) NormalDisconnect();
}

QWidget* clsNetworkSystem::MainFormObject() const {
  return static_cast<QWidget*>(mainForm_.data());
}

QString clsNetworkSystem::ChannelFileName(const QString& dataName) {
  const SyncChannels::Channel* channel = SyncChannels::Find(dataName);
  return channel != nullptr && channel->isEventChannel ? channel->FileName() : QString();
}

clsSyncData* clsNetworkSystem::SyncDataObject(const QString& dataName) {
  if (!channels_.HasKey(dataName))
    link_->FolderDataObject()->AddFile(dataName, QString(), false, OrvikEncodeType::oecUnicode,
                                       false);
  return channels_.HasKey(dataName) ? channels_.Item(dataName) : nullptr;
}

void clsNetworkSystem::Init(QObject* mainFormObject, const QString& thisNodeDescription,
                            bool allowWinsockConnection, bool allowDataFolderConnection,
                            bool allowListen, bool loadListenerByDefault,
                            bool startBackupByDefault, bool useConnectingDialog,
                            bool useDisconnectDialog) {
  ChangeMainForm(mainFormObject);
  link_->setIsAllowListen(allowListen);
  link_->setThisNodeDescription(thisNodeDescription);
  allowDataFolderConnection_ = allowDataFolderConnection;
  allowWinsockConnection_ = allowWinsockConnection;
  useConnectingDialog_ = useConnectingDialog;
  useDisconnectDialog_ = useDisconnectDialog;
  if (link_->IsAllowListen()) {
    isLoadListener_ = loadListenerByDefault;
    isStartBackup_ = startBackupByDefault;
  }
}

void clsNetworkSystem::ChangeMainForm(QObject* newFormObject) {
  if (newFormObject != nullptr && newFormObject->isWidgetType())
    mainForm_ = newFormObject;
}

QString clsNetworkSystem::ProtocolName() const { return link_->ProtocolName(); }

void clsNetworkSystem::setProtocolName(const QString& name) { link_->setProtocolName(name); }

void clsNetworkSystem::setDebugMode(bool value) {
  debugMode_ = value;
  link_->setDebugMode(value);
}

void clsNetworkSystem::Reconnect() {
  Connect(lastExpression_, QString(), false, link_->CloudUserId());
}

void clsNetworkSystem::Connect(const QString& expression, const QString& password,
                               bool readOnlyMode, const QString& aCloudUserId) {
  QString target = expression;
  QString thePassword = password;
  QString cloudUserId = aCloudUserId;
  isDataMovedFromCloud_ = false;
  if (!TakeCloudHandOver(target, thePassword, cloudUserId)) return;
  lastExpression_ = target;
  if (!target.isEmpty() && IsFolderExpression(target) && allowDataFolderConnection_) {
    ConnectToFolder(target, readOnlyMode);
  } else if (!target.isEmpty() && allowWinsockConnection_) {
    ConnectToHost(target, thePassword, cloudUserId);
  } else {
    OpenConnectDialog(readOnlyMode);
  }
}

// A folder that was handed over to the cloud service asks the user whether to
// join the event in the cloud as a client or to move its data home. False
// when the connection ends here.
bool clsNetworkSystem::TakeCloudHandOver(QString& expression, QString& password,
                                         QString& aCloudUserId) {
  if (expression.isEmpty() || !IsFolderExpression(expression) || !allowDataFolderConnection_)
    return true;
  if (!CloudSavedInfoFile(expression).Exists()) return true;
  const QStringList fields =
      NetworkSystemWindows::Current()
          .AskCloudOption(*this, expression, allowWinsockConnection_)
          .split(QLatin1Char('\t'));
  const QString answer = fields.value(0);
  if (answer == u"Client") {
    // The answer never carries the password: it is taken from the secret
    // store entry of the folder's saved cloud information only here.
    const std::optional<CloudSavedInfo> saved = CloudSavedInfoFile(expression).Read();
    password = saved ? saved->Password : QString();
    expression = fields.value(1);
    aCloudUserId = fields.value(2);
    isStartBackup_ = true;
    return true;
  }
  if (answer == u"Server") {
    isDataMovedFromCloud_ = true;
    emit DataMovedFromCloud();
    return true;
  }
  return false;
}

void clsNetworkSystem::ConnectToFolder(const QString& folder, bool readOnlyMode) {
  lastType_ = kServer;
  configData_.setValue(kConnect, QStringLiteral("LAST_TYPE"), lastType_);
  lastFolder_ = folder;
  if (!IsInsideTempFolder(folder) && !noRefreshLastFolder_)
    configData_.setValue(kConnect, QStringLiteral("LAST_FOLDER"), folder);
  link_->ConnectFolder(folder, readOnlyMode);
}

void clsNetworkSystem::ConnectToHost(const QString& expression, const QString& password,
                                     const QString& aCloudUserId) {
  // A refused host is not kept for the next start.
  const HostExpression::Target target = HostExpression::Parse(expression);
  if (!target.refusal.isEmpty()) {
    link_->RefuseHost(target.refusal);
    return;
  }
  lastType_ = kClient;
  // While a listener of this user runs here, the next start should offer it again.
  if (configData_.Value(kConnect, QStringLiteral("LISTENING")).isEmpty())
    configData_.setValue(kConnect, QStringLiteral("LAST_TYPE"), lastType_);
  lastHost_ = StoredHostList(expression);
  if (expression != kLocalhost)
    configData_.setValue(kConnect, QStringLiteral("LAST_HOST"), lastHost_);
  link_->ConnectHost(target.host, target.port.value_or(link_->DefaultPort()), password,
                     aCloudUserId);
}

// The expression first, then the stored hosts other than it, at most five in all.
QString clsNetworkSystem::StoredHostList(const QString& expression) const {
  QStringList hosts{expression};
  const QStringList stored =
      configData_.Value(kConnect, QStringLiteral("LAST_HOST"), kLocalhost).split(u',');
  for (const QString& host : stored) {
    if (hosts.size() >= kMaxStoredHosts) break;
    if (!host.isEmpty() && host != expression) hosts.append(host);
  }
  return hosts.join(u',');
}

void clsNetworkSystem::OpenConnectDialog(bool readOnlyMode) {
  NetworkSystemWindows& windows = NetworkSystemWindows::Current();
  if (windows.IsConnectDialogOpen()) return;
  lastType_ = configData_.Value(kConnect, QStringLiteral("LAST_TYPE"), kServer);
  lastHost_ = configData_.Value(kConnect, QStringLiteral("LAST_HOST"), kLocalhost);
  lastFolder_ = configData_.Value(kConnect, QStringLiteral("LAST_FOLDER"));
  if (!configData_.Value(kConnect, QStringLiteral("LISTENING")).isEmpty()) {
    QStringList hosts{kLocalhost};
    for (const QString& host : lastHost_.split(u','))
      if (!host.isEmpty() && host != kLocalhost) hosts.append(host);
    lastHost_ = hosts.join(u',');
    lastType_ = kClient;
  }
  ConnectDialogSettings settings;
  settings.LastType = lastType_;
  settings.LastHost = lastHost_;
  settings.LastFolder = lastFolder_;
  settings.DefaultPort = link_->DefaultPort();
  settings.IsAllowListen = link_->IsAllowListen();
  settings.IsLoadListener = isLoadListener_;
  settings.IsStartBackup = isStartBackup_;
  settings.ListenerPort = listenerPort_;
  settings.AllowDataFolderConnection = allowDataFolderConnection_;
  settings.AllowWinsockConnection = allowWinsockConnection_;
  settings.DataName = markerDataName_;
  settings.ReadOnlyMode = readOnlyMode;
  windows.ShowConnectDialog(*this, settings);
}

void clsNetworkSystem::OnConnectDialogSelected(const QString& expression, bool isLoadListener,
                                               qint32 listenerPort, bool isStartBackup,
                                               bool readOnlyMode) {
  isLoadListener_ = isLoadListener;
  listenerPort_ = listenerPort;
  isStartBackup_ = isStartBackup;
  Connect(expression, QString(), readOnlyMode, QString());
}

void clsNetworkSystem::MoveDataFromCloud(const QString& aServerDomain,
                                         const QString& aCloudUserId,
                                         const QString& aDataFolderAndPass) {
  isStartBackup_ = true;
  link_->MoveDataFromCloud(aServerDomain, aCloudUserId, aDataFolderAndPass);
}

void clsNetworkSystem::NormalDisconnect() {
  if (link_->NetworkStatus() != OrvikNetworkStatus::onsConnect) return;
  emit NormalDisconnecting();
  Disconnect();
}

void clsNetworkSystem::Disconnect() {
  if (link_->NetworkStatus() == OrvikNetworkStatus::onsDisconnect) return;
  isDisconnectRequested_ = true;
  switch (link_->NetworkConnectionType()) {
    case OrvikNetworkConnectionType::onctWinsock:
      link_->DisconnectHost();
      break;
    case OrvikNetworkConnectionType::onctFolder:
      link_->DisconnectFolder();
      break;
    case OrvikNetworkConnectionType::onctNone:
      break;
  }
}

// The base is made (one level) when missing; without it there is no backup.
QString clsNetworkSystem::BackupFolderName() const {
  const QString setting = configData_.Value(kConnect, QStringLiteral("BACKUP_FOLDER"));
  const QString base =
      setting.isEmpty()
          ? AddPathSeparator(Platform::SpecialFolders::Documents()) +
                AddPathSeparator(QStringLiteral("Orvik2")) +
                AddPathSeparator(QStringLiteral("AutoBackup"))
          : AddPathSeparator(ToPlatformSeparators(setting));
  QDir().mkdir(base);
  if (!FolderExists(base)) return QString();
  return OrvikClient2::BackupFolderName(base, Platform::Clock::Current().CurrentDateTime(),
                                        link_->TopNodeName(), link_->ConnectFolderName());
}

void clsNetworkSystem::StartBackup() {
  const QString folder = BackupFolderName();
  if (!folder.isEmpty()) link_->StartBackup(folder);
}

void clsNetworkSystem::OnFileAdded(clsFileData* fileData) {
  const QString dataName = fileData->DataName();
  if (channels_.HasKey(dataName)) {
    channels_.Item(dataName)->SetFileDataObject(fileData);
    return;
  }
  auto* channel = new clsSyncData(this);
  channel->SetNetworkDataObject(link_);
  channel->SetFileDataObject(fileData);
  channels_.Add(channel, dataName);
}

void clsNetworkSystem::OnFileRemoved(const QString& dataName) {
  if (!channels_.HasKey(dataName)) return;
  clsSyncData* channel = channels_.Item(dataName);
  channel->SetFileDataObject(nullptr);
  channel->SetNetworkDataObject(nullptr);
  channels_.Remove(dataName);
  channel->deleteLater();
}

void clsNetworkSystem::OnLinkConnecting() {
  emit Connecting();
  if (useConnectingDialog_) NetworkSystemWindows::Current().ShowConnectingWindow(*this);
}

void clsNetworkSystem::OnLinkConnected() {
  connectedAsClient_ = link_->NetworkConnectionType() == OrvikNetworkConnectionType::onctWinsock;
  if (connectedAsClient_ && isStartBackup_) StartBackup();
  if (isLoadListener_) {
    link_->setNodesPerComputer(NodesPerComputerSetting());
    link_->StartListen(listenerPort_);
  } else {
    link_->StopListen();
  }
  emit Connected();
}

void clsNetworkSystem::OnLinkDisconnected() {
  emit Disconnected();
  if (isDisconnectRequested_) {
    isDisconnectRequested_ = false;
    return;
  }
  // A client of a node on this same computer has lost its event all the same.
  if (useDisconnectDialog_ && connectedAsClient_)
    NetworkSystemWindows::Current().ShowDisconnectNotice(*this);
}

void clsNetworkSystem::OnLinkConnectFailed() { emit ConnectFailed(); }

int clsNetworkSystem::NodesPerComputerSetting() const {
  bool isNumber = false;
  const int nodes =
      configData_.Value(kConnect, QStringLiteral("NODES_PER_COMPUTER")).toInt(&isNumber);
  return isNumber && nodes >= 1 ? nodes : frmWinsock::kDefaultNodesPerComputer;
}

void clsNetworkSystem::StoreListening(const QString& value) {
  configData_.setValue(kConnect, QStringLiteral("LISTENING"), value);
}

}  // namespace OrvikClient2
