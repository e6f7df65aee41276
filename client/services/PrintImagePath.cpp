#include "client/services/PrintImagePath.h"

#include <QDir>
#include <QFileInfo>

#include "common/CbasGeneralFiles.h"

namespace OrvikClient2 {

namespace {

bool IsBelow(const QString& path, const QString& folder) {
  const QString root = QDir::cleanPath(folder) + QLatin1Char('/');
  return QDir::cleanPath(path).startsWith(root);
}

}  // namespace

std::optional<QString> ResolvePrintImagePath(const QString& text, const QString& baseFolder) {
  if (text.isEmpty()) return QString();
  const QString relative = Common::CbasGeneral::ToPlatformSeparators(text);
  // Rooted, drive and network paths name files outside the folder.
  if (QDir::isAbsolutePath(relative) || relative.startsWith(QLatin1Char('/')) ||
      relative.contains(QLatin1Char(':')))
    return std::nullopt;
  const QString folder = QDir(baseFolder).absolutePath();
  const QString path =
      Common::CbasGeneral::RemovePathSeparator(Common::CbasGeneral::CombinePath(relative, folder));
  if (!IsBelow(path, folder)) return std::nullopt;
  // A link inside the folder may still lead out of it.
  const QString canonical = QFileInfo(path).canonicalFilePath();
  if (!canonical.isEmpty() && !IsBelow(canonical, QFileInfo(folder).canonicalFilePath()))
    return std::nullopt;
  return path;
}

}  // namespace OrvikClient2
