/*
 * Gives the set-up window one way to read and write settings and folders that are kept in
 * different places. The data and backup folders go through the network system, the others through
 * the local folder settings. The client system may end first: its QPointer then turns null, and
 * each call checks for that.
 */
#include "client/system/ClientSystemSetupTarget.h"

#include "client/network/clsNetworkSystem.h"
#include "client/system/clsClientSystem.h"

namespace OrvikClient2 {

ClientSystemSetupTarget::ClientSystemSetupTarget(clsClientSystem& clientSystem, QObject* parent)
    : QObject(parent), clientSystem_(&clientSystem) {
  // Given its key at construction, so that it is ready whenever the client system disappears.
  detachedSettings_.setKeyName(QStringLiteral("Orvik\\2.0\\Client"));
}

clsConfigData& ClientSystemSetupTarget::ClientSettings() {
  // The reference may point into the client system, so callers should fetch it anew and not keep
  // it.
  return clientSystem_ != nullptr ? *clientSystem_->ConfigDataObject() : detachedSettings_;
}

QString ClientSystemSetupTarget::Folder(SetupFolder folder) {
  clsNetworkSystem* network =
      clientSystem_ != nullptr ? clientSystem_->NetworkSystemObject() : nullptr;
  switch (folder) {
    case SetupFolder::Data:
      // An empty string means that there is no network system to ask, or that it has no folder to
      // give.
      return network != nullptr ? network->DefaultDataFolder() : QString();
    case SetupFolder::Backup:
      return network != nullptr ? network->BackupDataFolder() : QString();
    case SetupFolder::LocalLog:
      return localFolders_.LocalLogFolder();
    case SetupFolder::Style:
      return localFolders_.StyleFolder();
    case SetupFolder::Database:
      return localFolders_.DatabaseFolder();
    case SetupFolder::DefaultStyle:
      return localFolders_.DefaultStyleFolder();
  }
  return QString();
}

void ClientSystemSetupTarget::setFolder(SetupFolder folder, const QString& path) {
  clsNetworkSystem* network =
      clientSystem_ != nullptr ? clientSystem_->NetworkSystemObject() : nullptr;
  switch (folder) {
    // Without a network system the new path is dropped silently, while the local folders below can
    // still be written.
    case SetupFolder::Data:
      if (network != nullptr) network->setDefaultDataFolder(path);
      break;
    case SetupFolder::Backup:
      if (network != nullptr) network->setBackupDataFolder(path);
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

void ClientSystemSetupTarget::UnpackDefaultStyle() {
  if (clientSystem_ != nullptr) clientSystem_->UnpackDefaultStyle();
}

}  // namespace OrvikClient2
