/*
 * Reads and writes the folder settings and fills in a default where a setting is empty. The
 * getters go through Setting and, except for LastDataFolder, through Created, so that reading a
 * folder can also make it on disk. The setters store the text as given; the getters put the
 * trailing separator right.
 */
#include "client/network/clsNetworkConfig.h"

#include "client/network/clsConfigData.h"
#include "common/CbasGeneralFiles.h"
#include "platform/SpecialFolders.h"

namespace OrvikClient2 {
namespace {

const QString kNetTime = QStringLiteral("NETTIME");

// A folder that cannot be created is returned all the same: its user meets the failure.
QString Created(const QString& folder, int attempts = 1) {
  // The folder is looked for before each attempt, so an existing one is left alone and a second
  // attempt is made only when the first left no folder behind.
  for (int attempt = 0; attempt < attempts && !Common::CbasGeneral::FolderExists(folder); ++attempt)
    Common::CbasGeneral::CreateFolders(folder);
  return folder;
}

}  // namespace

QString clsNetworkConfig::DocumentsFolder(const QString& relative) {
  return Common::CbasGeneral::AddPathSeparator(Platform::SpecialFolders::Documents()) +
         QStringLiteral("Orvik2/") + relative;
}

QString clsNetworkConfig::DefaultDataFolder() const {
  const QString stored = Setting(kConnectCategory, QStringLiteral("DEFAULT_FOLDER"));
  return Created(stored.isEmpty() ? DocumentsFolder(QStringLiteral("Data/"))
                                  : Common::CbasGeneral::AddPathSeparator(stored),
                 2);
}

void clsNetworkConfig::setDefaultDataFolder(const QString& folder) {
  Store(kConnectCategory, QStringLiteral("DEFAULT_FOLDER"), folder);
}

QString clsNetworkConfig::BackupDataFolder() const {
  const QString stored = Setting(kConnectCategory, QStringLiteral("BACKUP_FOLDER"));
  return Created(stored.isEmpty() ? DocumentsFolder(QStringLiteral("AutoBackup/"))
                                  : Common::CbasGeneral::AddPathSeparator(stored));
}

void clsNetworkConfig::setBackupDataFolder(const QString& folder) {
  Store(kConnectCategory, QStringLiteral("BACKUP_FOLDER"), folder);
}

QString clsNetworkConfig::LastDataFolder() const {
  const QString stored = Setting(kConnectCategory, QStringLiteral("LAST_FOLDER"));
  // A stored folder can have been moved or deleted since, so it counts only while it exists. The
  // sample folder is returned without that test, and the caller has to expect that it is missing.
  if (!stored.isEmpty() && Common::CbasGeneral::FolderExists(stored))
    return Common::CbasGeneral::RemovePathSeparator(stored);
  return DocumentsFolder(QStringLiteral("Data/Sample"));
}

void clsNetworkConfig::setLastDataFolder(const QString& folder) {
  Store(kConnectCategory, QStringLiteral("LAST_FOLDER"), folder);
}

QString clsNetworkConfig::NetTimeLogFolder() const {
  const QString stored = Setting(kNetTime, QStringLiteral("FOLDER"));
  return Created(stored.isEmpty() ? DocumentsFolder(QStringLiteral("Local/NetTime"))
                                  : Common::CbasGeneral::RemovePathSeparator(stored));
}

void clsNetworkConfig::setNetTimeLogFolder(const QString& folder) {
  Store(kNetTime, QStringLiteral("FOLDER"), folder);
}

// Without a store the result is empty, which the getters take as a setting never made, so they
// still work and return their defaults.
QString clsNetworkConfig::Setting(const QString& category, const QString& item) const {
  return configData_ == nullptr ? QString() : configData_->Value(category, item);
}

// Without a store the new folder is dropped silently, and the next read gives the default again.
void clsNetworkConfig::Store(const QString& category, const QString& item, const QString& folder) {
  if (configData_ != nullptr) configData_->setValue(category, item, folder);
}

}  // namespace OrvikClient2
