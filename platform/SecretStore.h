#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "platform/SecretKeyring.h"

namespace Platform {

// Secrets the program keeps for the current user (saved passwords), by name;
// never in a log or in the event folder, never in clear in a file. They go to
// the desktop keyring where a keyring service answers; where none does they
// are kept for the running process alone, and the user is told that they
// will be asked again.
//
// "secrets.json" in the program's settings folder is where earlier versions
// wrote secrets in clear while no keyring ran: a secret still there is found,
// and leaves the file once it is kept anew or removed. Each change of the
// file runs under a lock, so processes side by side never lose each other's
// secrets. A file that does not parse is never written over: the first
// change that meets it moves it aside, untouched, as
// "secrets.json.damaged-<yyyyMMddhhmmss>".
class SecretStore {
 public:
  // `folder` empty: the settings folder (SpecialFolders::SettingsFolder()),
  // behind the desktop keyring when one runs. A folder given: that folder's
  // file alone.
  explicit SecretStore(const QString& folder = QString());
  // The file in `folder` (empty: the settings folder) behind `keyring` (none: the file alone).
  SecretStore(const QString& folder, std::shared_ptr<SecretKeyring> keyring);

  enum class Kept { UntilExit, Lasting };

  std::optional<QString> Get(const QString& name) const;
  // Where the secret is kept: in the keyring (Lasting), or, where no keyring
  // answers, by this process alone (UntilExit).
  Kept Keep(const QString& name, const QString& value);
  // Keep for callers that only ask whether it was kept: it always is.
  bool Set(const QString& name, const QString& value) {
    Keep(name, value);
    return true;
  }
  bool Remove(const QString& name);
  // When `kept` is UntilExit, tells the user through the prompt, once in this
  // process, that `what` ("The password") will be asked for again.
  void TellWhenKeptUntilExit(Kept kept, const QString& what) const;

  QString FilePath() const { return filePath_; }

 private:
  QString filePath_;
  std::shared_ptr<SecretKeyring> keyring_;
};

}  // namespace Platform
