#pragma once

#include <QString>

#include "client/network/clsConfigData.h"

namespace OrvikClient2 {

// The working folders kept in the local settings of this computer ("Orvik\2.0\Local"):
// the local log, the user's styles, the default styles and the name database.
// Each is read without a trailing separator, falls back to its folder below
// the user's documents or application-data folder, and is created when
// missing on reading. The local system, style data and name database read
// their folders here.
class LocalFolderSettings {
 public:
  LocalFolderSettings();

  QString LocalLogFolder() const;
  void setLocalLogFolder(const QString& folder);
  QString StyleFolder() const;
  void setStyleFolder(const QString& folder);
  QString DefaultStyleFolder() const;
  void setDefaultStyleFolder(const QString& folder);
  QString DatabaseFolder() const;
  void setDatabaseFolder(const QString& folder);

 private:
  QString Folder(const QString& category, const QString& item, const QString& fallback) const;

  clsConfigData settings_;
};

}  // namespace OrvikClient2
