/*
 * Creates, binds and releases the services of a client process. Init stores the client system and
 * builds the card manager at once; the other services share one pattern: return the stored object,
 * or create it, bind it to the client system and pass its name to Announce. The two print services
 * also load their settings between binding and announcing. Init has to run before the first
 * request, because the getters hand on the client system it stored. Release follows a set order,
 * since some of these objects hold plain pointers to others.
 */
#include "client/services/clsServiceSystem.h"

#include "client/cards/clsCardManager.h"
#include "client/data/clsDataSystem.h"
#include "client/network/ClientSystemHost.h"
#include "client/readers/clsEmitLiveService.h"
#include "client/readers/clsEmitReadingService.h"
#include "client/readers/clsEmitRtrService.h"
#include "client/readers/clsSIReadingService.h"
#include "client/services/CardRegistrySystemCheckLink.h"
#include "client/services/ServiceCardManagerHost.h"
#include "client/services/clsAutoPrintService.h"
#include "client/services/clsLedBoardService.h"
#include "client/services/clsScoreAutoPrint.h"
#include "client/services/clsSystemCheckService.h"
#include "common/basCommonFunctionDebugLog.h"

namespace OrvikClient2 {

clsServiceSystem::clsServiceSystem(QObject* parent) : QObject(parent) {}

// Released in a fixed order: the printers first, so that nothing prints
// from a half-released host; the Emit reading service hands cards to the
// card manager until it goes.
clsServiceSystem::~clsServiceSystem() {
  autoPrint_.reset();
  scoreAutoPrint_.reset();
  emitReading_.reset();
  // The manager received a plain pointer to its host in Init, so it has to go before the host.
  cardManager_.reset();
  cardManagerHost_.reset();
  emitLive_.reset();
  emitRtr_.reset();
  ledBoard_.reset();
  // The check likewise borrows the card link, so the link is released after it.
  systemCheck_.reset();
  systemCheckCards_.reset();
  siReading_.reset();
}

void clsServiceSystem::Init(ClientSystemHost* ClientSystemObject) {
  configData_ = std::make_unique<clsConfigData>();
  configData_->setKeyName(QString::fromLatin1(kSettingsKey));
  clientSystem_ = ClientSystemObject;
  // ClientSystemObject is dereferenced here, so Init must not be given null. Running Init once
  // also keeps pointers from ConfigDataObject and CardManagerObject valid, as a second run would
  // replace both objects.
  cardManagerHost_ = std::make_unique<ServiceCardManagerHost>(*ClientSystemObject);
  cardManager_ = std::make_unique<clsCardManager>();
  cardManager_->SetClientSystemObject(cardManagerHost_.get());
}

// The signal goes out before the getter returns. A directly connected listener that asks for the
// same service gets the stored, already bound object, with no second announcement. In debug mode a
// line such as "clsServiceSystem LedBoardService Initialized" follows.
void clsServiceSystem::Announce(const QString& serviceName) {
  emit ServiceInitialized(serviceName);
  if (debugMode_)
    Common::basCommonFunction::WriteDebugLog(QStringLiteral("clsServiceSystem ") + serviceName +
                                             QStringLiteral(" Initialized"));
}

// Each service is stored before it is initialised, so a request made from
// inside its initialisation gets the same object.
clsSIReadingService* clsServiceSystem::SIReadingServiceObject() {
  if (siReading_) return siReading_.get();
  siReading_ = std::make_unique<clsSIReadingService>();
  siReading_->SetClientSystemObject(clientSystem_);
  Announce(QStringLiteral("SIReadingService"));
  return siReading_.get();
}

clsEmitLiveService* clsServiceSystem::EmitLiveServiceObject() {
  if (emitLive_) return emitLive_.get();
  emitLive_ = std::make_unique<clsEmitLiveService>();
  emitLive_->SetClientSystemObject(clientSystem_);
  Announce(QStringLiteral("EmitLiveService"));
  return emitLive_.get();
}

clsEmitRtrService* clsServiceSystem::EmitRtrServiceObject() {
  if (emitRtr_) return emitRtr_.get();
  emitRtr_ = std::make_unique<clsEmitRtrService>();
  emitRtr_->SetClientSystemObject(clientSystem_);
  Announce(QStringLiteral("EmitRtrService"));
  return emitRtr_.get();
}

clsEmitReadingService* clsServiceSystem::EmitReadingServiceObject() {
  if (emitReading_) return emitReading_.get();
  emitReading_ = std::make_unique<clsEmitReadingService>();
  emitReading_->SetClientSystemObject(clientSystem_);
  Announce(QStringLiteral("EmitReadingService"));
  return emitReading_.get();
}

clsSystemCheckService* clsServiceSystem::SystemCheckServiceObject() {
  if (systemCheck_) return systemCheck_.get();
  systemCheck_ = std::make_unique<clsSystemCheckService>();
  systemCheck_->SetClientSystemObject(clientSystem_);
  // The registry reaches the check through its link; it raises Refreshed().
  if (clientSystem_ && clientSystem_->DataSystemObject()) {
    systemCheckCards_ = std::make_unique<CardRegistrySystemCheckLink>(*clientSystem_);
    // The registry is also needed as a QObject, for its signal and its lifetime. If the cast gives
    // null, the check leaves the card data out of its suspicious data test.
    auto* registry = dynamic_cast<QObject*>(
        clientSystem_->DataSystemObject()->DataObject(DataObjectRole::Card));
    // SetClientSystemObject has already tried to use the card object itself as the link; this call
    // replaces that with the link owned here.
    systemCheck_->SetCardDataObject(systemCheckCards_.get(), registry);
  }
  Announce(QStringLiteral("SystemCheckService"));
  return systemCheck_.get();
}

clsAutoPrintService* clsServiceSystem::AutoPrintServiceObject() {
  if (autoPrint_) return autoPrint_.get();
  autoPrint_ = std::make_unique<clsAutoPrintService>();
  autoPrint_->SetClientSystemObject(clientSystem_);
  autoPrint_->LoadSettings();
  Announce(QStringLiteral("AutoPrintService"));
  return autoPrint_.get();
}

clsScoreAutoPrint* clsServiceSystem::ScoreAutoPrintServiceObject() {
  if (scoreAutoPrint_) return scoreAutoPrint_.get();
  scoreAutoPrint_ = std::make_unique<clsScoreAutoPrint>();
  scoreAutoPrint_->SetClientSystemObject(clientSystem_);
  // Has to follow the binding, since the style is read through the client system.
  scoreAutoPrint_->LoadSettings();
  Announce(QStringLiteral("ScoreAutoPrintService"));
  return scoreAutoPrint_.get();
}

clsLedBoardService* clsServiceSystem::LedBoardService() {
  if (ledBoard_) return ledBoard_.get();
  ledBoard_ = std::make_unique<clsLedBoardService>();
  ledBoard_->SetClientSystemObject(clientSystem_);
  Announce(QStringLiteral("LedBoardService"));
  return ledBoard_.get();
}

// A print service that was never requested is not created just to be stopped. Each one is told to
// terminate while it is still whole and then released. The pointers are null afterwards, so a
// second call, or the destructor, finds nothing more to do for them.
void clsServiceSystem::PrepareTerminate() {
  if (autoPrint_) {
    autoPrint_->PrepareTerminate();
    autoPrint_.reset();
  }
  if (scoreAutoPrint_) {
    scoreAutoPrint_->PrepareTerminate();
    scoreAutoPrint_.reset();
  }
}

}  // namespace OrvikClient2
