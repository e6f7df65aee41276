#pragma once

#include <QString>

namespace OrvikClient2 {

class clsConfigData;

// The working folders that the first-run set-up may move out of the program
// folder, each a setting of another part of the client system.
enum class SetupFolder {
  Data,          // the network system's default data folder
  Backup,        // the network system's backup folder
  LocalLog,      // the local system's log folder
  Style,         // the style data's folder of the user's styles
  Database,      // the local name database's folder
  DefaultStyle,  // the style data's folder of the default styles
};

// What the set-up needs of the client system: its client settings, the
// folder settings above and the unpacking of the default styles.
class SetupEnvironmentTarget {
 public:
  virtual ~SetupEnvironmentTarget() = default;
  virtual clsConfigData& ClientSettings() = 0;
  virtual QString Folder(SetupFolder folder) = 0;
  virtual void setFolder(SetupFolder folder, const QString& path) = 0;
  // Empties the default style folder and unpacks the style package into it.
  virtual void UnpackDefaultStyle() = 0;
};

// Brings a user's folders and settings into shape after an installation, an
// update or a change of language: working folders inside the program folder
// move below the user's documents folder, the data folder gets the sample
// event, the default styles are unpacked, the program-wide settings file is
// copied to the user and the version and language are recorded. Every step
// ignores its own failures and the next one runs.
class SetupEnvironment {
 public:
  // `programFolder`: the folder of the installation (the client library's).
  SetupEnvironment(SetupEnvironmentTarget& target, const QString& programFolder);

  void Run();

  // The default data folder was copied out of the program folder.
  bool DataFolderMoved() const { return dataFolderMoved_; }

  // Documents/Orvik2, where moved folders go.
  static QString UserBaseFolder();

 private:
  void CreateUserBaseOnFirstStart();
  void MoveWorkingFolders();
  void EnsureSampleEvent();
  void UnpackDefaultStyles();
  void CopyProgramSettingsFile();
  void StoreVersionAndLanguage();
  bool IsInsideProgramFolder(const QString& folder) const;

  SetupEnvironmentTarget& target_;
  QString programFolder_;
  bool dataFolderMoved_ = false;
};

}  // namespace OrvikClient2
