#pragma once

#include <memory>

#include "client/cards/CardManagerHost.h"
#include "client/system/ClientComponent.h"

namespace OrvikClient2 {

class CardOperationLogLink;
class clsCardManager;
class clsClientSystem;

// The card manager as a component of the client system, built after the
// data system: it sees the event's data, the client's settings, the link and
// this computer's name through the client system.
class CardManagerComponent : public CardManagerHost, public ClientComponent {
  Q_OBJECT

 public:
  CardManagerComponent();
  ~CardManagerComponent() override;

  void Init(clsClientSystem& clientSystem) override;
  clsCardManager* CardManagerObject() const { return cardManager_.get(); }

  clsDataSystem* DataSystemObject() const override;
  // The client system's operation log, joined after this component.
  CardOperationLog* OperationLogObject() const override;
  QString SettingValue(const QString& category, const QString& item) const override;
  void setSettingValue(const QString& category, const QString& item,
                       const QString& value) override;
  bool IsConnected() const override;
  QString ThisComputerName() const override;
  // The card management window of the control library is still to come: a
  // card left unattended waits in the registry's unattended table.
  void ShowCardManagementDialog(std::shared_ptr<clsPhysicalCardData>, const clsCardManagerResult&,
                                bool, bool, const QString&) override {}

 private:
  clsClientSystem* clientSystem_ = nullptr;
  std::unique_ptr<clsCardManager> cardManager_;
  mutable std::unique_ptr<CardOperationLogLink> operationLog_;
};

}  // namespace OrvikClient2
