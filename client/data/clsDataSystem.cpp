/*
 * Creates the client's data objects, connects them to each other and to the network channels, and
 * steers the first load and later refreshes. Init must run first, as it builds the event data, the
 * main data, the optional role objects and the change journal in order of dependency. When the
 * network reports its initial data, the tables are loaded and control passes to the journal, whose
 * finish signal ends the initializing state. After that, renewed channels go to their role
 * objects, and the journal's refresh signals are passed on to listeners.
 */
#include "client/data/clsDataSystem.h"

#include "client/data/WarningDataLink.h"
#include "client/data/clsEventData.h"
#include "client/data/clsMainData.h"
#include "client/entities/PersonalDataLink.h"
#include "client/entities/RunnerSearchIndex.h"
#include "client/journal/clsChangesData.h"
#include "client/network/OrvikEncodeType.h"
#include "client/network/clsFileData.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsSyncData.h"
#include "common/EventHandlerGuard.h"
#include "common/basCommonFunctionDebugLog.h"

namespace OrvikClient2 {

namespace {

// The roles created between the card data and the change journal, after the
// main data, in the order they are created.
constexpr DataObjectRole kRolesBeforeMainData[] = {DataObjectRole::Personal,
                                                   DataObjectRole::Warning, DataObjectRole::Card};
constexpr DataObjectRole kRolesAfterMainData[] = {
    DataObjectRole::Relay,        DataObjectRole::Score,     DataObjectRole::Team,
    DataObjectRole::EmitRtr,      DataObjectRole::ManualFinish, DataObjectRole::Condition,
    DataObjectRole::MultiDay};

}  // namespace

clsDataSystem::clsDataSystem(QObject* parent)
    : QObject(parent), searchIndex_(std::make_unique<RunnerSearchIndex>()) {}

clsDataSystem::~clsDataSystem() {
  // The journal replays into every other object, so it goes first; the main
  // data holds the event settings, so they go after it.
  changesData_.reset();
  mainData_.reset();
  // The main data and the journal were given plain pointers to these objects or their receivers,
  // so the objects are destroyed only after both are gone.
  dataObjects_.clear();
  eventData_.reset();
}

// Null when no factory was given or it made nothing for the role, so callers must check. The
// object stays owned by the map.
DataObjectLink* clsDataSystem::DataObject(DataObjectRole role) const {
  const auto found = dataObjects_.find(role);
  return found == dataObjects_.end() ? nullptr : found->second.get();
}

clsSyncData* clsDataSystem::SyncDataObject(const QString& dataName) const {
  return network_ ? network_->SyncDataObject(dataName) : nullptr;
}

// The network object must not be null, since it is used without a check, and it must outlive the
// pointers kept here. A null factory is allowed and leaves the optional roles empty. Meant for one
// call: a second would connect the network signals twice.
void clsDataSystem::Init(DataSystemNetworkLink* networkSystem, QObject* mainForm,
                         DataObjectFactory* factory) {
  if (mainForm && mainForm->isWidgetType()) mainForm_ = mainForm;
  network_ = networkSystem;
  connect(networkSystem, &DataSystemNetworkLink::Connecting, this, &clsDataSystem::OnConnecting);
  connect(networkSystem, &DataSystemNetworkLink::GotInitData, this, &clsDataSystem::OnGotInitData);
  auto channel = [networkSystem](const char* name) {
    return networkSystem->SyncDataObject(QString::fromLatin1(name));
  };
  auto create = [&](DataObjectRole role) {
    if (!factory) return;
    if (auto object = factory->CreateDataObject(role, *this))
      dataObjects_[role] = std::move(object);
  };

  // Comes first because the main data and the journal both receive a pointer to it. The factory is
  // handed this system as well, so a role being created can find only the objects made before it.
  eventData_ = std::make_unique<clsEventData>();
  eventData_->setEventSyncDataObject(channel("EVENT"));
  eventData_->Init();
  for (DataObjectRole role : kRolesBeforeMainData) create(role);

  mainData_ = std::make_unique<clsMainData>();
  mainData_->setDebugMode(debugMode_);
  mainData_->SetMainFormObject(mainForm_);
  mainData_->SetEventDataObject(eventData_.get());
  // The cast gives null both for an absent role and for an object that does not implement the
  // link, so the main data may be handed null here.
  mainData_->SetPersonalDataObject(dynamic_cast<PersonalDataLink*>(DataObject(DataObjectRole::Personal)));
  auto* warnings = dynamic_cast<WarningDataLink*>(DataObject(DataObjectRole::Warning));
  mainData_->SetWarningDataObject(warnings);
  // The replay object gets the same warning object as the main data and is completed before it
  // becomes the main data's record applier.
  mainChangesReplay_.SetWarningDataObject(warnings);
  mainData_->SetRecordApplier(&mainChangesReplay_);
  mainData_->SetCourseSyncDataObject(channel("COURSE"));
  mainData_->SetIntermediateSyncDataObject(channel("INTERMEDIATE"));
  mainData_->SetClassSyncDataObject(channel("CLASS"));
  mainData_->SetStartListSyncDataObject(channel("STARTLIST"));
  mainData_->SetOpenListSyncDataObject(channel("OPENLIST"));
  mainData_->Init();
  for (DataObjectRole role : kRolesAfterMainData) create(role);

  changesData_ = std::make_unique<clsChangesData>();
  changesData_->setDebugMode(debugMode_);
  changesData_->SetMainDataObject(mainData_.get());
  // The journal is given the receiver a role object offers, not the object itself, and null for a
  // role that does not exist.
  auto receiver = [this](DataObjectRole role) {
    DataObjectLink* object = DataObject(role);
    return object ? object->ChangesReceiverObject() : nullptr;
  };
  changesData_->SetRelayDataObject(receiver(DataObjectRole::Relay));
  changesData_->SetScoreDataObject(receiver(DataObjectRole::Score));
  changesData_->SetTeamSystemObject(receiver(DataObjectRole::Team));
  changesData_->SetCardDataObject(receiver(DataObjectRole::Card));
  changesData_->SetEmitRtrDataObject(receiver(DataObjectRole::EmitRtr));
  changesData_->SetWarningDataObject(receiver(DataObjectRole::Warning));
  changesData_->SetManualFinishDataObject(receiver(DataObjectRole::ManualFinish));
  changesData_->SetConditionDataObject(receiver(DataObjectRole::Condition));
  changesData_->SetMultiDayDataObject(receiver(DataObjectRole::MultiDay));
  oldVersionData_.SetMainDataObject(mainData_.get());
  changesData_->SetOldVersionDataObject(&oldVersionData_);
  changesData_->SetEventDataObject(eventData_.get());
  changesData_->SetNetworkDataObject(networkSystem->NodeIdentity());
  changesData_->SetSyncDataObject(channel("CHANGES"));
  changesData_->Init();
  connect(changesData_.get(), &clsChangesData::FinishInitData, this,
          &clsDataSystem::OnChangesFinishInitData);
  connect(changesData_.get(), &clsChangesData::StartRefreshEvent, this,
          &clsDataSystem::StartRefreshEvent);
  connect(changesData_.get(), &clsChangesData::FinishRefreshEvent, this,
          &clsDataSystem::OnChangesFinishRefreshEvent);
  // The handler keeps a plain pointer to the role object, so an entry of dataObjects_ must not be
  // replaced while these connections live. An object that names several channels gets one
  // connection for each and learns from the name which one was renewed.
  for (const auto& [role, object] : dataObjects_)
    for (const QString& name : object->RenewedChannelNames())
      connect(networkSystem->SyncDataObject(name), &clsSyncData::Renewed, this,
              [this, object = object.get(), name](const QStringList& lines) {
                Common::RunEventHandler(QStringLiteral("clsDataSystem.Renewed"),
                                        [&] { object->Renew(name, lines); });
                // Checked after Renew, so that a refresh started here finds the new lines already
                // handed to the object.
                changesData_->CheckRefreshEvent(false);
              });
  // From here until IgnoreInitDataError clears it, each Connecting signal asks for the initial
  // data window.
  initWindowWanted_ = true;
}

// A null or non-widget form leaves the stored form as it was, and that earlier form is then passed
// on again.
void clsDataSystem::ChangeMainForm(QObject* newForm) {
  if (newForm && newForm->isWidgetType()) mainForm_ = newForm;
  if (mainData_) mainData_->SetMainFormObject(mainForm_);
  for (const auto& [role, object] : dataObjects_) object->ChangeMainForm(mainForm_);
}

// The window is not stored here, so objects created later do not get it from this call; call it
// after Init.
void clsDataSystem::SetDataErrorWindow(DataErrorWindowLink* window) {
  if (mainData_) mainData_->SetDataErrorWindow(window);
  for (const auto& [role, object] : dataObjects_) object->SetDataErrorWindow(window);
}

// The value is kept so that Init can pass it to the main data and the journal when it was set
// beforehand. The loop reaches only role objects that exist at the time of the call.
void clsDataSystem::setDebugMode(bool debugMode) {
  debugMode_ = debugMode;
  if (mainData_) mainData_->setDebugMode(debugMode);
  for (const auto& [role, object] : dataObjects_) object->setDebugMode(debugMode);
  if (changesData_) changesData_->setDebugMode(debugMode);
}

void clsDataSystem::Trace(const QString& text) const {
  if (debugMode_) Common::basCommonFunction::WriteDebugLog(text);
}

void clsDataSystem::OnConnecting() {
  if (initWindowWanted_) emit InitDataWindowRequested();
}

void clsDataSystem::LoadIfPresent(DataObjectRole role) {
  if (DataObjectLink* object = DataObject(role)) object->LoadInitData();
}

void clsDataSystem::OnGotInitData() {
  Trace(QStringLiteral("clsDataSystem.mNetworkData_GotInitData Started"));
  // Stays raised beyond the end of this method; OnChangesFinishInitData lowers it when the journal
  // reports that it has finished.
  mainData_->setInitializingFlag(true);
  emit StartInitData();
  LoadIfPresent(DataObjectRole::Warning);
  LoadIfPresent(DataObjectRole::Card);
  // The error flag is read again before each of the three dependent roles, so one raised while the
  // relay tables load would also hold back score and team.
  mainData_->LoadInitData();
  // Relay, score and team tables refer to the main tables: not loaded on
  // top of main tables that failed.
  for (DataObjectRole role : {DataObjectRole::Relay, DataObjectRole::Score, DataObjectRole::Team})
    if (!mainData_->ErrorExistsFlag()) LoadIfPresent(role);
  // These four are loaded even when the main tables failed.
  for (DataObjectRole role : {DataObjectRole::EmitRtr, DataObjectRole::ManualFinish,
                              DataObjectRole::Condition, DataObjectRole::MultiDay})
    LoadIfPresent(role);
  // Directly connected listeners run inside this emit, so what they load is in place before the
  // start time check.
  emit RequireExtraDataInit();
  mainData_->CheckStartTime();
  emit FinishInitData();
  // The journal replays its changes into the other objects, so it starts only after their tables
  // are loaded. FinishInitData therefore tells listeners that the tables are loaded, not that the
  // journal is done.
  changesData_->GotInitData();
  Trace(QStringLiteral("clsDataSystem.mNetworkData_GotInitData Finished"));
}

void clsDataSystem::OnChangesFinishInitData() {
  Trace(QStringLiteral("clsDataSystem.mChangesData_FinishInitData Started"));
  // The relay teams are checked while the main data still counts as initializing; the refresh
  // check below runs after that state has ended.
  if (DataObjectLink* relay = DataObject(DataObjectRole::Relay)) relay->CheckRelayTeams();
  mainData_->setInitializingFlag(false);
  changesData_->CheckRefreshEvent(true);
  Trace(QStringLiteral("clsDataSystem.mChangesData_FinishInitData Finished"));
}

void clsDataSystem::OnChangesFinishRefreshEvent() {
  // Every listener sees the batch's flags and events before they are cleared.
  emit FinishRefreshEvent();
  // Holds for direct connections: a listener connected through a queue would run after this
  // clearing and find the flags gone.
  changesData_->ClearFlag();
}

// Needs the main data, so it may be called only after Init. The role objects and the network
// folder are optional and are passed over when absent.
void clsDataSystem::IgnoreInitDataError() {
  mainData_->IgnoreInitDataError();
  for (DataObjectRole role : {DataObjectRole::Relay, DataObjectRole::Score, DataObjectRole::Team})
    if (DataObjectLink* object = DataObject(role)) object->IgnoreInitDataError();
  if (clsFolderData* folder = network_ ? network_->FolderDataObject() : nullptr) {
    for (const char* name : {"CHANGES", "OPERATIONS-LOG", "MULTI-DAY"})
      folder->FileData(QString::fromLatin1(name))->setIsLoad(false);
    for (const char* name : {"CLASS", "COURSE", "INTERMEDIATE", "RELAY-CLASS"})
      folder->FileData(QString::fromLatin1(name))->setDefaultEncodeType(OrvikEncodeType::oecAnsi);
  }
  // Later Connecting signals no longer ask for the window; only Init sets this again.
  initWindowWanted_ = false;
}

// Gives an empty list before Init. The index is kept from one search to the next and, being held
// through a pointer, can be changed even from this const method.
QStringList clsDataSystem::SearchResult(const QString& keyWord) const {
  if (!mainData_) return {};
  return RunnerSearch::SearchResult(*searchIndex_, *mainData_->RunnerDataTable(), keyWord, cards_);
}

}  // namespace OrvikClient2
