#pragma once

#include <QString>
#include <QTemporaryDir>

namespace TestSupport {

// A small file system made for one test and mounted on a folder of its own:
// an image formatted as ext4 with 128-byte inodes (stamps of whole seconds)
// or as exFAT (the file system of USB sticks and memory cards, through the
// FUSE driver exfat-fuse where the kernel has none), or a tmpfs. Mounting
// needs root and, for the images, a loop device; where the machine cannot
// mount (a CI runner without root, a container without loop devices),
// Failure() says why, and the test skips saying so. Unmounted at the end.
class ScratchFileSystem {
 public:
  enum class Kind { kExt4SmallInodes, kExFat, kTmpfs };

  ScratchFileSystem(Kind kind, int sizeMiB);
  ~ScratchFileSystem();
  ScratchFileSystem(const ScratchFileSystem&) = delete;
  ScratchFileSystem& operator=(const ScratchFileSystem&) = delete;

  static const char* Name(Kind kind);
  Kind FileSystem() const { return kind_; }
  bool IsMounted() const { return mounted_; }
  // Why it could not be mounted; empty once it is.
  QString Failure() const { return failure_; }
  // The folder it is mounted on.
  QString Path() const { return mountPoint_; }

 private:
  // Runs a command; its failure as a text, empty when it succeeded.
  QString Run(const QString& program, const QStringList& arguments, QString* output = nullptr);
  void Mount(Kind kind, int sizeMiB);

  Kind kind_;
  QTemporaryDir dir_;
  QString mountPoint_;
  QString loopDevice_;
  QString failure_;
  bool mounted_ = false;
};

}  // namespace TestSupport
