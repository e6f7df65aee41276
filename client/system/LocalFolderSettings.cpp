/*
 * Reads and writes the working folders of this computer in the local settings. The readers all go
 * through Folder(), which supplies the fallback and creates the folder, while the setters store
 * the path as it is given. Reading therefore touches the disk, even in a const method.
 */
#include "client/system/LocalFolderSettings.h"

#include "common/CbasGeneralFiles.h"
#include "common/CbasWinAPI.h"

namespace OrvikClient2 {

namespace {

namespace gen = Common::CbasGeneral;
using Common::CbasWinAPI::GetSpecialFolder;

// The style and database folders both use the item name FOLDER and are kept apart only by these
// categories.
const QString kLocal = QStringLiteral("LOCAL");
const QString kStyle = QStringLiteral("STYLE");
const QString kDatabase = QStringLiteral("ORIENTEER_DATABASE");

// Builds a path such as the documents folder, then Orvik2, then Local. It ends without a
// separator, in the same form as a stored folder after Folder() has trimmed it.
QString BelowProductFolder(int specialFolder, const QString& name) {
  return gen::AddPathSeparator(GetSpecialFolder(0, specialFolder)) +
         gen::AddPathSeparator(QStringLiteral("Orvik2")) + name;
}

}  // namespace

LocalFolderSettings::LocalFolderSettings() {
  settings_.setKeyName(QStringLiteral("Orvik\\2.0\\Local"));
}

QString LocalFolderSettings::Folder(const QString& category, const QString& item,
                                    const QString& fallback) const {
  QString folder = gen::RemovePathSeparator(settings_.Value(category, item));
  // The fallback is returned but not written to the settings, so an unset folder keeps following
  // the user's special folder.
  if (folder.isEmpty()) folder = fallback;
  // Runs for a stored folder as well as for the fallback, so a configured folder that was deleted
  // is made again at the next read.
  gen::CreateFolders(folder);
  return folder;
}

QString LocalFolderSettings::LocalLogFolder() const {
  return Folder(kLocal, QStringLiteral("LOG_FOLDER"),
                BelowProductFolder(Common::CbasWinAPI::kDocumentsFolder, QStringLiteral("Local")));
}

void LocalFolderSettings::setLocalLogFolder(const QString& folder) {
  settings_.setValue(kLocal, QStringLiteral("LOG_FOLDER"), folder);
}

QString LocalFolderSettings::StyleFolder() const {
  return Folder(kStyle, QStringLiteral("FOLDER"),
                BelowProductFolder(Common::CbasWinAPI::kDocumentsFolder, QStringLiteral("Style")));
}

void LocalFolderSettings::setStyleFolder(const QString& folder) {
  settings_.setValue(kStyle, QStringLiteral("FOLDER"), folder);
}

QString LocalFolderSettings::DefaultStyleFolder() const {
  // Shares its category with StyleFolder() but has its own item, and falls back below the
  // application data folder instead of the documents.
  return Folder(kStyle, QStringLiteral("DEFAULT_FOLDER"),
                BelowProductFolder(Common::CbasWinAPI::kApplicationDataFolder,
                                   QStringLiteral("DefaultStyle")));
}

void LocalFolderSettings::setDefaultStyleFolder(const QString& folder) {
  settings_.setValue(kStyle, QStringLiteral("DEFAULT_FOLDER"), folder);
}

QString LocalFolderSettings::DatabaseFolder() const {
  return Folder(
      kDatabase, QStringLiteral("FOLDER"),
      BelowProductFolder(Common::CbasWinAPI::kDocumentsFolder, QStringLiteral("Orienteer")));
}

void LocalFolderSettings::setDatabaseFolder(const QString& folder) {
  settings_.setValue(kDatabase, QStringLiteral("FOLDER"), folder);
}

}  // namespace OrvikClient2
