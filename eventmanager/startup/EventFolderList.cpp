/*
 * Turns a parent folder on disk into the texts, paths and selected index that a chooser shows.
 * EventFolderNames scans and filters, BuildList joins the names to paths and may append extra
 * entries, and OneFolder makes a list without a scan. BuildList joins and compares paths as plain
 * strings, so a different spelling of the same folder does not match.
 */
#include "eventmanager/startup/EventFolderList.h"

#include <QDir>
#include <QFileInfo>

#include "common/CbasGeneralFiles.h"

namespace OrvikEventManager2::EventFolderList {

using Common::CbasGeneral::AddPathSeparator;
using Common::CbasGeneral::RemovePathSeparator;

QStringList EventFolderNames(const QString& parentFolder, const QString& requiredFileName) {
  // NoDotAndDotDot: the listing's own entries are never event folders.
  QStringList names = QDir(parentFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
  const QString parent = AddPathSeparator(parentFolder);
  names.removeIf([&](const QString& name) {
    return !QFileInfo(parent + name + QLatin1Char('/') + requiredFileName).isFile();
  });
  // Case-sensitive order puts capitals before small letters: "Zeta" comes before "alpha".
  names.sort(Qt::CaseSensitive);
  return names;
}

QString ParentFolder(const QString& folder) {
  return Common::CbasGeneral::CombinePath(QStringLiteral(".."), RemovePathSeparator(folder));
}

QString EntryText(const QString& folder) {
  return Common::CbasGeneral::GetFileName(RemovePathSeparator(folder));
}

EventFolderListContent OneFolder(const QString& folder) {
  EventFolderListContent content;
  content.texts << EntryText(folder);
  content.folders << folder;
  content.selected = 0;
  return content;
}

EventFolderListContent BuildList(const QString& parentFolder, const QString& currentFolder,
                                 const QString& requiredFileName, bool extraEntries,
                                 const QString& defaultFolder, const QString& defaultFolderText,
                                 const QString& anotherFolderText) {
  EventFolderListContent content;
  const QStringList names = EventFolderNames(parentFolder, requiredFileName);
  int noted = 0;
  for (const QString& name : names) {
    // The size is read before the append, so it is this entry's own index: with parent
    // "C:/Events/", names A, B, C and current folder "C:/Events/B", noted becomes 1.
    if (parentFolder + name == currentFolder) noted = static_cast<int>(content.folders.size());
    content.texts << name;
    content.folders << parentFolder + name;
  }
  if (extraEntries) {
    if (defaultFolder != parentFolder && Common::CbasGeneral::FolderExists(defaultFolder)) {
      content.texts << defaultFolderText;
      content.folders << defaultFolder;
    }
    content.texts << anotherFolderText;
    content.folders << parentFolder + anotherFolderText;
  }
  // Without event folders nothing is preselected, since index 0 would then be one of the extra
  // entries.
  content.selected = names.isEmpty() ? -1 : noted;
  return content;
}

}  // namespace OrvikEventManager2::EventFolderList
