/*
 * Takes an advisory flock on the lock file, which binds only processes that ask for it too.
 */
#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>

namespace Platform {

namespace {

constexpr int kPollMilliseconds = 2;

}  // namespace

FileLock::FileLock(const QString& guardedPath, Mode mode, int waitMilliseconds) {
  fd_ = ::open(QFile::encodeName(guardedPath + QStringLiteral(".lock")).constData(),
               O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  proceed_ = fd_ < 0;
  if (proceed_) return;
  const int operation = (mode == Mode::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
  // Counts sleeps, not the clock: 250 ms allow 126 tries, and a wait of 0 still makes one.
  for (int waited = 0; waited <= waitMilliseconds; waited += kPollMilliseconds) {
    proceed_ = ::flock(fd_, operation) == 0;
    if (proceed_) return;
    ::usleep(kPollMilliseconds * 1000);
  }
}

FileLock::~FileLock() {
  // Closing releases the lock; the lock file stays.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace Platform
