#include "client/network/FolderLockFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "client/network/DataFolderFiles.h"

namespace OrvikClient2 {

namespace {

const QString kLockFileName = QStringLiteral("lock.tmp");

int OpenForLock(const QString& path, int flags) {
  return ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | flags, 0666);
}

// True when `handle` still is the file at `path`: a holder that released the
// lock has deleted the file, and a lock on the deleted file would hold nothing.
bool IsSameFile(int handle, const QString& path) {
  struct stat opened {};
  struct stat named {};
  if (::fstat(handle, &opened) != 0) return false;
  if (::stat(QFile::encodeName(path).constData(), &named) != 0) return false;
  return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

}  // namespace

FolderLockFile::~FolderLockFile() {
  Release();
}

QString FolderLockFile::FileName() {
  return kLockFileName;
}

bool FolderLockFile::IsLocked(const QString& folder) {
  const QString path = DataFolderFiles::ResolvePath(folder, kLockFileName);
  if (path.isEmpty() || !QFile::exists(path)) return false;
  const int handle = OpenForLock(path, 0);
  if (handle < 0) return true;
  const bool locked = ::flock(handle, LOCK_EX | LOCK_NB) != 0;
  ::close(handle);  // closing drops the trial lock
  return locked;
}

FolderLockFile::Taking FolderLockFile::TryTake(const QString& folder) {
  Release();
  const QString path = DataFolderFiles::ResolvePath(folder, kLockFileName);
  if (path.isEmpty()) return Taking::kNoLockFile;
  // A holder may delete the file between our open and our lock; try again on
  // the file that then stands under the name.
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int handle = OpenForLock(path, O_CREAT);
    if (handle < 0) return QFile::exists(path) ? Taking::kHeldElsewhere : Taking::kNoLockFile;
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0) {
      ::close(handle);
      return Taking::kHeldElsewhere;
    }
    if (IsSameFile(handle, path)) {
      handle_ = handle;
      path_ = path;
      return Taking::kTaken;
    }
    ::close(handle);
  }
  return Taking::kHeldElsewhere;
}

void FolderLockFile::Release() {
  if (handle_ < 0) return;
  // Deleted while still locked, so no other process can take a lock on a file
  // that is about to vanish.
  QFile::remove(path_);
  ::close(handle_);
  handle_ = -1;
  path_.clear();
}

}  // namespace OrvikClient2
