#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

class QFileDevice;

namespace Platform {

// What came of a write that must reach an open file whole.
struct WholeWrite {
  bool written = false;
  // The file's disk has no room for the bytes: it is full, the user's quota
  // is used up, or the file is as large as its file system allows.
  bool noRoom = false;
  // The system's words for the failure.
  QString reason;
};

// Writes the bytes to the open file in one go, straight to the system: the
// file must be open Unbuffered, so that no byte waits in a buffer of the
// device to reach the file later, behind whatever is written next. A write
// that failed may have left part of the bytes in the file.
WholeWrite WriteWhole(QFileDevice& file, const QByteArray& bytes);

// Cuts the open file to `size` bytes; false when the system refused.
bool CutFile(QFileDevice& file, qint64 size);

// The open file's length as its system sees it now (not as the device last
// knew it), or nullopt when it cannot be told.
std::optional<qint64> FileLength(const QFileDevice& file);

// Which file an open file is and how its system last saw it change: any
// write or cut, by any process, sets the status-change time, and no user's
// tool can set it back.
struct FileStamp {
  quint64 device = 0;
  quint64 inode = 0;
  qint64 length = 0;
  qint64 changeTimeNs = 0;
  bool operator==(const FileStamp&) const = default;
};

// The open file's stamp as its system sees it now, or nullopt when it
// cannot be told.
std::optional<FileStamp> StampOfFile(const QFileDevice& file);

// The tick of the status-change times of one file's system, learned from
// the stamps seen of the file: a system keeps each time as a whole number of
// its ticks (nanoseconds on most disks, whole seconds on ext4 with small
// inodes and on exFAT, two seconds on FAT), so the tick is at most the
// largest time that every stamp seen is a whole number of. Until stamps
// tell otherwise it is taken as the coarsest any system keeps.
class StampTick {
 public:
  // The coarsest tick a system keeps its times in: FAT's two seconds.
  static constexpr qint64 kCoarsestNs = 2'000'000'000;

  void Learn(const FileStamp& stamp);
  qint64 Ns() const { return ns_; }

 private:
  qint64 ns_ = kCoarsestNs;
};

// True when any later write to the file, by anyone, is bound to set another
// status-change time than the stamp's: the system's coarse clock, whose time
// a write takes cut to the tick, is a whole tick past the stamp's time; or
// the stamp is finer than that clock and ahead of it (a system that hands
// out distinct times once one was read). False while a write may still be
// given the stamp's time.
bool IsChangeTimeSettled(const FileStamp& stamp, const StampTick& tick);

// While it lives, every stamp read has its time cut to a whole number of
// `tickNs`, as a file system that keeps its times in such ticks gives them:
// a test's stand-in for such a system on a disk that keeps finer ones.
class ScopedStampTickForTests {
 public:
  explicit ScopedStampTickForTests(qint64 tickNs);
  ~ScopedStampTickForTests();
  ScopedStampTickForTests(const ScopedStampTickForTests&) = delete;
  ScopedStampTickForTests& operator=(const ScopedStampTickForTests&) = delete;

 private:
  qint64 previous_;
};

// Gives the open file the length `length` and its room on the disk before
// anything is written into it, the bytes up to it reading as zeros until
// they are written: a file cut off while it was written then ends in zeros,
// never in a shorter whole content. The file must be open for writing.
WholeWrite ReserveFile(QFileDevice& file, qint64 length);

// A running digest (CRC-32): the digest of `bytes` following the bytes whose
// digest is `digest` (0 for none).
quint32 ExtendDigest(quint32 digest, const QByteArray& bytes);
// The digest of the open file's first `length` bytes, read in pieces; nullopt
// when they cannot all be read.
std::optional<quint32> FileDigest(const QFileDevice& file, qint64 length);

// The `count` bytes of the open file from `offset` on, fewer at its end, or
// nullopt when they cannot be read. The file must be open for reading.
std::optional<QByteArray> ReadFileBytes(const QFileDevice& file, qint64 offset, qint64 count);

}  // namespace Platform
