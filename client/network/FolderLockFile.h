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

  // Takes the lock of `folder`, releasing a held one first. False, holding
  // nothing, when another holder has it.
  bool Take(const QString& folder);
  // Deletes and unlocks the lock file when this object holds it; a lock file
  // held by another is never touched.
  void Release();
  bool IsHeld() const { return handle_ >= 0; }

 private:
  int handle_ = -1;
  QString path_;
};

}  // namespace OrvikClient2
