#pragma once

#include <memory>

#include "client/cards/CardManagerHost.h"

namespace OrvikClient2 {

class CardOperationLogLink;
class ClientSystemHost;

// What the card manager of the service host sees of its client system: the
// event's data, the client's settings, the link and this computer's name.
class ServiceCardManagerHost : public CardManagerHost {
  Q_OBJECT

 public:
  explicit ServiceCardManagerHost(ClientSystemHost& clientSystem);
  ~ServiceCardManagerHost() override;

  clsDataSystem* DataSystemObject() const override;
  // The client system's operation log, which joins after the service host.
  CardOperationLog* OperationLogObject() const override;
  QString SettingValue(const QString& category, const QString& item) const override;
  void setSettingValue(const QString& category, const QString& item,
                       const QString& value) override;
  bool IsConnected() const override;
  QString ThisComputerName() const override;
  // Brings forward the card management window of the card, or opens one
  // over the client system's main window.
  void ShowCardManagementDialog(std::shared_ptr<clsPhysicalCardData> card,
                                const clsCardManagerResult& result, bool playSound,
                                bool realTimeMode, const QString& mode) override;

 private:
  ClientSystemHost& clientSystem_;
  mutable std::unique_ptr<CardOperationLogLink> operationLog_;
};

}  // namespace OrvikClient2
