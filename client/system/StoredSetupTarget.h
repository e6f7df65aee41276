#pragma once

#include <QObject>

#include "client/network/clsConfigData.h"
#include "client/network/clsNetworkConfig.h"
#include "client/system/LocalFolderSettings.h"
#include "client/system/SetupEnvironment.h"

namespace OrvikClient2 {

// The first-run set-up's view of this user's stored settings: the client
// settings, the network side's data and backup folders and the local folders,
// and the unpacking of the default styles. Every setting lives in its file,
// so a set-up run before any client system exists and one run beside a
// client system write the same settings.
class StoredSetupTarget : public QObject, public SetupEnvironmentTarget {
  Q_OBJECT

 public:
  explicit StoredSetupTarget(QObject* parent = nullptr);

  clsConfigData& ClientSettings() override { return clientSettings_; }
  QString Folder(SetupFolder folder) override;
  void setFolder(SetupFolder folder, const QString& path) override;
  void UnpackDefaultStyle() override;

 private:
  clsConfigData clientSettings_;
  clsConfigData networkSettings_;
  clsNetworkConfig networkFolders_;
  LocalFolderSettings localFolders_;
};

}  // namespace OrvikClient2
