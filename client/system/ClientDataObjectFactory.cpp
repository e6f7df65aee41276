/*
 * Creates the data object for a requested role, hands it the objects and sync channels it works
 * with, and passes ownership to the caller. Each object is fully wired before its Init runs. Many
 * of them fetch earlier objects from the data system by role, so the order in which the roles are
 * created matters. The network system has to be set first, since the personal, score and condition
 * data depend on what is taken from it.
 */
#include "client/system/ClientDataObjectFactory.h"

#include "client/cards/clsCardData.h"
#include "client/data/WarningDataLink.h"
#include "client/data/clsDataSystem.h"
#include "client/data/clsMainData.h"
#include "client/data/clsManualFinishData.h"
#include "client/data/clsRelayData.h"
#include "client/entities/PersonalDataLink.h"
#include "client/entities/clsOptionsData.h"
#include "client/entities/clsPersonalData.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/readers/clsEmitRtrData.h"
#include "client/score/clsScoreData.h"
#include "client/score/clsTeamSystem.h"
#include "client/services/clsConditionData.h"
#include "client/services/clsWarningData.h"
#include "client/system/NetworkNodeLink.h"

namespace OrvikClient2 {

namespace {

// Bound after the main data, whose runners its teams run with.
std::unique_ptr<DataObjectLink> CreateRelayData(clsDataSystem& dataSystem) {
  auto relayData = std::make_unique<clsRelayData>();
  relayData->setDebugMode(dataSystem.DebugMode());
  relayData->SetMainFormObject(dataSystem.MainFormObject());
  relayData->SetEventDataObject(dataSystem.EventDataObject());
  // Looked up by role and cast to the link interface. The cast gives null when the data system
  // returns null or an object of another type, so the personal and warning data have to exist
  // before this point.
  relayData->SetPersonalDataObject(
      dynamic_cast<PersonalDataLink*>(dataSystem.DataObject(DataObjectRole::Personal)));
  relayData->SetWarningDataObject(
      dynamic_cast<WarningDataLink*>(dataSystem.DataObject(DataObjectRole::Warning)));
  relayData->SetMainDataObject(dataSystem.MainDataObject());
  relayData->SetRelayClassSyncDataObject(dataSystem.SyncDataObject(QStringLiteral("RELAY-CLASS")));
  relayData->SetRelayTeamSyncDataObject(dataSystem.SyncDataObject(QStringLiteral("RELAY-TEAM")));
  // Runs after the setters, so that Init finds every source and both channels in place.
  relayData->Init();
  // The main data gets a plain pointer to an object that is already initialised, while ownership
  // goes to the caller with the return. The main data must exist here, as it is used without a
  // check.
  dataSystem.MainDataObject()->SetRelayStartObject(relayData.get());
  return relayData;
}

// Bound after the relay data; reads the score tables only when the event's
// options list the score block.
std::unique_ptr<DataObjectLink> CreateScoreData(clsDataSystem& dataSystem,
                                                clsOptionsData* optionsData) {
  auto scoreData = std::make_unique<clsScoreData>();
  scoreData->SetMainFormObject(dataSystem.MainFormObject());
  // Null when no network system was set, or when its options object is not a clsOptionsData.
  scoreData->SetOptionsDataObject(optionsData);
  scoreData->SetEventDataObject(dataSystem.EventDataObject());
  scoreData->SetMainDataObject(dataSystem.MainDataObject());
  scoreData->SetScoreSyncDataObject(dataSystem.SyncDataObject(QStringLiteral("SCORE")));
  // Besides its own channel the score data is given the class channel.
  scoreData->SetClassSyncDataObject(dataSystem.SyncDataObject(QStringLiteral("CLASS")));
  scoreData->Init();
  return scoreData;
}

// Bound after the score data; its teams run with the main data's runners and
// its shared-control rules read the card registry.
std::unique_ptr<DataObjectLink> CreateTeamSystem(clsDataSystem& dataSystem) {
  auto teamSystem = std::make_unique<clsTeamSystem>();
  teamSystem->setDebugMode(dataSystem.DebugMode());
  teamSystem->SetMainFormObject(dataSystem.MainFormObject());
  teamSystem->SetEventDataObject(dataSystem.EventDataObject());
  teamSystem->SetPersonalDataObject(
      dynamic_cast<PersonalDataLink*>(dataSystem.DataObject(DataObjectRole::Personal)));
  teamSystem->SetWarningDataObject(
      dynamic_cast<WarningDataLink*>(dataSystem.DataObject(DataObjectRole::Warning)));
  teamSystem->SetMainDataObject(dataSystem.MainDataObject());
  // Cast to the concrete registry and not to a link interface, so the Card role has to be created
  // before the Team role for the teams to receive it.
  teamSystem->SetCardDataObject(
      dynamic_cast<clsCardData*>(dataSystem.DataObject(DataObjectRole::Card)));
  teamSystem->SetTeamClassSyncDataObject(dataSystem.SyncDataObject(QStringLiteral("TEAM-CLASS")));
  teamSystem->SetTeamSyncDataObject(dataSystem.SyncDataObject(QStringLiteral("TEAM")));
  teamSystem->Init();
  return teamSystem;
}

// Pairs hand-timed finishes into the main data's runners.
std::unique_ptr<DataObjectLink> CreateManualFinishData(clsDataSystem& dataSystem) {
  // Has no sync channel of its own: what it is given to work with is the main data and the
  // warnings.
  auto manualFinishData = std::make_unique<clsManualFinishData>();
  manualFinishData->SetMainDataObject(dataSystem.MainDataObject());
  manualFinishData->SetWarningDataObject(
      dynamic_cast<WarningDataLink*>(dataSystem.DataObject(DataObjectRole::Warning)));
  manualFinishData->Init();
  return manualFinishData;
}

// Collects the warnings the data objects raise; made before the main data.
std::unique_ptr<DataObjectLink> CreateWarningData(clsDataSystem& dataSystem) {
  auto warningData = std::make_unique<clsWarningData>();
  // The event data is the one source it needs, so it can be made early, before the objects that
  // look it up by the Warning role.
  warningData->SetEventDataObject(dataSystem.EventDataObject());
  warningData->Init();
  return warningData;
}

// The system check's settings and histories, and this computer's clock watch.
std::unique_ptr<DataObjectLink> CreateConditionData(clsDataSystem& dataSystem,
                                                    clsNetworkSystem* networkSystem) {
  auto conditionData = std::make_unique<clsConditionData>();
  // Passed on as it stands, so it is null when the factory has no network system; unlike the
  // personal data, the object is still created then.
  conditionData->SetNetworkSystemObject(networkSystem);
  conditionData->SetDataSystemObject(&dataSystem);
  conditionData->Init();
  return conditionData;
}

}  // namespace

ClientDataObjectFactory::ClientDataObjectFactory() = default;

ClientDataObjectFactory::~ClientDataObjectFactory() = default;

// Sets all three members together, and null clears them all. The personal data is handed a plain
// pointer to node_, so the node must not be replaced while that object is in use.
void ClientDataObjectFactory::SetNetworkSystemObject(clsNetworkSystem* networkSystem) {
  networkSystem_ = networkSystem;
  node_ = networkSystem ? std::make_unique<NetworkNodeLink>(*networkSystem->NetworkDataObject())
                        : nullptr;
  // Borrowed from the folder data and not owned here, so it is valid only as long as the network
  // system keeps its options object.
  optionsData_ = networkSystem ? dynamic_cast<clsOptionsData*>(
                                     networkSystem->NetworkDataObject()->FolderDataObject()
                                         ->OptionsDataObject())
                               : nullptr;
}

std::unique_ptr<DataObjectLink> ClientDataObjectFactory::CreateDataObject(
    DataObjectRole role, clsDataSystem& dataSystem) {
  switch (role) {
    case DataObjectRole::Relay:
      return CreateRelayData(dataSystem);
    case DataObjectRole::Personal: {
      // The personal data is bound to this node, so without a network system there is nothing to
      // bind it to and the caller receives null. Callers have to allow for a role without an
      // object.
      if (!node_) return nullptr;
      auto personalData = std::make_unique<clsPersonalData>();
      personalData->SetNetworkDataObject(node_.get());
      personalData->SetSyncDataObject(dataSystem.SyncDataObject(QStringLiteral("PERSONAL")));
      personalData->Init();
      return personalData;
    }
    case DataObjectRole::ManualFinish:
      return CreateManualFinishData(dataSystem);
    // Takes nothing from the data system, so its place in the order of creation is free as far as
    // this factory goes.
    case DataObjectRole::EmitRtr: {
      auto emitRtrData = std::make_unique<clsEmitRtrData>();
      emitRtrData->Init();
      return emitRtrData;
    }
    case DataObjectRole::Warning:
      return CreateWarningData(dataSystem);
    case DataObjectRole::Condition:
      return CreateConditionData(dataSystem, networkSystem_);
    case DataObjectRole::Score:
      return CreateScoreData(dataSystem, optionsData_);
    case DataObjectRole::Card: {
      // The read-card registry; the runner search and the laps find the reads in it.
      auto cardData = std::make_unique<clsCardData>();
      // The warning data has to be created before the registry, or the cast leaves it without a
      // place for its warnings.
      cardData->SetWarningDataObject(
          dynamic_cast<WarningDataLink*>(dataSystem.DataObject(DataObjectRole::Warning)));
      cardData->Init();
      // Registered after Init and before ownership moves to the caller. Returning the unique_ptr
      // does not move the object itself, so what was taken from it here stays valid.
      dataSystem.SetCardItemSource(cardData->ItemSource());
      return cardData;
    }
    case DataObjectRole::Team:
      return CreateTeamSystem(dataSystem);
    case DataObjectRole::MultiDay: {
      // What this stage knows of its series: the preceding results of the
      // data folder and the multi-day edits of the race.
      auto multiDayData = std::make_unique<clsMultiDayData>();
      multiDayData->SetSyncDataObject(dataSystem.SyncDataObject(QStringLiteral("MULTI-DAY")));
      // Read at this moment, so the main data has to be in the data system before this role is
      // requested.
      multiDayData->SetMainDataObject(dataSystem.MainDataObject());
      multiDayData->Init();
      return multiDayData;
    }
  }
  // Reached only by a value outside the listed roles. With no default case, a compiler can warn
  // when a new role has no case here.
  return nullptr;
}

}  // namespace OrvikClient2
