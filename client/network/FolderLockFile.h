#pragma once

#include <QString>

namespace OrvikClient2 {

// The lock file "lock.tmp" by which the root of an event holds its data
// folder against other roots, possibly other processes or computers sharing
// the folder. It is held with an OS file lock; the file alone locks nothing,
// so one left behind by a node that ended without closing is simply taken.
class FolderLockFile {
 public:
  FolderLockFile() = default;
  ~FolderLockFile();
  FolderLockFile(const FolderLockFile&) = delete;
  FolderLockFile& operator=(const FolderLockFile&) = delete;

  // The lock file's name in the folder.
  static QString FileName();
  // True when another holder keeps the folder's lock file locked (or the file
  // exists but cannot be opened for writing).
  static bool IsLocked(const QString& folder);

  // What came of taking the lock.
  enum class Taking {
    kTaken,
    // Another holder has it (or its file cannot be opened for writing).
    kHeldElsewhere,
    // The folder takes no lock file (it cannot be written).
    kNoLockFile,
  };
  // Takes the lock of `folder`, releasing a held one first: the test and
  // the taking are one step, so of two takers at once one alone holds it.
  Taking TryTake(const QString& folder);
  // The same; false, holding nothing, when it was not taken.
  bool Take(const QString& folder) { return TryTake(folder) == Taking::kTaken; }
  // Deletes and unlocks the lock file when this object holds it; a lock file
  // held by another is never touched.
  void Release();
  bool IsHeld() const { return handle_ >= 0; }

 private:
  int handle_ = -1;
  QString path_;
};

}  // namespace OrvikClient2
