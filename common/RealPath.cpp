#include "common/RealPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <deque>
#include <filesystem>
#include <system_error>

#include "common/CbasGeneralFiles.h"

namespace Common::RealPath {

namespace {

// The target a link names, as it is written: a relative one is relative to
// the link's folder. Empty when it cannot be read.
QString LinkTarget(const QString& link) {
  std::error_code error;
  const std::filesystem::path target =
      std::filesystem::read_symlink(QFile::encodeName(link).toStdString(), error);
  return error ? QString() : QFile::decodeName(QByteArray::fromStdString(target.string()));
}

void PutFirst(std::deque<QString>& pending, const QString& path) {
  const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  pending.insert(pending.begin(), parts.begin(), parts.end());
}

}  // namespace

QString Resolved(const QString& path) {
  QString given = CbasGeneral::ToPlatformSeparators(path);
  if (given.trimmed().isEmpty()) return QString();
  if (!QDir::isAbsolutePath(given)) given = QDir::currentPath() + QLatin1Char('/') + given;
  std::deque<QString> pending;
  PutFirst(pending, given);
  // The parts resolved so far: those before `firstMissing` (all while it is
  // -1) exist and none is a link.
  QStringList parts;
  qsizetype firstMissing = -1;
  int linksLeft = kMostLinksFollowed;
  while (!pending.empty()) {
    const QString part = pending.front();
    pending.pop_front();
    if (part == QLatin1String(".")) continue;
    if (part == QLatin1String("..")) {
      if (!parts.isEmpty()) parts.removeLast();
      if (firstMissing >= parts.size()) firstMissing = -1;
      continue;
    }
    parts << part;
    if (firstMissing >= 0) continue;
    const QString reached = QLatin1Char('/') + parts.join(QLatin1Char('/'));
    const QFileInfo info(reached);
    if (info.isSymLink()) {
      const QString target = LinkTarget(reached);
      if (--linksLeft < 0 || target.isEmpty()) return QString();
      parts.removeLast();
      if (QDir::isAbsolutePath(target)) parts.clear();
      PutFirst(pending, target);
    } else if (!info.exists()) {
      firstMissing = parts.size() - 1;
    }
  }
  return QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

}  // namespace Common::RealPath
