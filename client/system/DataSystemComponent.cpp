/*
 * Joins the data system to the network system. Init() builds the link through which the data
 * system reaches its channels, folder data and node identity, hands it over together with the main
 * form and the object factory, and then ties the data system's and the change journal's requests
 * to windows and to the client's disconnect. Network notices travel the other way, from the
 * network data through the link to the data system. The network system must already exist when
 * Init() runs, because the link takes it by reference.
 */
#include "client/system/DataSystemComponent.h"

#include <QWidget>

#include "client/data/clsDataSystem.h"
#include "client/journal/clsChangesData.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/system/ClientSystemWindows.h"
#include "client/system/clsClientSystem.h"

namespace OrvikClient2 {

// Passes the network data's two notices on signal to signal, so listeners need only the link and
// no slot of its own stands between. Qt drops both connections when either end is destroyed.
NetworkSystemDataLink::NetworkSystemDataLink(clsNetworkSystem& networkSystem)
    : networkSystem_(networkSystem) {
  clsNetworkData* link = networkSystem.NetworkDataObject();
  connect(link, &clsNetworkData::Connecting, this, &DataSystemNetworkLink::Connecting);
  connect(link, &clsNetworkData::GotInitData, this, &DataSystemNetworkLink::GotInitData);
}

clsSyncData* NetworkSystemDataLink::SyncDataObject(const QString& dataName) {
  return networkSystem_.SyncDataObject(dataName);
}

clsFolderData* NetworkSystemDataLink::FolderDataObject() {
  return networkSystem_.NetworkDataObject()->FolderDataObject();
}

QString NetworkSystemDataLink::ThisClientUniqueKey() const {
  return networkSystem_.NetworkDataObject()->ThisClientUniqueKey();
}

void NetworkSystemDataLink::ShowDataErrors(QObject* ownerWindow, const QStringList& errorList) {
  // An owner that is no widget, or is null, becomes a null parent through qobject_cast, and the
  // window is still asked for.
  ClientSystemWindows::Current().ShowDataErrorWindow(qobject_cast<QWidget*>(ownerWindow),
                                                     errorList, networkSystem_);
}

QString NetworkSystemDataLink::ThisComputerName() const {
  return networkSystem_.NetworkDataObject()->ThisComputerName();
}

// The data system exists from construction, so setDebugMode() and DataSystem() work before Init();
// only its links are missing until then.
DataSystemComponent::DataSystemComponent() : dataSystem_(std::make_unique<clsDataSystem>()) {}

DataSystemComponent::~DataSystemComponent() = default;

void DataSystemComponent::Init(clsClientSystem& clientSystem) {
  link_ = std::make_unique<NetworkSystemDataLink>(*clientSystem.NetworkSystemObject());
  dataObjectFactory_.SetNetworkSystemObject(clientSystem.NetworkSystemObject());
  dataSystem_->Init(link_.get(), clientSystem.MainFormObject(), &dataObjectFactory_);
  dataSystem_->SetDataErrorWindow(link_.get());
  // The data system is also the context object, so the connection ends with it. The lambda asks
  // for the main form when the signal arrives, so a form changed later is the one used; the client
  // system is held by reference and must outlive the connection.
  QObject::connect(dataSystem_.get(), &clsDataSystem::InitDataWindowRequested, dataSystem_.get(),
                   [&clientSystem, this] {
                     ClientSystemWindows::Current().ShowInitDataWindow(
                         clientSystem.MainFormObject(), *dataSystem_,
                         *clientSystem.NetworkSystemObject());
                   });
  // The journal asks to send its waiting records again through the retry
  // window, over whichever main window the program has by then.
  clsChangesData* changesData = dataSystem_->ChangesDataObject();
  QObject::connect(changesData, &clsChangesData::RetryRequested, changesData,
                   [&clientSystem, changesData] {
                     ClientSystemWindows::Current().ShowRetryWindow(
                         clientSystem.MainFormObject(), *changesData);
                   });
  QObject::connect(changesData, &clsChangesData::OfflineRequested, changesData,
                   [&clientSystem] { clientSystem.Disconnect(); });
}

void DataSystemComponent::setDebugMode(bool debugMode) { dataSystem_->setDebugMode(debugMode); }

void DataSystemComponent::ChangeMainForm(QWidget* newForm) {
  dataSystem_->ChangeMainForm(newForm);
}

}  // namespace OrvikClient2
