/*
 * Checks a name as text, then matches it against the folder's real entries; a path it returns need
 * not exist yet.
 */
#include "client/network/DataFolderFiles.h"

#include <QDir>
#include <QFileInfo>

#include "common/CbasGeneralFiles.h"

namespace OrvikClient2::DataFolderFiles {

bool IsPlainFileName(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  for (const QChar c : name) {
    if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control) return false;
  }
  return true;
}

QString ResolvePath(const QString& folder, const QString& name) {
  // An empty folder is refused because QDir would take it for the current directory.
  if (!IsPlainFileName(name) || folder.isEmpty()) return QString();
  const QDir dir(Common::CbasGeneral::ToPlatformSeparators(folder));
  // Stays when no entry matches; among several that differ only in case, with none exact, the last
  // one listed wins.
  QString actual = name;
  // Hidden and System entries are listed too, so such a file is also found under another spelling.
  const QStringList entries =
      dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& entry : entries) {
    if (entry.compare(name, Qt::CaseInsensitive) == 0) {
      actual = entry;
      if (entry == name) break;  // an exact match wins over other spellings
    }
  }
  const QString path = dir.filePath(actual);
  if (QFileInfo(path).absoluteDir().absolutePath() != dir.absolutePath()) return QString();
  return QDir::toNativeSeparators(path);
}

}  // namespace OrvikClient2::DataFolderFiles
