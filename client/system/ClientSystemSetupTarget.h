#pragma once

#include <QObject>
#include <QPointer>

#include "client/system/LocalFolderSettings.h"
#include "client/system/SetupEnvironment.h"

namespace OrvikClient2 {

class clsClientSystem;

// The first-run set-up's view of a client system: its client settings, the
// network system's data and backup folders and the local folders, and the
// unpacking of the default styles. Lives as long as the set-up window that
// works on it (its parent).
class ClientSystemSetupTarget : public QObject, public SetupEnvironmentTarget {
  Q_OBJECT

 public:
  ClientSystemSetupTarget(clsClientSystem& clientSystem, QObject* parent);

  clsConfigData& ClientSettings() override;
  QString Folder(SetupFolder folder) override;
  void setFolder(SetupFolder folder, const QString& path) override;
  void UnpackDefaultStyle() override;

 private:
  QPointer<clsClientSystem> clientSystem_;
  LocalFolderSettings localFolders_;
  // Stands in for the client settings once the client system is gone.
  clsConfigData detachedSettings_;
};

}  // namespace OrvikClient2
