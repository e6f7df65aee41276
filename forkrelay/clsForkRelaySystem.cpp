/*
 * Builds the viewer's objects around one client system and hands each of them the shared data set.
 * Init adds the class and team channels to the folder data, then makes the data set, the XML data,
 * the automatic printing service and the manager. It needs a client system that is not null.
 */
#include "forkrelay/clsForkRelaySystem.h"

#include <QWidget>

#include "client/network/SyncChannels.h"
#include "client/network/clsFolderData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"
#include "forkrelay/data/clsForkRelayData.h"
#include "forkrelay/windows/clsForkRelayAutoPrint.h"
#include "forkrelay/windows/clsForkRelayManager.h"
#include "forkrelay/xml/clsForkRelayXmlData.h"

namespace OrvikForkRelay2 {

clsForkRelaySystem::clsForkRelaySystem(QObject* parent) : QObject(parent) {}

// Defined here because the unique_ptr members need complete types, which the header only declares.
// Members are destroyed in reverse order, so the manager, the printing service and the XML data go
// before the data set they were given.
clsForkRelaySystem::~clsForkRelaySystem() = default;

void clsForkRelaySystem::Init(OrvikClient2::clsClientSystem* clientSystem, QObject* mainForm) {
  mainForm_ = qobject_cast<QWidget*>(mainForm);
  clientSystem_ = clientSystem;
  // Registered before any initial data arrives, so the channels are loaded
  // with it; read only, never written by this program.
  OrvikClient2::clsFolderData* folder =
      clientSystem->NetworkSystemObject()->NetworkDataObject()->FolderDataObject();
  for (const QString& dataName : {clsForkRelayData::kClassDataName, clsForkRelayData::kTeamDataName}) {
    const OrvikClient2::SyncChannels::Channel& channel = OrvikClient2::SyncChannels::Of(dataName);
    folder->AddFile(channel.DataName(), channel.FileName(), channel.isLoad,
                    OrvikClient2::OrvikEncodeType::oecUnicode, channel.isXmlFile);
  }
  ownData_ = std::make_unique<clsForkRelayData>();
  ownData_->setClientSystemObject(clientSystem);
  data_ = ownData_.get();
  xmlData_ = std::make_unique<clsForkRelayXmlData>();
  xmlData_->SetForkRelayDataObject(data_);
  xmlData_->SetClientSystemObject(clientSystem);
  autoPrint_ = std::make_unique<clsForkRelayAutoPrint>();
  autoPrint_->SetForkRelayDataObject(data_);
  autoPrint_->SetClientSystemObject(clientSystem);
  // Runs after the service has received its data set and client system.
  autoPrint_->LoadSettings();
  manager_ = std::make_unique<clsForkRelayManager>();
  manager_->SetForkRelayDataObject(data_);
  manager_->SetClientSystemObject(clientSystem);
}

OrvikClient2::clsConfigData* clsForkRelaySystem::ConfigDataObject() const {
  // Null before Init, and in a host that has no client system.
  return clientSystem_ != nullptr ? clientSystem_->ConfigDataObject() : nullptr;
}

void clsForkRelaySystem::PrepareTerminate() {
  if (clientSystem_ != nullptr) clientSystem_->PrepareTerminate();
  if (autoPrint_) autoPrint_->PrepareTerminate();
}

}  // namespace OrvikForkRelay2
