#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <optional>

#include "platform/FileAppend.h"

class QFileDevice;

namespace OrvikClient2 {

// How this node's writes left a data file: the file's device, inode, length
// and status-change time after each of them, and its last bytes (the end of
// the last line written). The file at the path that no longer matches was
// changed by someone else, even where it is still the same file: a copy
// written over it ("cp -p", "rsync --inplace"), a cut ("truncate"), an
// editor's save in place keep its device and inode, and a change of one
// character in an older line keeps its length and end too; but every write
// by another process sets the status-change time anew, and the file's
// content is then compared with a running digest of the bytes written. A
// tool that changed only the file's times or attributes (chmod, touch, an
// extended attribute of a sync or backup client) left the content as
// written: its new time is taken. A write in the tick of the system's clock
// that this node's own write took shares its time (a whole second on ext4
// with small inodes and on exFAT): until a later tick, the content is
// compared now and then.
class WrittenFileEnd {
 public:
  // Enough to hold the end of the last line of any data file.
  static constexpr qint64 kTailBytes = 256;

  // Takes the open file as it stands (just opened, or just written whole);
  // false, the end then unknown, when it cannot be read.
  bool Take(const QFileDevice& file);
  // The bytes were written at the end of the open file.
  void Append(const QFileDevice& file, const QByteArray& bytes);
  // A write failed: part of its bytes may lie beyond the end.
  void MarkRunOn() { runOn_ = true; }
  // The end is `length`, a length the file had before, its bytes up to it
  // as they were; with `runOn` the bytes after it could not be cut off yet.
  bool BackTo(const QFileDevice& file, qint64 length, bool runOn);
  // The file no longer ends as written: nothing matches until the next Take,
  // and bytes of a failed write stay counted as beyond the end until then.
  void Lose() { known_ = false; }
  // The file written is no longer at its path: nothing matches until the
  // next Take, and no byte of it is left to cut, as no one reads it again.
  void Drop() {
    known_ = false;
    runOn_ = false;
  }

  qint64 Length() const { return length_; }
  // Bytes of a failed write may still lie beyond the end.
  bool IsRunOn() const { return runOn_; }
  // True while the open file's name leads to that file, it ends as written
  // (at Length(), or later while IsRunOn(), with the last bytes before
  // Length() those written) and no one else changed its content since this
  // node wrote it: its status-change time is the one this node's last write
  // left (not told while IsRunOn()), or its content is as written. A time
  // that a change of someone else's may share is settled by a comparison of
  // the content at most every kComparisonIntervalMs, so a change that the
  // time cannot show is found within that long.
  // Not const: a comparison that found the file as written is not made again.
  bool Matches(const QFileDevice& file);

  static constexpr qint64 kComparisonIntervalMs = 500;

 private:
  // Takes the content up to Length() as the file holds it now, under the
  // stamp read before it.
  bool TakeContent(const QFileDevice& file, const std::optional<Platform::FileStamp>& stamp);
  bool ReadTail(const QFileDevice& file);
  // Keeps the file's stamp as this node's write or reading left it; with
  // `doubtBefore` a change of someone else's may hide behind an earlier one.
  void KeepStamp(const Platform::FileStamp& stamp, bool settled, bool doubtBefore);
  // The digest of the file's bytes up to the end, read from it.
  bool ReadDigest(const QFileDevice& file);

  bool known_ = false;
  bool runOn_ = false;
  qint64 length_ = 0;
  QByteArray tail_;
  Platform::FileStamp stamp_;
  Platform::StampTick tick_;
  quint32 digest_ = 0;
  // A write of someone else's may share the stamp's time: the content is
  // compared until a comparison judged after the time settled finds it as written.
  bool doubt_ = false;
  // When the content was last compared, on the monotonic counter.
  std::optional<qint64> lastComparisonTick_;
};

}  // namespace OrvikClient2
