/*
 * Asks QStandardPaths for the standard folders and builds the program's own folders from them by
 * adding kProgramFolder.
 */
#include "platform/SpecialFolders.h"

#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Platform::SpecialFolders {

namespace {

const QString kProgramFolder = QStringLiteral("Orvik2");

QString Location(QStandardPaths::StandardLocation location) {
  // cleanPath leaves an empty path empty, so a caller can still test for a missing folder with
  // isEmpty().
  return QDir::cleanPath(QStandardPaths::writableLocation(location));
}

}  // namespace

QString Desktop() {
  return Location(QStandardPaths::DesktopLocation);
}

QString Documents() {
  return Location(QStandardPaths::DocumentsLocation);
}

QString ConfigFolder() {
  return Location(QStandardPaths::GenericConfigLocation);
}

QString ApplicationData() {
  return ConfigFolder();
}

QString SettingsFolder() {
  return ConfigFolder() + QLatin1Char('/') + kProgramFolder;
}

QString SystemSettingsFolder() {
  // The first location is the user's own folder; the system folders follow.
  QStringList systemFolders =
      QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
  if (!systemFolders.isEmpty()) systemFolders.removeFirst();
  // Guarantees one entry, which first() below needs.
  if (systemFolders.isEmpty()) systemFolders << QStringLiteral("/etc/xdg");
  for (const QString& folder : systemFolders) {
    const QString candidate = QDir::cleanPath(folder) + QLatin1Char('/') + kProgramFolder;
    // With /etc/a and /etc/b listed and Orvik2 only in /etc/b, the result is /etc/b/Orvik2. With
    // it in neither, it is /etc/a/Orvik2, which then does not exist as a folder.
    if (QFileInfo(candidate).isDir()) return candidate;
  }
  return QDir::cleanPath(systemFolders.first()) + QLatin1Char('/') + kProgramFolder;
}

QString Temp() {
  return Location(QStandardPaths::TempLocation);
}

QString Runtime() {
  return Location(QStandardPaths::RuntimeLocation);
}

QString UserTemp() {
  // For effective user id 1000 and /tmp this gives /tmp/Orvik2-1000.
  return Temp() + QLatin1Char('/') + kProgramFolder + QLatin1Char('-') +
         QString::number(::geteuid());
}

}  // namespace Platform::SpecialFolders
