#pragma once

#include <QString>
#include <array>

namespace OrvikClient2 {
class clsClientSystem;
class clsMultiDayConfig;
class clsStyleData;
}  // namespace OrvikClient2

namespace OrvikMenu2 {

// The folders the programs of this computer use by default, read from and
// stored through the objects that own them: the network system (event data
// and backup), the style data (styles and default styles), the multi-day
// settings, the local system (local logs) and the name database.
class ConfigurationFolders {
 public:
  enum Row {
    kDefaultData,
    kBackupData,
    kStyle,
    kDefaultStyle,
    kMultiDayData,
    kLocalLog,
    kDatabase,
    kRowCount
  };
  using Folders = std::array<QString, kRowCount>;

  // Both are kept by reference and must outlive this object.
  ConfigurationFolders(OrvikClient2::clsClientSystem& clientSystem,
                       OrvikClient2::clsMultiDayConfig& multiDayConfig);

  // As the owners give them; the event data, backup and multi-day folders
  // without their trailing separator.
  Folders Read() const;
  // True when `defaultStyleFolder` is not the present default style folder
  // and already holds something, which unpacking the default styles into it
  // would delete.
  bool WouldEmpty(const QString& defaultStyleFolder) const;
  // Stores the folders as typed. A changed default style folder is emptied
  // and receives the default styles; `windowHandle` is the window the
  // unpacking reports to.
  void Store(const Folders& folders, qintptr windowHandle);

 private:
  OrvikClient2::clsStyleData& StyleData() const;

  OrvikClient2::clsClientSystem& clientSystem_;
  OrvikClient2::clsMultiDayConfig& multiDayConfig_;
};

}  // namespace OrvikMenu2
