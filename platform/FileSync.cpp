#include "platform/FileSync.h"

#include <QFileDevice>
#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace Platform {

bool SyncFileData(QFileDevice& file) {
  const int handle = file.handle();
  if (handle < 0) return false;
#if defined(Q_OS_WIN)
  return _commit(handle) == 0;
#elif defined(Q_OS_LINUX)
  return ::fdatasync(handle) == 0 || errno == EINVAL;
#else
  return ::fsync(handle) == 0 || errno == EINVAL;
#endif
}

}  // namespace Platform
