#include "platform/PrivateFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Platform::PrivateFolder {

namespace {

constexpr mode_t kOwnerOnly = S_IRWXU;

// Closes a descriptor at the end of the scope.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

bool Ensure(const QString& path) {
  if (path.isEmpty()) return false;
  const QByteArray native = QFile::encodeName(QDir::cleanPath(path));
  QDir().mkpath(QFileInfo(path).absolutePath());
  if (::mkdir(native.constData(), kOwnerOnly) != 0 && errno != EEXIST) return false;
  // Opened without following a link, so the checks and the mode change below
  // reach the very folder that was checked.
  const Descriptor folder{
      ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
  if (folder.fd < 0) return false;
  struct stat info {};
  if (::fstat(folder.fd, &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
    return false;
  if ((info.st_mode & 07777) != kOwnerOnly && ::fchmod(folder.fd, kOwnerOnly) != 0) return false;
  return true;
}

QDateTime OwnLastModified(const QString& path) {
  struct stat info {};
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return QDateTime();
  return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(info.st_mtim.tv_sec) * 1000 +
                                        info.st_mtim.tv_nsec / 1000000);
}

}  // namespace Platform::PrivateFolder
