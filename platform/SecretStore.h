#pragma once

#include <QString>
#include <optional>

namespace Platform {

// Secrets the program keeps for the current user (saved passwords), by name.
// No desktop keyring library is part of the build, so they live in a file
// readable and writable by the user alone (mode 0600), "secrets.json" in the
// program's settings folder; never in a log or in the event folder.
class SecretStore {
 public:
  // `folder` empty: SpecialFolders::SettingsFolder().
  explicit SecretStore(const QString& folder = QString());

  std::optional<QString> Get(const QString& name) const;
  // False when the file could not be written; the stored secrets stay as they were.
  bool Set(const QString& name, const QString& value);
  bool Remove(const QString& name);

  QString FilePath() const { return filePath_; }

 private:
  QString filePath_;
};

}  // namespace Platform
