/*
 * Swaps files in a folder by way of a work folder with two parts, "new" for the copies and "old"
 * for what they displace. Place fills "new", moves the old files out and the new ones in, and
 * undoes the finished moves if one fails. KeepOldFilesIn may then rescue the "old" part before the
 * destructor deletes the work folder.
 */
#include "launcher/PackageFilePlacement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace OrvikMenu2 {

namespace {

const QString kNew = QStringLiteral("new");
const QString kOld = QStringLiteral("old");

// The names of the files lying directly in the folder.
QStringList FileNamesIn(const QString& folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

}  // namespace

PackageFilePlacement::PackageFilePlacement(const QString& folder, bool replaceAll,
                                           const QStringList& keptNames)
    : folder_(folder), replaceAll_(replaceAll), keptNames_(keptNames) {}

PackageFilePlacement::~PackageFilePlacement() {
  if (!work_.isEmpty() && !keepWork_) QDir(work_).removeRecursively();
}

std::optional<PackageFilePlacement::Failure> PackageFilePlacement::Place(const QStringList& files) {
  QTemporaryDir work(QDir(folder_).filePath(QStringLiteral(".Orvik2-Install-XXXXXX")));
  if (!work.isValid()) return Failure{folder_, work.errorString()};
  // The local object ends with this method, but the old files must outlast it for KeepOldFilesIn,
  // so the destructor does the removal instead.
  work.setAutoRemove(false);
  work_ = work.path();
  const QDir workDir(work_);
  if (!workDir.mkdir(kNew) || !workDir.mkdir(kOld))
    return Failure{work_, QStringLiteral("the work folder cannot be made")};
  const QString newFolder = workDir.filePath(kNew);
  const QString oldFolder = workDir.filePath(kOld);
  QStringList newNames;
  for (const QString& file : files) {
    const QString name = QFileInfo(file).fileName();
    QFile source(file);
    // QFile::copy does not overwrite, so two files of the same name fail here, before the target
    // folder's own files are touched.
    if (!source.copy(QDir(newFolder).filePath(name))) return Failure{file, source.errorString()};
    newNames << name;
  }
  QStringList oldNames;
  // If the folder holds a and b and the package brings b and c, replaceAll moves a and b aside;
  // otherwise only b is moved, as c does not exist yet.
  for (const QString& name : replaceAll_ ? FileNamesIn(folder_) : newNames)
    if (!keptNames_.contains(name, Qt::CaseInsensitive) &&
        QFileInfo(QDir(folder_).filePath(name)).isFile())
      oldNames << name;
  QList<Moved> moved;
  std::optional<Failure> failure = MoveAll(oldNames, folder_, oldFolder, moved);
  // The old files must be gone first, because QFile::rename refuses an existing target.
  if (!failure) failure = MoveAll(newNames, newFolder, folder_, moved);
  if (failure) Undo(moved);
  return failure;
}

std::optional<PackageFilePlacement::Failure> PackageFilePlacement::MoveAll(
    const QStringList& names, const QString& fromFolder, const QString& toFolder,
    QList<Moved>& moved) {
  for (const QString& name : names) {
    const Moved move{QDir(fromFolder).filePath(name), QDir(toFolder).filePath(name)};
    QFile file(move.from);
    if (!file.rename(move.to)) return Failure{move.to, file.errorString()};
    // Recorded only after the rename succeeded, so Undo reverses just what happened.
    moved << move;
  }
  return std::nullopt;
}

void PackageFilePlacement::Undo(const QList<Moved>& moved) {
  // Backwards, so that new files leave before the old ones return to the same names. If a file
  // cannot go back, the work folder is kept, as it may hold the only copy.
  for (qsizetype index = moved.size() - 1; index >= 0; --index)
    if (!QFile::rename(moved[index].to, moved[index].from)) keepWork_ = true;
}

bool PackageFilePlacement::KeepOldFilesIn(const QString& name) {
  if (work_.isEmpty()) return false;
  if (QDir(work_).rename(kOld, QDir(folder_).filePath(name))) return true;
  keepWork_ = true;
  return false;
}

}  // namespace OrvikMenu2
