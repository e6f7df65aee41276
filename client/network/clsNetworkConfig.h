#pragma once

#include <QString>

namespace OrvikClient2 {

class clsConfigData;

// The folders the network side works with, each one setting of a settings
// store with a default below the user's documents folder ("Orvik2/..."). No
// folder is kept here: every read asks the store again.
class clsNetworkConfig {
 public:
  // The settings category of the folders and of the last connection.
  static inline const QString kConnectCategory = QStringLiteral("CONNECT");
  // A folder below "Orvik2" in the user's documents folder.
  static QString DocumentsFolder(const QString& relative);
  // The settings key of the network side.
  static inline const QString kSettingsKey = QStringLiteral("Orvik\\2.0\\Network");

  // The store every property reads and writes; not owned. Set once, first.
  void DataSet(clsConfigData* aConfigData) { configData_ = aConfigData; }

  // Where event data folders are looked for; ends with a separator; created when missing.
  QString DefaultDataFolder() const;
  void setDefaultDataFolder(const QString& folder);
  // Where backups go; ends with a separator; created when missing.
  QString BackupDataFolder() const;
  void setBackupDataFolder(const QString& folder);
  // The event data folder used last while it still exists, else the sample
  // folder; no trailing separator; never created.
  QString LastDataFolder() const;
  void setLastDataFolder(const QString& folder);
  // The network time log folder; no trailing separator; created when missing.
  QString NetTimeLogFolder() const;
  void setNetTimeLogFolder(const QString& folder);

 private:
  QString Setting(const QString& category, const QString& item) const;
  void Store(const QString& category, const QString& item, const QString& folder);

  clsConfigData* configData_ = nullptr;
};

}  // namespace OrvikClient2
