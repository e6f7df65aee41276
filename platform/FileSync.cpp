/*
 * Brings written data to the storage and checks that a name still leads to the file it was written
 * to. Two files are the same when device and inode match, which is how a handle is compared with
 * another handle or with a path. FileSyncJob owns a second handle opened by name, checked once
 * when made and again after Run has synced. RenameOver puts a file in place and syncs the folder.
 */
#include "platform/FileSync.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <utility>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace Platform {

namespace {

bool SyncHandle(int handle) {
  if (handle < 0) return false;
#if defined(Q_OS_WIN)
  return _commit(handle) == 0;
#elif defined(Q_OS_LINUX)
  // fdatasync may leave out the times but not the size, without which the data could not be read
  // back. EINVAL means that the file cannot be synced at all, which counts as done.
  return ::fdatasync(handle) == 0 || errno == EINVAL;
#else
  return ::fsync(handle) == 0 || errno == EINVAL;
#endif
}

QByteArray PathOf(const QFileDevice& file) {
  return QFile::encodeName(file.fileName());
}

int OpenForSync(const QFileDevice& file) {
  if (file.handle() < 0 || file.fileName().isEmpty()) return -1;
#if defined(Q_OS_WIN)
  // _commit needs a handle that is open for writing.
  return _wopen(reinterpret_cast<const wchar_t*>(file.fileName().utf16()), _O_WRONLY | _O_BINARY);
#else
  return ::open(PathOf(file).constData(), O_WRONLY | O_CLOEXEC);
#endif
}

void CloseHandle(int handle) {
#if defined(Q_OS_WIN)
  _close(handle);
#else
  ::close(handle);
#endif
}

#if defined(Q_OS_WIN)
// A file open on Windows cannot be replaced or deleted under its handle.
bool IsSameFile(int, int) {
  return true;
}
bool IsAtPath(int, const QByteArray&) {
  return true;
}
#else
// Inode numbers are unique only within one device, so both must match.
bool IsSame(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool IsSameFile(int handle, int otherHandle) {
  struct stat one {};
  struct stat other {};
  return ::fstat(handle, &one) == 0 && ::fstat(otherHandle, &other) == 0 && IsSame(one, other);
}

// stat fails when nothing is at the path, so a deleted file gives false.
bool IsAtPath(int handle, const QByteArray& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(handle, &opened) == 0 && ::stat(path.constData(), &named) == 0 &&
         IsSame(opened, named);
}
#endif

}  // namespace

bool RenameOver(const QString& from, const QString& to) {
#if defined(Q_OS_WIN)
  return MoveFileExW(reinterpret_cast<const wchar_t*>(from.utf16()),
                     reinterpret_cast<const wchar_t*>(to.utf16()),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
  if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
    return false;
  // The new name is durable once the folder that holds it is.
  const QByteArray folder = QFile::encodeName(QFileInfo(to).absolutePath());
  const int handle = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The rename has already happened, so a folder that cannot be opened is not reported as a
  // refusal.
  if (handle < 0) return true;
  // Settled before the handle is closed, as closing may change errno.
  const bool synced = ::fsync(handle) == 0 || errno == EINVAL;
  CloseHandle(handle);
  return synced;
#endif
}

bool SyncFileData(QFileDevice& file) {
  return SyncHandle(file.handle());
}

bool IsFileAtItsPath(const QFileDevice& file) {
  return file.handle() < 0 || IsAtPath(file.handle(), PathOf(file));
}

FileSyncJob::FileSyncJob(const QFileDevice& file)
    : handle_(OpenForSync(file)), path_(PathOf(file)) {
  // Opened by its name, it must be the file that was written.
  if (handle_ >= 0 && !IsSameFile(handle_, file.handle())) {
    CloseHandle(handle_);
    // With -1 the handle fails in SyncHandle, so Run returns false without a look at the path.
    handle_ = -1;
  }
}

FileSyncJob::~FileSyncJob() {
  if (handle_ >= 0) CloseHandle(handle_);
}

FileSyncJob::FileSyncJob(FileSyncJob&& other) noexcept
    : handle_(other.handle_), path_(std::move(other.path_)) {
  // Otherwise both destructors would close the same number, which may belong to another file by
  // then.
  other.handle_ = -1;
}

bool FileSyncJob::Run() {
  return SyncHandle(handle_) && IsAtPath(handle_, path_);
}

}  // namespace Platform
