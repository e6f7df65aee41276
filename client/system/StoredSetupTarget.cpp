/*
 * Splits the set-up's folders between two stores: data and backup folders go through the network
 * folder settings, the other four through the local folder settings. Reading and writing use the
 * same split, so a folder written with setFolder is read back by Folder from the same place. The
 * constructor names the settings keys and ties the network folders to their settings, so the
 * object is ready for use once built.
 */
#include "client/system/StoredSetupTarget.h"

#include "client/system/clsClientSystem.h"

namespace OrvikClient2 {

StoredSetupTarget::StoredSetupTarget(QObject* parent) : QObject(parent) {
  clientSettings_.setKeyName(clsClientSystem::kSettingsKey);
  networkSettings_.setKeyName(clsNetworkConfig::kSettingsKey);
  // Passes a pointer, not a copy. networkSettings_ is declared before networkFolders_ in the class
  // and is therefore destroyed after it.
  networkFolders_.DataSet(&networkSettings_);
}

QString StoredSetupTarget::Folder(SetupFolder folder) {
  switch (folder) {
    case SetupFolder::Data:
      return networkFolders_.DefaultDataFolder();
    case SetupFolder::Backup:
      return networkFolders_.BackupDataFolder();
    case SetupFolder::LocalLog:
      return localFolders_.LocalLogFolder();
    case SetupFolder::Style:
      return localFolders_.StyleFolder();
    case SetupFolder::Database:
      return localFolders_.DatabaseFolder();
    case SetupFolder::DefaultStyle:
      return localFolders_.DefaultStyleFolder();
  }
  // Reached only by a value outside the six cases, which reads as a null string; setFolder ignores
  // such a value.
  return QString();
}

void StoredSetupTarget::setFolder(SetupFolder folder, const QString& path) {
  switch (folder) {
    case SetupFolder::Data:
      networkFolders_.setDefaultDataFolder(path);
      break;
    case SetupFolder::Backup:
      networkFolders_.setBackupDataFolder(path);
      break;
    case SetupFolder::LocalLog:
      localFolders_.setLocalLogFolder(path);
      break;
    case SetupFolder::Style:
      localFolders_.setStyleFolder(path);
      break;
    case SetupFolder::Database:
      localFolders_.setDatabaseFolder(path);
      break;
    case SetupFolder::DefaultStyle:
      localFolders_.setDefaultStyleFolder(path);
      break;
  }
}

void StoredSetupTarget::UnpackDefaultStyle() { clsClientSystem::UnpackDefaultStyle(); }

}  // namespace OrvikClient2
