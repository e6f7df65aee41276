#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/SecretStore.h"

namespace OrvikClient2 {

// What the event manager saved when it handed the event over to the cloud
// service. The values are kept as they were given.
struct CloudSavedInfo {
  // When the file was written, "yyyy/mm/dd hh:nn:ss".
  QString SavedDate;
  QString ServerDomain;
  QString UserId;
  QString Password;
  // Hours the cloud service was asked to serve the event.
  QString WorkingHour;
  // Given back to the cloud service when the data is moved home.
  QString DataKey;
};

// The saved cloud information file "CloudSavedInfo.ini" of an event folder:
// one "key = value" line per key in the system code page. The event folder
// is copied and backed up with the event, so the cloud password never goes
// into it: it rests in the user's secret store under a name made from the
// folder's path. A file written before that still holds the password; the
// first reading moves it into the secret store and rewrites the file without it.
class CloudSavedInfoFile {
 public:
  static const QString kFileName;

  explicit CloudSavedInfoFile(const QString& eventFolder,
                              Platform::SecretStore secretStore = Platform::SecretStore());

  // The file's path; found without regard to letter case.
  QString FilePath() const;
  bool Exists() const;
  // Nothing when there is no file. A key missing from the file reads as empty.
  std::optional<CloudSavedInfo> Read();
  // Writes the file stamped with the present time and keeps the password in
  // the secret store. False when either could not be written.
  bool Write(const CloudSavedInfo& info);
  // Deletes the file and forgets the password (the data has come home).
  bool Remove();

  // The name under which the folder's password is kept.
  QString SecretName() const;

 private:
  // Keeps a password found in the file in the secret store and takes it out
  // of the file; the file stays as it was when the store cannot be written.
  void MovePasswordOutOfFile(const QStringList& lines, const QString& password);

  QString eventFolder_;
  Platform::SecretStore secretStore_;
};

}  // namespace OrvikClient2
