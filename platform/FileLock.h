#pragma once

#include <QString>

namespace Platform {

// The lock that orders the accesses of several processes to one file. It
// lives in a file of its own beside the guarded one ("<file>.lock"), because
// a file replaced through a rename would leave a lock on the old file guarding
// nothing. Writers hold it exclusively, readers shared, so no reader meets a
// half-written file and no write is lost between another's read and write.
class FileLock {
 public:
  enum class Mode { Shared, Exclusive };

  // Waits up to `waitMilliseconds` for the lock. Other holders keep it for one
  // short file access, so by default one that keeps it beyond a quarter of a
  // second counts as a failed try.
  FileLock(const QString& guardedPath, Mode mode, int waitMilliseconds = 250);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // True once the lock is held, or when no lock file can be made there (a
  // read-only folder, where nobody writes either, so there is nothing to wait for).
  bool CanProceed() const { return proceed_; }

 private:
  int fd_ = -1;
  bool proceed_ = false;
};

}  // namespace Platform
