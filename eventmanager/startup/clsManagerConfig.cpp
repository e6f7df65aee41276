/*
 * Routes the manager's settings to stores opened by key name: folder settings go through the
 * network and multi-day configuration objects, card reader settings through the service store, and
 * the client store is just handed out. Getters and setters forward directly and cache nothing. The
 * two reader numbers share StoredNumber, which turns stored text into an int.
 */
#include "eventmanager/startup/clsManagerConfig.h"

#include "client/multiday/clsMultiDayConfig.h"
#include "client/network/clsConfigData.h"
#include "client/network/clsNetworkConfig.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"

namespace OrvikEventManager2 {

namespace {

const QString kReaderCategory = QStringLiteral("EMIT_READER");

std::unique_ptr<OrvikClient2::clsConfigData> StoreOfKey(const QString& keyName) {
  auto store = std::make_unique<OrvikClient2::clsConfigData>();
  store->setKeyName(keyName);
  return store;
}

}  // namespace

clsManagerConfig::clsManagerConfig(const QString& programFolder)
    : networkSettings_(StoreOfKey(QStringLiteral("Orvik\\2.0\\Network"))),
      networkConfig_(std::make_unique<OrvikClient2::clsNetworkConfig>()),
      multiDayConfig_(std::make_unique<OrvikClient2::clsMultiDayConfig>()),
      serviceConfig_(StoreOfKey(QStringLiteral("Orvik\\2.0\\Service"))),
      clientConfig_(StoreOfKey(QStringLiteral("Orvik\\2.0\\Client"))) {
  // networkConfig_ gets a raw pointer to networkSettings_. The settings member is declared first
  // and so destroyed later, which keeps the pointer valid; keep that order in the class.
  networkConfig_->DataSet(networkSettings_.get());
  multiDayConfig_->Init(programFolder);
}

// Defined here, where the configuration classes are complete, because unique_ptr cannot delete a
// type that is only forward-declared.
clsManagerConfig::~clsManagerConfig() = default;

QString clsManagerConfig::LastEventFolder() const { return networkConfig_->LastDataFolder(); }

void clsManagerConfig::setLastEventFolder(const QString& folder) {
  networkConfig_->setLastDataFolder(folder);
}

QString clsManagerConfig::DefaultDataFolder() const { return networkConfig_->DefaultDataFolder(); }

QString clsManagerConfig::DefaultMultiDayDataFolder() const {
  return multiDayConfig_->DefaultDataFolder();
}

QString clsManagerConfig::LastMultiDayFolder() const { return multiDayConfig_->LastFolder(); }

void clsManagerConfig::setLastMultiDayFolder(const QString& folder) {
  multiDayConfig_->setLastFolder(folder);
}

int clsManagerConfig::CardReaderComPort() const {
  return StoredNumber(QStringLiteral("COM_PORT"), QStringLiteral("1"));
}

void clsManagerConfig::setCardReaderComPort(int port) {
  serviceConfig_->setValue(kReaderCategory, QStringLiteral("COM_PORT"), QString::number(port));
}

int clsManagerConfig::CardReaderType() const {
  return StoredNumber(QStringLiteral("READER_TYPE"), QStringLiteral("0"));
}

void clsManagerConfig::setCardReaderType(int type) {
  serviceConfig_->setValue(kReaderCategory, QStringLiteral("READER_TYPE"), QString::number(type));
}

// The number at the start of the stored text, halves to the even whole
// number; a text that is no number (or one beyond 32 bits) counts as 0.
int clsManagerConfig::StoredNumber(const QString& item, const QString& defaultValue) const {
  // The default is parsed like a stored text: "1" becomes 1.0 and then 1. A stored "2.5" gives 2
  // and "3.5" gives 4.
  const double value =
      Platform::NumberText::LeadingNumber(serviceConfig_->Value(kReaderCategory, item, defaultValue));
  // A stored port beyond 32 bits therefore reads as 0, not as the default 1.
  return Platform::Rounding::ToLongHalfEven(value).value_or(0);
}

}  // namespace OrvikEventManager2
