#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "platform/SecretKeyring.h"

namespace Platform {

// Secrets the program keeps for the current user (saved passwords), by name;
// never in a log or in the event folder. They go to the desktop keyring where
// a keyring service runs, and otherwise to a file readable and writable by
// the user alone (mode 0600), "secrets.json" in the program's settings folder.
// A secret saved in the file while no keyring ran is still found there, and
// leaves the file once the keyring holds it.
//
// Each change of the file runs under a lock, so processes side by side never
// lose each other's secrets. A file that does not parse is never written
// over: the first change that meets it moves it aside, untouched, as
// "secrets.json.damaged-<yyyyMMddhhmmss>" and fails, and the next change
// starts a new file.
class SecretStore {
 public:
  // `folder` empty: the settings folder (SpecialFolders::SettingsFolder()),
  // behind the desktop keyring when one runs. A folder given: that folder's
  // file alone.
  explicit SecretStore(const QString& folder = QString());
  // The file in `folder` (empty: the settings folder) behind `keyring` (none: the file alone).
  SecretStore(const QString& folder, std::shared_ptr<SecretKeyring> keyring);

  std::optional<QString> Get(const QString& name) const;
  // False when the secret could not be kept; the stored secrets stay as they were.
  bool Set(const QString& name, const QString& value);
  bool Remove(const QString& name);

  QString FilePath() const { return filePath_; }

 private:
  QString filePath_;
  std::shared_ptr<SecretKeyring> keyring_;
};

}  // namespace Platform
