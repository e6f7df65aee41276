#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

#include "client/network/clsConfigData.h"

namespace OrvikClient2 {

class CardRegistrySystemCheckLink;
class ClientSystemHost;
class ServiceCardManagerHost;
class clsAutoPrintService;
class clsCardManager;
class clsEmitLiveService;
class clsEmitReadingService;
class clsEmitRtrService;
class clsLedBoardService;
class clsSIReadingService;
class clsScoreAutoPrint;
class clsSystemCheckService;

// The one owner of a client process's services. Init creates the services'
// settings store and the card manager; every other service is created the
// first time it is asked for, announced by ServiceInitialized, and lives
// until the host goes, but for the two automatic print services, which
// PrepareTerminate releases (a later request makes them anew). Callers only
// borrow the services.
class clsServiceSystem : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* kSettingsKey = "Orvik\\2.0\\Service";

  explicit clsServiceSystem(QObject* parent = nullptr);
  ~clsServiceSystem() override;

  // Once, before any other member but DebugMode.
  void Init(ClientSystemHost* ClientSystemObject);
  clsEmitLiveService* EmitLiveServiceObject();
  clsEmitRtrService* EmitRtrServiceObject();
  // Never creates anything.
  clsCardManager* CardManagerObject() const { return cardManager_.get(); }
  clsSIReadingService* SIReadingServiceObject();
  clsEmitReadingService* EmitReadingServiceObject();
  clsSystemCheckService* SystemCheckServiceObject();
  clsAutoPrintService* AutoPrintServiceObject();
  clsScoreAutoPrint* ScoreAutoPrintServiceObject();
  clsLedBoardService* LedBoardService();
  // The services' per-user settings (the reader ports and the like).
  clsConfigData* ConfigDataObject() { return configData_.get(); }
  bool DebugMode() const { return debugMode_; }
  void setDebugMode(bool value) { debugMode_ = value; }
  // At the end of the program, before the network closes: stops and releases
  // the automatic print services, the personal results first. Jobs still
  // waiting are not printed.
  void PrepareTerminate();

 signals:
  // Once per service, right after it was created on first use.
  void ServiceInitialized(const QString& ServiceName);

 private:
  void Announce(const QString& serviceName);

  QPointer<ClientSystemHost> clientSystem_;
  std::unique_ptr<clsConfigData> configData_;
  std::unique_ptr<ServiceCardManagerHost> cardManagerHost_;
  std::unique_ptr<clsCardManager> cardManager_;
  std::unique_ptr<CardRegistrySystemCheckLink> systemCheckCards_;
  std::unique_ptr<clsSystemCheckService> systemCheck_;
  std::unique_ptr<clsSIReadingService> siReading_;
  std::unique_ptr<clsEmitLiveService> emitLive_;
  std::unique_ptr<clsEmitRtrService> emitRtr_;
  std::unique_ptr<clsEmitReadingService> emitReading_;
  std::unique_ptr<clsAutoPrintService> autoPrint_;
  std::unique_ptr<clsScoreAutoPrint> scoreAutoPrint_;
  std::unique_ptr<clsLedBoardService> ledBoard_;
  bool debugMode_ = false;
};

}  // namespace OrvikClient2
