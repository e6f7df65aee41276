#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "client/network/CloudSavedInfoFile.h"
#include "platform/SecretStore.h"

namespace OrvikEventManager2 {

// The event folder once the cloud service serves the event: the hand-over
// file "CloudSavedInfo.ini" tells the next opening to reach the cloud, the
// event file stays, and every other file goes into "Old" as a dated backup.
// The hand-over file is written first; without it the folder is left as it
// was, since a folder emptied without it would open as an empty event.
class CloudHandOverFolder {
 public:
  struct Result {
    // The hand-over file is in place; nothing was moved when false.
    bool written = false;
    // Files that stayed because their backup copy or their removal failed.
    QStringList keptFiles;
  };

  explicit CloudHandOverFolder(const QString& eventFolder,
                               Platform::SecretStore secretStore = Platform::SecretStore());

  // `now` stamps the backups ("name-yyyymmdd-hhnnss.bak"), one stamp for all.
  Result HandOver(const OrvikClient2::CloudSavedInfo& info, const QDateTime& now);

  static QString BackupStamp(const QDateTime& now);

 private:
  QString eventFolder_;
  Platform::SecretStore secretStore_;
};

}  // namespace OrvikEventManager2
