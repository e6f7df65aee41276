#include "client/system/clsClientSystem.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsManagerEvent.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkTreeData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/QtNetworkSystemWindows.h"
#include "client/system/ClientSystemWindows.h"
#include "client/system/DataSystemComponent.h"
#include "client/system/EventIdentity.h"
#include "client/system/LocalStartUp.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "platform/Clock.h"
#include "platform/PrivateFolder.h"

namespace OrvikClient2 {

namespace {

QWidget* AsWindow(QObject* object) {
  return object != nullptr && object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
}

// Removes what earlier runs left in the program's temporary folder: every
// subfolder and file last changed at or before midnight starting the day
// before yesterday. An item in use or gone already is skipped. A symbolic
// link is never followed: it goes by its own date, and only the link itself.
void ClearOldTemporaryFiles() {
  const QString folderPath = Common::basCommonFunction::GetAppTempFolder();
  if (folderPath.isEmpty()) return;
  const QDateTime limit(Platform::Clock::Current().CurrentDateTime().date().addDays(-2),
                        QTime(0, 0));
  const QDir folder(folderPath);
  const QDir::Filters everyEntry = QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
  for (const QFileInfo& entry : folder.entryInfoList(QDir::Dirs | QDir::NoSymLinks | everyEntry)) {
    if (entry.lastModified() <= limit) QDir(entry.filePath()).removeRecursively();
  }
  for (const QFileInfo& entry : folder.entryInfoList(QDir::AllEntries | everyEntry)) {
    if (entry.isDir() && !entry.isSymLink()) continue;
    if (Platform::PrivateFolder::OwnLastModified(entry.filePath()) <= limit)
      QFile::remove(entry.filePath());
  }
}

}  // namespace

clsClientSystem::clsClientSystem(QObject* parent)
    : clsClientSystem(ClientComponentFactories(), parent) {}

clsClientSystem::clsClientSystem(std::vector<ClientComponentFactory> componentFactories,
                                 QObject* parent)
    : QObject(parent), componentFactories_(std::move(componentFactories)) {
  Common::basCommonFunction::LoadCommonSettings();
  Common::basCommonFunction::LoadResourceTexts();
  configData_.setKeyName(QStringLiteral("Orvik\\2.0\\Client"));
}

clsClientSystem::~clsClientSystem() {
  // The later components lean on the network system; they go first.
  while (!components_.empty()) components_.pop_back();
  delete localStartUp_;
  delete networkSystem_;
  if (networkWindows_ && &NetworkSystemWindows::Current() == networkWindows_.get())
    NetworkSystemWindows::SetCurrent(nullptr);
}

clsDataSystem* clsClientSystem::DataSystemObject() const {
  const auto* component = Component<DataSystemComponent>();
  return component != nullptr ? component->DataSystem() : nullptr;
}

QWidget* clsClientSystem::MainFormObject() const { return AsWindow(mainForm_); }

void clsClientSystem::Init(QObject* mainFormObject, const QString& thisNodeDescription,
                           bool allowWinsockConnection, bool allowDataFolderConnection,
                           bool allowListen, bool loadListenerByDefault,
                           bool startBackupByDefault, bool /*loadLocalNameData*/,
                           bool /*loadLocalEmitData*/, bool showStartLogo) {
  if (debugMode_)
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("clsClientSystem.Init Started"));
  if (showStartLogo) ClearOldTemporaryFiles();
  mainForm_ = AsWindow(mainFormObject);

  localStartUp_ = new LocalStartUp(this);
  connect(localStartUp_, &LocalStartUp::Initialized, this, &clsClientSystem::Initialized);
  localStartUp_->Init(MainFormObject(), showStartLogo);

  if (MainFormObject() != nullptr && !NetworkSystemWindows::IsInstalled()) {
    networkWindows_ = std::make_unique<QtNetworkSystemWindows>();
    NetworkSystemWindows::SetCurrent(networkWindows_.get());
  }
  networkSystem_ = new clsNetworkSystem(this);
  networkSystem_->setDebugMode(debugMode_);
  // The network system's own connecting window and disconnect notice stay off:
  // the client system decides on the notice itself.
  networkSystem_->Init(MainFormObject(), thisNodeDescription, allowWinsockConnection,
                       allowDataFolderConnection, allowListen, loadListenerByDefault,
                       startBackupByDefault, false, false);
  connect(networkSystem_, &clsNetworkSystem::Connecting, this, &clsClientSystem::Connecting);
  connect(networkSystem_, &clsNetworkSystem::Connected, this, &clsClientSystem::OnConnected);
  connect(networkSystem_, &clsNetworkSystem::Disconnected, this,
          &clsClientSystem::OnDisconnected);
  connect(networkSystem_, &clsNetworkSystem::ConnectFailed, this,
          &clsClientSystem::ConnectFailed);
  connect(networkSystem_, &clsNetworkSystem::NormalDisconnecting, this,
          [this] { normalDisconnect_ = true; });

  for (const ClientComponentFactory& factory : componentFactories_) {
    std::unique_ptr<ClientComponent> component = factory();
    component->setDebugMode(debugMode_);
    component->Init(*this);
    components_.push_back(std::move(component));
  }

  initialized_ = true;
  localStartUp_->OtherComponentsInitialized();
  if (debugMode_)
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("clsClientSystem.Init Finished"));
}

void clsClientSystem::ChangeMainForm(QObject* newFormObject) {
  QWidget* newForm = AsWindow(newFormObject);
  if (newForm == nullptr) return;
  mainForm_ = newForm;
  if (!initialized_) return;
  networkSystem_->ChangeMainForm(newForm);
  for (const auto& component : components_) component->ChangeMainForm(newForm);
}

OrvikNetworkStatus clsClientSystem::NetworkStatus() const {
  return networkSystem_ == nullptr ? OrvikNetworkStatus::onsDisconnect
                                   : networkSystem_->NetworkDataObject()->NetworkStatus();
}

void clsClientSystem::Connect(const QString& expression, bool readOnlyMode) {
  if (networkSystem_ == nullptr || NetworkStatus() != OrvikNetworkStatus::onsDisconnect) return;
  networkSystem_->Connect(expression, QString(), readOnlyMode, QString());
}

void clsClientSystem::Disconnect() {
  if (NetworkStatus() == OrvikNetworkStatus::onsDisconnect) return;
  normalDisconnect_ = true;
  networkSystem_->Disconnect();
}

void clsClientSystem::setDebugMode(bool value) {
  debugMode_ = value;
  if (initialized_) {
    for (const auto& component : components_) component->setDebugMode(value);
    networkSystem_->setDebugMode(value);
  }
  emit DebugModeChanged(value);
  if (value) Common::basCommonFunction::WriteEnvironmentLog();
}

void clsClientSystem::AddFunctionStartLog(const QString& functionName, qint32 workingIndex) {
  networkSystem_->NetworkTreeDataObject()->AddFunctionStartLog(functionName, workingIndex);
}

void clsClientSystem::AddFunctionStopLog(const QString& functionName, qint32 workingIndex) {
  networkSystem_->NetworkTreeDataObject()->AddFunctionStopLog(functionName, workingIndex);
}

void clsClientSystem::AddFunctionConditionChangeLog(const QString& functionName,
                                                    const QString& condition,
                                                    qint32 workingIndex) {
  networkSystem_->NetworkTreeDataObject()->AddFunctionConditionChangeLog(functionName, condition,
                                                                         workingIndex);
}

QObject* clsClientSystem::CheckInterceptObjectWindow(const QVariant& objectValue) {
  QObject* useAnotherForm = nullptr;
  emit ShowObjectWindow(objectValue, useAnotherForm);
  return useAnotherForm;
}

void clsClientSystem::PrepareTerminate() {
  for (const auto& component : components_) component->PrepareTerminate();
  if (networkSystem_ != nullptr) networkSystem_->PrepareTerminate();
  emit Terminating();
}

void clsClientSystem::OnConnected() {
  const clsNetworkData* link = networkSystem_->NetworkDataObject();
  connectedAsRoot_ = link->IsRootNode();
  connectedRemoteName_ = connectedAsRoot_ ? QString() : link->RemoteComputerName();
  if (connectedAsRoot_) KeepEventIdentityInShape();
  emit Connected();
}

// The new identity goes out like every other change of the event settings:
// through the root's relay to every node.
void clsClientSystem::KeepEventIdentityInShape() {
  const clsDataSystem* dataSystem = DataSystemObject();
  clsEventData* eventData = dataSystem != nullptr ? dataSystem->EventDataObject() : nullptr;
  if (eventData == nullptr ||
      !EventIdentity::NeedsNewEventId(eventData->EventDate(), eventData->EventId()))
    return;
  clsManagerEvent newEvent;
  newEvent.setEventData(*eventData);
  newEvent.setEventId(EventIdentity::NewEventId(eventData->EventDate()));
  eventData->Refresh(newEvent);
}

// No notice for a disconnect that was asked for, for the root, or for a
// client of a node on this same computer.
bool clsClientSystem::IsLinkLossExpected() const {
  return connectedAsRoot_ ||
         connectedRemoteName_ == networkSystem_->NetworkDataObject()->ThisComputerName() ||
         connectedRemoteName_ == u"localhost";
}

void clsClientSystem::OnDisconnected() {
  emit Disconnected();
  if (normalDisconnect_) {
    normalDisconnect_ = false;
    return;
  }
  if (!IsLinkLossExpected()) ClientSystemWindows::Current().ShowDisconnectNotice(*this);
}

}  // namespace OrvikClient2
