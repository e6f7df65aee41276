#include "platform/FileSync.h"

#include <QFileDevice>
#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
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
  return ::fdatasync(handle) == 0 || errno == EINVAL;
#else
  return ::fsync(handle) == 0 || errno == EINVAL;
#endif
}

int DuplicateHandle(int handle) {
  if (handle < 0) return -1;
#if defined(Q_OS_WIN)
  return _dup(handle);
#else
  return ::dup(handle);
#endif
}

}  // namespace

bool SyncFileData(QFileDevice& file) {
  return SyncHandle(file.handle());
}

FileSyncJob::FileSyncJob(QFileDevice& file) : handle_(DuplicateHandle(file.handle())) {}

FileSyncJob::~FileSyncJob() {
  if (handle_ < 0) return;
#if defined(Q_OS_WIN)
  _close(handle_);
#else
  ::close(handle_);
#endif
}

FileSyncJob::FileSyncJob(FileSyncJob&& other) noexcept : handle_(other.handle_) {
  other.handle_ = -1;
}

bool FileSyncJob::Run() {
  return SyncHandle(handle_);
}

}  // namespace Platform
