#include "eventmanager/document/WorkCopyFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include "common/CbasGeneralFiles.h"

namespace OrvikEventManager2::WorkCopyFiles {

namespace {

constexpr int kNameAttempts = 1000;
constexpr qint64 kCopyBlock = 1 << 20;

bool IsLockFile(const QString& name) {
  return name.compare(kLockFileName, Qt::CaseInsensitive) == 0;
}

QString Child(const QString& folder, const QString& name) {
  return Common::CbasGeneral::AddPathSeparator(folder) + name;
}

}  // namespace

QString CreateExclusiveFolder(const QString& parent, const QDateTime& now) {
  if (parent.isEmpty()) return QString();
  const QString stamp = now.toString(QStringLiteral("yyyyMMddhhmmss"));
  QDir parentDir(parent);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const QString name = stamp + QString::number(QRandomGenerator::system()->bounded(100000));
    // mkdir fails on a name that exists, so two openers never share a copy.
    if (parentDir.mkdir(name)) return Child(parent, name);
    if (!parentDir.exists()) return QString();
  }
  return QString();
}

bool CopyFileAtomically(const QString& source, const QString& target) {
  QFile in(source);
  if (!in.open(QIODevice::ReadOnly)) return false;
  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly)) return false;
  while (!in.atEnd()) {
    const QByteArray block = in.read(kCopyBlock);
    if (block.isEmpty() && in.error() != QFileDevice::NoError) return false;
    if (out.write(block) != block.size()) return false;
  }
  return out.commit();
}

bool CopyTree(const QString& source, const QString& target) {
  if (!QFileInfo(source).isDir() || !QDir().mkpath(target)) return false;
  const QFileInfoList entries = QDir(source).entryInfoList(
      QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
  bool complete = true;
  for (const QFileInfo& entry : entries) {
    if (entry.isSymLink() || IsLockFile(entry.fileName())) continue;
    const QString copy = Child(target, entry.fileName());
    const bool copied = entry.isDir() ? CopyTree(entry.filePath(), copy)
                                      : CopyFileAtomically(entry.filePath(), copy);
    complete = complete && copied;
  }
  return complete;
}

void MoveMissingToBackups(const QString& eventFolder, const QString& workCopy,
                          const QDateTime& now) {
  const QString stamp = now.toString(QStringLiteral("yyyyMMdd-hhmmss"));
  const QString backups = Child(eventFolder, kBackupFolderName);
  for (const QString& name : Common::CbasGeneral::GetFileList(eventFolder, false, false)) {
    if (IsLockFile(name) || QFileInfo::exists(Child(workCopy, name))) continue;
    QDir().mkpath(backups);
    const QString backup = Child(backups, name + u'-' + stamp + QStringLiteral(".bak"));
    if (CopyFileAtomically(Child(eventFolder, name), backup)) QFile::remove(Child(eventFolder, name));
  }
}

}  // namespace OrvikEventManager2::WorkCopyFiles
