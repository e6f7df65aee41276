#include "client/services/ServiceCardManagerHost.h"

#include <QApplication>
#include <QWidget>

#include "client/base/clsPhysicalCardData.h"
#include "client/cards/frmCardManagement.h"
#include "client/journal/clsOperationData.h"
#include "client/network/ClientSystemHost.h"
#include "client/network/clsNetworkData.h"
#include "client/network/clsNetworkSystem.h"
#include "client/services/CardOperationLogLink.h"
#include "common/basCommonFunctionWindows.h"

namespace OrvikClient2 {

ServiceCardManagerHost::ServiceCardManagerHost(ClientSystemHost& clientSystem)
    : clientSystem_(clientSystem) {
  connect(&clientSystem, &ClientSystemHost::Connected, this, &CardManagerHost::Connected);
}

ServiceCardManagerHost::~ServiceCardManagerHost() = default;

clsDataSystem* ServiceCardManagerHost::DataSystemObject() const {
  return clientSystem_.DataSystemObject();
}

CardOperationLog* ServiceCardManagerHost::OperationLogObject() const {
  if (!operationLog_) {
    clsOperationData* operationData = clientSystem_.OperationDataObject();
    if (!operationData) return nullptr;
    operationLog_ = std::make_unique<CardOperationLogLink>(*operationData);
  }
  return operationLog_.get();
}

QString ServiceCardManagerHost::SettingValue(const QString& category, const QString& item) const {
  return clientSystem_.ConfigDataObject()->Value(category, item);
}

void ServiceCardManagerHost::setSettingValue(const QString& category, const QString& item,
                                             const QString& value) {
  clientSystem_.ConfigDataObject()->setValue(category, item, value);
}

bool ServiceCardManagerHost::IsConnected() const {
  return clientSystem_.NetworkStatus() == OrvikNetworkStatus::onsConnect;
}

QString ServiceCardManagerHost::ThisComputerName() const {
  return clientSystem_.NetworkSystemObject()->NetworkDataObject()->ThisComputerName();
}

void ServiceCardManagerHost::ShowCardManagementDialog(std::shared_ptr<clsPhysicalCardData> card,
                                                      const clsCardManagerResult& result,
                                                      bool playSound, bool realTimeMode,
                                                      const QString& mode) {
  // A process without widgets (a tool or a benchmark) keeps the card unattended.
  if (!card || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
  if (frmCardManagement* open = frmCardManagement::OpenWindowOfCard(card->ObjectId())) {
    if (open->isMinimized()) open->showNormal();
    open->raise();
    open->activateWindow();
    return;
  }
  QWidget* owner = clientSystem_.MainFormObject();
  auto* window = new frmCardManagement(owner);
  window->DataSet(&clientSystem_, std::move(card), result, playSound, realTimeMode, mode);
  Common::basCommonFunction::ShowFormModeless(owner, window);
}

}  // namespace OrvikClient2
