#pragma once

#include <QByteArray>
#include <QtGlobal>

class QFileDevice;

namespace OrvikClient2 {

// Where this node's writes to a data file ended: the file's length and its
// last bytes (the end of the last line written). The file at the path that
// no longer ends so was changed by someone else, even where it is still the
// same file: a copy written over it ("cp -p", "rsync --inplace"), a cut
// ("truncate") or an editor's save in place keep its device and inode.
class WrittenFileEnd {
 public:
  // Enough to hold the end of the last line of any data file.
  static constexpr qint64 kTailBytes = 256;

  // Takes the open file as it stands (just opened, or just written whole);
  // false, the end then unknown, when it cannot be read.
  bool Take(const QFileDevice& file);
  // The bytes were written at the end.
  void Append(const QByteArray& bytes);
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
  // True while the open file's name leads to that file and the file ends as
  // written: at Length(), or later while IsRunOn(), with the last bytes
  // before Length() those written.
  bool Matches(const QFileDevice& file) const;

 private:
  bool ReadTail(const QFileDevice& file);

  bool known_ = false;
  bool runOn_ = false;
  qint64 length_ = 0;
  QByteArray tail_;
};

}  // namespace OrvikClient2
