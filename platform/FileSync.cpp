#include "platform/FileSync.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>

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

int OpenForSync(const QFileDevice& file) {
  if (file.handle() < 0 || file.fileName().isEmpty()) return -1;
#if defined(Q_OS_WIN)
  return _wopen(reinterpret_cast<const wchar_t*>(file.fileName().utf16()), _O_WRONLY | _O_BINARY);
#else
  return ::open(QFile::encodeName(file.fileName()).constData(), O_WRONLY | O_CLOEXEC);
#endif
}

}  // namespace

bool SyncFileData(QFileDevice& file) {
  return SyncHandle(file.handle());
}

FileSyncJob::FileSyncJob(const QFileDevice& file) : handle_(OpenForSync(file)) {}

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
