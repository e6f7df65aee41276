/*
 * Builds the running client from a local system, a network system and a list of components made by
 * factories, and leads them from Init through connecting and disconnecting to PrepareTerminate.
 * The accessors look a component up by type and give nullptr when it is absent, so callers have to
 * test the result. Two flags carry state from one network event to the next: whether a disconnect
 * was asked for, and whether this node was the root. The style methods combine the local style
 * table with the kinds of classes in the event data and the stored personal choices.
 */
#include "client/system/clsClientSystem.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include "client/base/clsStyleItem.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsEventData.h"
#include "client/data/clsManagerEvent.h"
#include "client/data/clsRelayData.h"
#include "client/entities/clsClassData.h"
#include "client/entities/clsOptionsData.h"
#include "client/entities/clsPersonalData.h"
#include "client/entities/clsRunnerData.h"
#include "client/journal/ClientChangeSenderCheck.h"
#include "client/journal/clsChangesData.h"
#include "client/journal/clsOperationData.h"
#include "client/journal/clsLocalSystem.h"
#include "client/network/QtNetworkSystemWindows.h"
#include "client/network/basClient.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/network/clsNetworkTreeData.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsTeamSystem.h"
#include "client/services/clsServiceSystem.h"
#include "client/services/clsSystemEventListener.h"
#include "client/styles/clsStyleData.h"
#include "client/system/ClientLocalSystemParts.h"
#include "client/system/ClientSystemWindows.h"
#include "client/system/FirstRunSetup.h"
#include "client/system/DataSystemComponent.h"
#include "client/system/EventIdentity.h"
#include "client/system/EventLockTargets.h"
#include "client/system/LocalFolderSettings.h"
#include "client/system/OperationDataComponent.h"
#include "client/system/ServiceSystemComponent.h"
#include "client/system/XmlDataComponent.h"
#include "client/system/frmVersion.h"
#include "common/CbasCabinet.h"
#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/CbasWinAPI.h"
#include "common/CclsSort.h"
#include "common/basCommonFunctionDebugLog.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "common/basCommonFunctionTextForms.h"
#include "common/basCommonFunctionWindows.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/PrivateFolder.h"
#include "platform/Prompt.h"

namespace OrvikClient2 {

namespace {

// isWidgetType() makes the static cast valid; null and objects that are no widgets both give
// nullptr.
QWidget* AsWindow(QObject* object) {
  return object != nullptr && object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
}

// Removes what earlier runs left in the program's temporary folder: every
// subfolder and file last changed at or before midnight starting the day
// before yesterday. An item in use or gone already is skipped. A symbolic
// link is never followed: it goes by its own date, and only the link itself.
void ClearOldTemporaryFiles() {
  const QString folderPath = Common::basCommonFunction::GetAppTempFolder();
  // QDir takes an empty path as the current directory, so without this return the loops below
  // would delete files there.
  if (folderPath.isEmpty()) return;
  // On 10 May at 15:00 the limit is 8 May 00:00: an item changed on 7 May at 23:00 goes, one
  // changed on 8 May at 09:00 stays.
  const QDateTime limit(Platform::Clock::Current().CurrentDateTime().date().addDays(-2),
                        QTime(0, 0));
  const QDir folder(folderPath);
  const QDir::Filters everyEntry = QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
  // First pass, real folders only: NoSymLinks keeps links out, so the recursive removal never
  // starts at a linked folder. The folder's own date decides, not the dates of the files within
  // it.
  for (const QFileInfo& entry : folder.entryInfoList(QDir::Dirs | QDir::NoSymLinks | everyEntry)) {
    if (entry.lastModified() <= limit) QDir(entry.filePath()).removeRecursively();
  }
  for (const QFileInfo& entry : folder.entryInfoList(QDir::AllEntries | everyEntry)) {
    // Folders the first pass kept are skipped. isDir() is also true for a link to a folder, so the
    // second test lets such links through to be judged as links.
    if (entry.isDir() && !entry.isSymLink()) continue;
    // QFileInfo::lastModified() would give the date of a link's target; here the link's own date
    // counts, and QFile::remove takes away the link alone.
    if (Platform::PrivateFolder::OwnLastModified(entry.filePath()) <= limit)
      QFile::remove(entry.filePath());
  }
}

// Which kinds of classes the event holds, for the styles that depend on them.
struct EventClassKinds {
  bool relay = false;
  bool score = false;
  bool team = false;
};

// A flag is set only when the role holds an object of the expected type with at least one class in
// its table. With no data system all three stay false.
EventClassKinds ClassKindsOf(const clsDataSystem* dataSystem) {
  EventClassKinds kinds;
  if (dataSystem == nullptr) return kinds;
  if (const auto* relay =
          dynamic_cast<const clsRelayData*>(dataSystem->DataObject(DataObjectRole::Relay)))
    kinds.relay = !relay->RelayClassDataTable()->IsEmpty();
  if (const auto* score =
          dynamic_cast<const clsScoreData*>(dataSystem->DataObject(DataObjectRole::Score)))
    kinds.score = !score->ScoreClassTable().IsEmpty();
  if (const auto* team =
          dynamic_cast<const clsTeamSystem*>(dataSystem->DataObject(DataObjectRole::Team)))
    kinds.team = !team->TeamClassDataTable().IsEmpty();
  return kinds;
}

}  // namespace

clsClientSystem::clsClientSystem(QObject* parent)
    : clsClientSystem(ClientComponentFactories(), parent) {}

// Loads the settings and texts and creates the event listener, but neither the local nor the
// network system; those wait for Init, and until then the members for them are null.
clsClientSystem::clsClientSystem(std::vector<ClientComponentFactory> componentFactories,
                                 QObject* parent)
    : ClientSystemHost(parent), componentFactories_(std::move(componentFactories)) {
  Common::basCommonFunction::LoadCommonSettings();
  Common::basCommonFunction::LoadResourceTexts();
  configData_.setKeyName(kSettingsKey);
  systemEventListener_ = std::make_unique<clsSystemEventListener>();
  systemEventListener_->SetClientSystemObject(*this);
}

clsClientSystem::~clsClientSystem() {
  // The listener was given a reference to this object, so it goes before anything it could reach
  // through it.
  systemEventListener_.reset();
  // The later components lean on the network system; they go first.
  while (!components_.empty()) components_.pop_back();
  // The network system is also a QObject child of this object. Left to the base class it would be
  // freed only after all members, the local system and the windows among them; deleted here, it
  // removes itself from the parent's list and is not freed twice. After a construction without
  // Init the pointer is null, which delete accepts.
  delete networkSystem_;
  // Uninstalls the windows only if they are still the ones this object installed; a set put in by
  // someone else since then stays.
  if (networkWindows_ && &NetworkSystemWindows::Current() == networkWindows_.get())
    NetworkSystemWindows::SetCurrent(nullptr);
}

// Null until Init has added the component to the list, and for good if no factory makes one.
clsDataSystem* clsClientSystem::DataSystemObject() const {
  const auto* component = Component<DataSystemComponent>();
  return component != nullptr ? component->DataSystem() : nullptr;
}

clsOperationData* clsClientSystem::OperationDataObject() const {
  const auto* component = Component<OperationDataComponent>();
  return component != nullptr ? component->OperationData() : nullptr;
}

clsServiceSystem* clsClientSystem::ServiceSystemObject() const {
  const auto* component = Component<ServiceSystemComponent>();
  return component != nullptr ? component->ServiceSystemObject() : nullptr;
}

QWidget* clsClientSystem::MainFormObject() const { return AsWindow(mainForm_); }

clsXmlData* clsClientSystem::XmlDataObject() const {
  const auto* component = Component<XmlDataComponent>();
  return component != nullptr ? component->XmlData() : nullptr;
}

AutoPrintStyles* clsClientSystem::AutoPrintStylesObject() const {
  return Component<XmlDataComponent>();
}

// The option is asked first: with score data switched off the result is null even when the event
// data hold a score object.
clsScoreClassData* clsClientSystem::GetScoreClassData(const clsClassData* classData) const {
  if (classData == nullptr || optionsData_ == nullptr || !optionsData_->IsUseScoreData())
    return nullptr;
  const clsDataSystem* dataSystem = DataSystemObject();
  const auto* scoreData =
      dataSystem ? dynamic_cast<const clsScoreData*>(dataSystem->DataObject(DataObjectRole::Score))
                 : nullptr;
  return scoreData ? scoreData->ScoreClassData(classData->ObjectId()) : nullptr;
}

clsScoreRunnerData* clsClientSystem::GetScoreRunnerData(const clsScoreClassData* scoreClassData,
                                                        const clsRunnerData* runnerData) const {
  if (scoreClassData == nullptr || runnerData == nullptr) return nullptr;
  const clsDataSystem* dataSystem = DataSystemObject();
  auto* scoreData = dataSystem
                        ? dynamic_cast<clsScoreData*>(dataSystem->DataObject(DataObjectRole::Score))
                        : nullptr;
  return scoreData ? scoreData->ScoreRunnerData(runnerData->ObjectId(), false) : nullptr;
}

clsCardManager* clsClientSystem::CardManagerObject() const {
  const clsServiceSystem* services = ServiceSystemObject();
  return services != nullptr ? services->CardManagerObject() : nullptr;
}

clsConfigData* clsClientSystem::ServiceConfigDataObject() const {
  clsServiceSystem* services = ServiceSystemObject();
  return services != nullptr ? services->ConfigDataObject() : nullptr;
}

clsSIReadingService* clsClientSystem::SIReadingServiceObject() const {
  clsServiceSystem* services = ServiceSystemObject();
  return services != nullptr ? services->SIReadingServiceObject() : nullptr;
}

clsEmitReadingService* clsClientSystem::EmitReadingServiceObject() const {
  clsServiceSystem* services = ServiceSystemObject();
  return services != nullptr ? services->EmitReadingServiceObject() : nullptr;
}

clsEmitLiveService* clsClientSystem::EmitLiveServiceObject() const {
  clsServiceSystem* services = ServiceSystemObject();
  return services != nullptr ? services->EmitLiveServiceObject() : nullptr;
}


// Starts the parts in the order they depend on each other: local system, network system,
// components, and last the lock check, which is given the whole client. Moving a step up would
// hand a part something that does not exist yet.
void clsClientSystem::Init(QObject* mainFormObject, const QString& thisNodeDescription,
                           bool allowWinsockConnection, bool allowDataFolderConnection,
                           bool allowListen, bool loadListenerByDefault,
                           bool startBackupByDefault, bool loadLocalNameData,
                           bool loadLocalEmitData, bool showStartLogo) {
  if (debugMode_)
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("clsClientSystem.Init Started"));
  // showStartLogo also decides whether old temporary files are cleared, so a start without the
  // logo leaves the folder as it is.
  if (showStartLogo) ClearOldTemporaryFiles();
  mainForm_ = AsWindow(mainFormObject);

  localSystem_ = std::make_unique<clsLocalSystem>();
  localSystem_->SetParts(std::make_unique<ClientLocalSystemParts>(*localSystem_));
  localSystem_->setDebugMode(debugMode_);
  // Connected before the local system's Init, so an Initialized signal sent during that call is
  // passed on as well.
  connect(localSystem_.get(), &clsLocalSystem::Initialized, this, &clsClientSystem::Initialized);
  localSystem_->Init(MainFormObject(), loadLocalNameData, loadLocalEmitData, showStartLogo);

  // Windows are installed only for a client with a main form and only if nobody has installed a
  // set before. Otherwise networkWindows_ stays null, and the destructor leaves the installed set
  // alone.
  if (MainFormObject() != nullptr && !NetworkSystemWindows::IsInstalled()) {
    networkWindows_ = std::make_unique<QtNetworkSystemWindows>();
    NetworkSystemWindows::SetCurrent(networkWindows_.get());
  }
  networkSystem_ = new clsNetworkSystem(this);
  networkSystem_->setDebugMode(debugMode_);
  // The options data tells the data folder which optional blocks the event
  // holds; the sender rules keep each node to its own chat lines and settings.
  optionsData_ = clsOptionsData::ServeOn(*networkSystem_);
  ClientChangeSenderCheck::InstallOn(*networkSystem_);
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
  // Marks an orderly end that the network system starts itself in the same way Disconnect() does,
  // so OnDisconnected shows no notice for it.
  connect(networkSystem_, &clsNetworkSystem::NormalDisconnecting, this,
          [this] { normalDisconnect_ = true; });

  for (const ClientComponentFactory& factory : componentFactories_) {
    std::unique_ptr<ClientComponent> component = factory();
    component->setDebugMode(debugMode_);
    // A component joins the list only after its own Init. While it runs, Component finds the ones
    // made earlier but not the component itself, so the order of the factories is the order of
    // dependence.
    component->Init(*this);
    components_.push_back(std::move(component));
  }

  // As a root, the client system grants locks on the records its data holds.
  networkSystem_->SetLockTargetCheck(std::make_unique<EventLockTargets>(*this));
  // Set once everything exists. ChangeMainForm and setDebugMode use it to decide whether the
  // network system and the components can be told.
  initialized_ = true;
  localSystem_->OtherComponentsInitialized();
  if (debugMode_)
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("clsClientSystem.Init Finished"));
}

// Null or an object that is no widget leaves the present main form in place. Before Init has
// finished only the pointer changes, since the parts may not be there yet.
void clsClientSystem::ChangeMainForm(QObject* newFormObject) {
  QWidget* newForm = AsWindow(newFormObject);
  if (newForm == nullptr) return;
  mainForm_ = newForm;
  if (!initialized_) return;
  localSystem_->ChangeMainForm(newForm);
  networkSystem_->ChangeMainForm(newForm);
  for (const auto& component : components_) component->ChangeMainForm(newForm);
}

// Before Init the answer is onsDisconnect, which Disconnect() relies on.
OrvikNetworkStatus clsClientSystem::NetworkStatus() const {
  return networkSystem_ == nullptr ? OrvikNetworkStatus::onsDisconnect
                                   : networkSystem_->NetworkDataObject()->NetworkStatus();
}

int clsClientSystem::UnconfirmedChangeCount() const {
  const clsDataSystem* dataSystem = DataSystemObject();
  const clsChangesData* journal = dataSystem ? dataSystem->ChangesDataObject() : nullptr;
  return journal ? journal->NetworkWaitList().Count() : 0;
}

void clsClientSystem::Connect(const QString& expression, bool readOnlyMode) {
  // Does nothing in any state but onsDisconnect, so a second call while a connection is being made
  // or is open has no effect.
  if (networkSystem_ == nullptr || NetworkStatus() != OrvikNetworkStatus::onsDisconnect) return;
  networkSystem_->Connect(expression, QString(), readOnlyMode, QString());
}

void clsClientSystem::Disconnect() {
  // Doubles as the null test: without a network system the status is onsDisconnect, so the call
  // below is not reached.
  if (NetworkStatus() == OrvikNetworkStatus::onsDisconnect) return;
  // Set before the call, so that OnDisconnected finds it even when the signal comes from within
  // Disconnect().
  normalDisconnect_ = true;
  networkSystem_->Disconnect();
}

// The local system exists earlier in Init than the other parts, hence its separate test. Parts
// that do not exist yet take the mode from debugMode_ when Init creates them.
void clsClientSystem::setDebugMode(bool value) {
  debugMode_ = value;
  if (localSystem_) localSystem_->setDebugMode(value);
  if (initialized_) {
    for (const auto& component : components_) component->setDebugMode(value);
    networkSystem_->setDebugMode(value);
  }
  emit DebugModeChanged(value);
  // Written at each call with true, also when the mode was on already.
  if (value) Common::basCommonFunction::WriteEnvironmentLog();
}

// Needs the network system, so this and the two log methods below may be called only once Init has
// created it.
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

bool clsClientSystem::NeedsVersionUp() const { return FirstRunSetup::IsNeeded(); }

void clsClientSystem::CheckVersionUp() {
  if (!NeedsVersionUp()) return;
  ClientSystemWindows::Current().ShowSetupWindow(MainFormObject(),
                                                 Common::basCommonFunction::GetAppBaseFolder());
}

void clsClientSystem::UnpackDefaultStyle(qintptr aWindowHandler) {
  const QString folder = LocalFolderSettings().DefaultStyleFolder();
  // Replaces the folder instead of adding to it: styles no longer in the cabinet disappear, and so
  // does anything a user put there. The removal takes the folder itself too, so it has to be
  // created again before the files are extracted.
  QDir(folder).removeRecursively();
  Common::CbasGeneral::CreateFolders(folder);
  Common::CbasCabinet::ExtractCabinet(
      aWindowHandler, Common::basCommonFunction::GetAppBaseFolder() + QStringLiteral("Style.cab"),
      folder, QStringLiteral("*.*"), QStringLiteral("-i"));
}

// Keeps to one version window: if one is open, it gets the focus and no second one is made.
void clsClientSystem::ShowVersionDialog() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<frmVersion*>(window) == nullptr) continue;
    Common::basCommonFunction::SafeSetFocus(window);
    // Only a minimized window is restored, so a maximized one keeps its size.
    if (window->isMinimized()) window->showNormal();
    return;
  }
  Common::basCommonFunction::ShowFormModeless(MainFormObject(), new frmVersion(MainFormObject()));
}

QString clsClientSystem::ManualStartPage() {
  return Common::CbasGeneral::AddPathSeparator(Common::basCommonFunction::GetAppBaseFolder()) +
         QStringLiteral("Manual/index.htm");
}

bool clsClientSystem::HasManual() {
  return Common::CbasGeneral::FileExists(ManualStartPage());
}

void clsClientSystem::ShowManual() {
  const QString startPage = ManualStartPage();
  const QString manual = Common::CbasGeneral::GetFolderPart(startPage);
  // Tries to open the page without asking HasManual() first, so a page that exists but cannot be
  // opened leads to the message too.
  if (Common::CbasWinAPI::ShellOpen(0, startPage, manual, QString()) ==
      Common::CbasWinAPI::kShellSuccess)
    return;
  // Without a word the menu would seem to do nothing.
  Platform::Prompt::Message message;
  message.text = Common::basCommonFunction::FormatResourceText(
      QStringLiteral("RES_MESSAGE_MANUAL_NOT_FOUND"),
      Common::CbasGeneral::ToPlatformSeparators(startPage));
  message.title = QStringLiteral("Orvik 2");
  message.icon = Platform::Prompt::Icon::Information;
  Platform::Prompt::Current().ShowMessage(message);
}

QString clsClientSystem::ShowOpenDialog(const QString& TitleValue, const QString& FilterValue,
                                        const QString& DefaultFileName,
                                        const QString& DefaultFolder) {
  return basClient::ShowOpenDialog(TitleValue, FilterValue, DefaultFileName, DefaultFolder);
}

QString clsClientSystem::ShowSaveDialog(const QString& TitleValue, const QString& FilterValue,
                                        const QString& DefaultFileName,
                                        const QString& DefaultFolder, bool NoCaution) {
  return basClient::ShowSaveDialog(TitleValue, FilterValue, DefaultFileName, DefaultFolder,
                                   NoCaution);
}

// Filters the style table by method and target, where an empty aStyleType matches each type, then
// fills the result in sorted order. The order matters to callers: ExportStyleDefaultObjectId takes
// the first entry as the default.
StyleTable clsClientSystem::StyleTable(const QString& aMethodType, const QString& aTargetType,
                                       const QString& aStyleType, bool aIgnoreDependence) const {
  // The qualified name is needed because inside this method StyleTable means the method, not the
  // type.
  OrvikClient2::StyleTable styles;
  const clsStyleData* styleData = localSystem_ ? localSystem_->StyleDataObject() : nullptr;
  if (styleData == nullptr) return styles;
  const EventClassKinds event = ClassKindsOf(DataSystemObject());
  Common::CclsSort sorted;
  for (const auto& style : styleData->Table()) {
    if (style->MethodType != aMethodType || style->TargetType != aTargetType) continue;
    if (!aStyleType.isEmpty() && style->StyleType != aStyleType) continue;
    bool fitsEvent = false;
    if (!aIgnoreDependence) {
      // A style with several dependences needs all of them: one that depends on relay and team is
      // left out of an event with relay classes only.
      if ((style->DependOnRelay && !event.relay) || (style->DependOnScore && !event.score) ||
          (style->DependOnTeam && !event.team))
        continue;
      // True only for a style whose dependence the event meets. With aIgnoreDependence it stays
      // false, so such styles get no precedence.
      fitsEvent = style->DependOnRelay || style->DependOnScore || style->DependOnTeam;
    }
    // The key holds the rank, then the priority, then the name. In text order B005_Result comes
    // before C001_List, so styles made for this kind of event lead whatever their priority. The
    // three digits make text order follow number order up to 999; without them 10 would come
    // before 5.
    sorted.AddObject(QLatin1String(fitsEvent ? "B" : "C") +
                         Platform::Format::Value(style->Priority, QStringLiteral("000")) +
                         QLatin1Char('_') + style->StyleName,
                     &style);
  }
  // The sorter holds the addresses of the table's shared pointers, not copies, so the table must
  // not change between the two loops. Positions count from 1.
  for (int position = 1; position <= sorted.Count(); ++position) {
    const auto& style = *sorted.ObjectItem<const std::shared_ptr<clsStyleItem>>(position);
    styles.Add(style, style->ObjectId);
  }
  return styles;
}

namespace {

// Builds the name under which a choice is stored: Print, Class, Result-List and key A1 give
// STYLE_PRINT_CLASS_RESULT_LIST_A1. Hyphens are replaced in the style type only, and an empty
// style type or key adds no underscore. Reading and writing share this function; a change to the
// form would leave stored choices unfound.
QString ExportStyleDefaultItemName(const QString& exportMethod, const QString& targetType,
                                   const QString& styleType, const QString& optionalKey) {
  QString name = QStringLiteral("STYLE_") + exportMethod + QLatin1Char('_') + targetType;
  if (!styleType.isEmpty())
    name += QLatin1Char('_') +
            Common::CbasGeneral::UpperCaseAscii(styleType).replace(QLatin1Char('-'),
                                                                   QLatin1Char('_'));
  if (!optionalKey.isEmpty()) name += QLatin1Char('_') + optionalKey;
  return Common::CbasGeneral::UpperCaseAscii(name);
}

clsPersonalData* PersonalDataOf(const clsDataSystem* dataSystem) {
  return dataSystem ? dynamic_cast<clsPersonalData*>(
                          dataSystem->DataObject(DataObjectRole::Personal))
                    : nullptr;
}

}  // namespace

// Each dependence the style declares must hold for this runner, and a style with none fits
// everyone. The score test goes through GetScoreClassData, so it also fails while score data are
// switched off in the options.
bool clsClientSystem::StyleFitsCompetitor(const clsStyleItem& style,
                                          const clsRunnerData& runner) const {
  if (style.DependOnRelay && runner.RelayTeamData() == nullptr) return false;
  if (style.DependOnScore && GetScoreClassData(runner.ClassData()) == nullptr) return false;
  if (style.DependOnTeam) {
    const clsDataSystem* dataSystem = DataSystemObject();
    const auto* team = dataSystem ? dynamic_cast<const clsTeamSystem*>(
                                        dataSystem->DataObject(DataObjectRole::Team))
                                  : nullptr;
    // Team data alone are not enough; the runner must belong to at least one related team.
    if (team == nullptr || team->GetRelatedTeamList(runner).isEmpty()) return false;
  }
  return true;
}

// A stored choice wins and is returned as stored. Without one, the first style of the sorted table
// serves, but only when a style type is given; otherwise the result is empty. The fallback is not
// stored, so it follows later changes of the table or the event.
QString clsClientSystem::ExportStyleDefaultObjectId(const QString& ExportMethod,
                                                    const QString& TargetType,
                                                    const QString& StyleType,
                                                    const QString& OptionalKey) const {
  const clsPersonalData* personal = PersonalDataOf(DataSystemObject());
  QString value =
      personal ? personal->ItemValue(
                     ExportStyleDefaultItemName(ExportMethod, TargetType, StyleType, OptionalKey),
                     QString())
               : QString();
  if (value.isEmpty() && !StyleType.isEmpty()) {
    const OrvikClient2::StyleTable styles = StyleTable(ExportMethod, TargetType, StyleType, false);
    if (!styles.IsEmpty()) value = styles.Item(1)->ObjectId;
  }
  return value;
}

void clsClientSystem::setExportStyleDefaultObjectId(const QString& ExportMethod,
                                                    const QString& TargetType,
                                                    const QString& StyleType,
                                                    const QString& OptionalKey,
                                                    const QString& StyleObjectId) {
  clsPersonalData* personal = PersonalDataOf(DataSystemObject());
  if (!personal) return;
  const QString name =
      ExportStyleDefaultItemName(ExportMethod, TargetType, StyleType, OptionalKey);
  // Compared first, so choosing the same style again writes nothing. Without personal data the
  // choice is dropped above.
  if (personal->ItemValue(name, QString()) == StyleObjectId) return;
  personal->setItemValue(name, QString(), StyleObjectId);
}

// The signal is used as a question: a listener puts its own window into useAnotherForm, and null
// means that none did. That works only with direct connections, since a queued slot would run
// after the return.
QObject* clsClientSystem::CheckInterceptObjectWindow(const QVariant& objectValue) {
  QObject* useAnotherForm = nullptr;
  emit ShowObjectWindow(objectValue, useAnotherForm);
  return useAnotherForm;
}

void clsClientSystem::PrepareTerminate() {
  // What an operator entered and was not yet sent goes before the link
  // closes; the wait list keeps it should the link be gone already.
  if (clsDataSystem* dataSystem = DataSystemObject()) {
    if (clsChangesData* journal = dataSystem->ChangesDataObject()) journal->FlashStock();
  }
  if (clsOperationData* log = OperationDataObject()) log->FlashStock();
  // Components prepare while the network system is still untouched, and Terminating comes after
  // both. Nothing is freed here; that is left to the destructor.
  for (const auto& component : components_) component->PrepareTerminate();
  if (networkSystem_ != nullptr) networkSystem_->PrepareTerminate();
  emit Terminating();
}

void clsClientSystem::OnConnected() {
  const clsNetworkData* link = networkSystem_->NetworkDataObject();
  // Kept in a member because it is needed after the link is gone: OnDisconnected judges by the
  // role held while connected.
  connectedAsRoot_ = link->IsRootNode();
  // Only the root tends the event id, and it does so before Connected is emitted, so listeners
  // already find it in shape.
  if (connectedAsRoot_) KeepEventIdentityInShape();
  emit Connected();
}

// Does nothing when there is no data system or it has no event data.
void clsClientSystem::KeepEventIdentityInShape() {
  const clsDataSystem* dataSystem = DataSystemObject();
  clsEventData* eventData = dataSystem != nullptr ? dataSystem->EventDataObject() : nullptr;
  if (eventData != nullptr) EventIdentity::KeepEventIdInShape(*eventData);
}

// No notice for a disconnect that was asked for or for the root. A client
// of a node on this same computer is told like any other: it has lost its
// event all the same.
bool clsClientSystem::IsLinkLossExpected() const {
  return connectedAsRoot_;
}

void clsClientSystem::OnDisconnected() {
  emit Disconnected();
  // The mark serves for one disconnect and is cleared here. After Disconnect() it is true, so no
  // notice appears; if a later link breaks by itself, the mark is false and a client that is not
  // the root is told. Listeners hear Disconnected before this in both cases.
  if (normalDisconnect_) {
    normalDisconnect_ = false;
    return;
  }
  if (!IsLinkLossExpected()) ClientSystemWindows::Current().ShowDisconnectNotice(*this);
}

}  // namespace OrvikClient2
