#pragma once

#include <memory>

#include "client/data/DataErrorWindowLink.h"
#include "client/entities/DataSystemLinks.h"
#include "client/journal/ChangesNodeIdentity.h"
#include "client/system/ClientComponent.h"
#include "client/system/ClientDataObjectFactory.h"

namespace OrvikClient2 {

class clsDataSystem;
class clsNetworkSystem;

// What the data system sees of the network system: the channels by name, the
// data folder, this node's identity for the change journal and the link's
// notices of a new connection and of the initial data; and the window that
// lists the table lines that failed to load.
class NetworkSystemDataLink : public DataSystemNetworkLink,
                              public ChangesNodeIdentity,
                              public DataErrorWindowLink {
  Q_OBJECT

 public:
  explicit NetworkSystemDataLink(clsNetworkSystem& networkSystem);

  clsSyncData* SyncDataObject(const QString& dataName) override;
  clsFolderData* FolderDataObject() override;
  const ChangesNodeIdentity* NodeIdentity() const override { return this; }
  QString ThisClientUniqueKey() const override;
  QString ThisComputerName() const override;
  void ShowDataErrors(QObject* ownerWindow, const QStringList& errorList) override;

 private:
  clsNetworkSystem& networkSystem_;
};

// The data system as a component of the client system: it creates every data
// object of the event and binds each to its channel of the network system.
class DataSystemComponent : public ClientComponent {
 public:
  DataSystemComponent();
  ~DataSystemComponent() override;

  void Init(clsClientSystem& clientSystem) override;
  void setDebugMode(bool debugMode) override;
  void ChangeMainForm(QWidget* newForm) override;

  clsDataSystem* DataSystem() const { return dataSystem_.get(); }

 private:
  // Declared first, so it goes last: the data objects follow its channels.
  std::unique_ptr<NetworkSystemDataLink> link_;
  ClientDataObjectFactory dataObjectFactory_;
  std::unique_ptr<clsDataSystem> dataSystem_;
};

}  // namespace OrvikClient2
