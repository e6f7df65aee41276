/*
 * Copies a folder tree by recursion, one call per folder, and checks each target path before
 * writing to it.
 */
#include "client/multiday/FolderContentCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/CbasGeneralFiles.h"

namespace OrvikClient2 {

namespace {

// The added slash keeps "/data/setB" from counting as inside "/data/set"; the folder itself does
// not count either.
bool IsInside(const QString& path, const QString& folder) {
  const QString root = QDir::cleanPath(folder) + QLatin1Char('/');
  return QDir::cleanPath(path).startsWith(root);
}

}  // namespace

void CopyFolderContent(const QString& source, const QString& target) {
  if (!QFileInfo(source).isDir()) return;
  QDir().mkpath(target);
  const QFileInfoList entries = QDir(source).entryInfoList(
      QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  for (const QFileInfo& entry : entries) {
    if (entry.isSymLink()) continue;
    const QString copy = Common::CbasGeneral::AddPathSeparator(target) +
                         Common::CbasGeneral::ToSinglePathComponent(entry.fileName());
    if (!IsInside(copy, target)) continue;
    if (entry.isDir()) {
      CopyFolderContent(entry.filePath(), copy);
    } else {
      // QFile::copy refuses to overwrite, so an existing file of that name has to go first.
      QFile::remove(copy);
      QFile::copy(entry.filePath(), copy);
    }
  }
}

}  // namespace OrvikClient2
