/*
 * Makes a file system, mounts it and takes it down again by running the system's command-line
 * tools. Mount goes step by step and stops at the first one that leaves a text in failure_; the
 * destructor undoes what mounted_ and loopDevice_ record. A failed mount does not throw, so a test
 * must look at IsMounted() before it uses Path().
 */
#include "ScratchFileSystem.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace TestSupport {

ScratchFileSystem::ScratchFileSystem(Kind kind, int sizeMiB)
    : kind_(kind), mountPoint_(dir_.filePath(QStringLiteral("mnt"))) {
  Mount(kind, sizeMiB);
}

// This body runs before dir_ is destroyed, so the unmount comes before the folder is removed.
ScratchFileSystem::~ScratchFileSystem() {
  // Lazily where a file is still open on it, so that no mount outlives the test.
  if (mounted_ && !Run(QStringLiteral("umount"), {mountPoint_}).isEmpty())
    Run(QStringLiteral("umount"), {QStringLiteral("-l"), mountPoint_});
  // After the unmount, as the device is in use until then. Only the exFAT path fills loopDevice_,
  // and it stays set when the mount after it fails. For ext4, mount sets up the loop device itself
  // and umount frees it.
  if (!loopDevice_.isEmpty()) Run(QStringLiteral("losetup"), {QStringLiteral("-d"), loopDevice_});
}

const char* ScratchFileSystem::Name(Kind kind) {
  switch (kind) {
    case Kind::kExt4SmallInodes:
      return "ext4 with 128-byte inodes";
    case Kind::kExFat:
      return "exFAT";
    case Kind::kTmpfs:
      break;
  }
  return "tmpfs";
}

QString ScratchFileSystem::Run(const QString& program, const QStringList& arguments,
                               QString* output) {
  // These folders are searched instead of PATH, which often lacks the sbin ones.
  const QString path = QStandardPaths::findExecutable(program, {QStringLiteral("/usr/sbin"),
                                                                QStringLiteral("/sbin"),
                                                                QStringLiteral("/usr/bin"),
                                                                QStringLiteral("/bin")});
  if (path.isEmpty()) return program + QStringLiteral(" is not installed");
  QProcess process;
  process.start(path, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return program + QStringLiteral(" failed: ") +
           QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
  // Trimmed because losetup ends the device name with a line break. A failed command leaves the
  // output untouched, so loopDevice_ stays empty then.
  if (output) *output = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
  return QString();
}

void ScratchFileSystem::Mount(Kind kind, int sizeMiB) {
  if (::geteuid() != 0) {
    failure_ = QStringLiteral("mounting a file system made for the test needs root");
    return;
  }
  if (!dir_.isValid() || !QDir().mkpath(mountPoint_)) {
    failure_ = QStringLiteral("no folder to mount on");
    return;
  }
  const QString size = QString::number(sizeMiB);
  if (kind == Kind::kTmpfs) {
    failure_ = Run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                             QStringLiteral("-o"), QStringLiteral("size=%1m").arg(size),
                                             QStringLiteral("tmpfs"), mountPoint_});
    mounted_ = failure_.isEmpty();
    return;
  }
  const QString image = dir_.filePath(QStringLiteral("disk.img"));
  QFile file(image);
  // Widened to 64 bits before the shift: 16 MiB gives 16777216 bytes, while 2048 MiB would no
  // longer fit an int.
  if (!file.open(QIODevice::WriteOnly) || !file.resize(qint64(sizeMiB) << 20)) {
    failure_ = QStringLiteral("no image file: ") + file.errorString();
    return;
  }
  file.close();
  if (kind == Kind::kExt4SmallInodes) {
    // With -F, mkfs.ext4 accepts a plain file in place of a block device without asking.
    failure_ = Run(QStringLiteral("mkfs.ext4"),
                   {QStringLiteral("-q"), QStringLiteral("-F"), QStringLiteral("-I"),
                    QStringLiteral("128"), image});
    if (failure_.isEmpty())
      failure_ = Run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), image,
                                               mountPoint_});
    mounted_ = failure_.isEmpty();
    return;
  }
  // The FUSE driver mounts a block device only.
  failure_ = Run(QStringLiteral("mkfs.exfat"), {image});
  if (failure_.isEmpty())
    failure_ = Run(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), image},
                   &loopDevice_);
  // loopDevice_ now holds the name losetup printed, such as /dev/loop0.
  if (failure_.isEmpty()) failure_ = Run(QStringLiteral("mount.exfat-fuse"), {loopDevice_, mountPoint_});
  mounted_ = failure_.isEmpty();
}

}  // namespace TestSupport
