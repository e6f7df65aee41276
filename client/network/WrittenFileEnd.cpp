#include "client/network/WrittenFileEnd.h"

#include <QFileDevice>
#include <algorithm>
#include <optional>

#include "platform/Clock.h"
#include "platform/FileAppend.h"
#include "platform/FileSync.h"

namespace OrvikClient2 {

bool WrittenFileEnd::Take(const QFileDevice& file) {
  runOn_ = false;
  const std::optional<Platform::FileStamp> stamp = Platform::StampOfFile(file);
  length_ = stamp ? stamp->length : 0;
  return TakeContent(file, stamp);
}

void WrittenFileEnd::Append(const QFileDevice& file, const QByteArray& bytes) {
  length_ += bytes.size();
  tail_ = (tail_ + bytes).right(kTailBytes);
  digest_ = Platform::ExtendDigest(digest_, bytes);
  runOn_ = false;
  const std::optional<Platform::FileStamp> stamp = Platform::StampOfFile(file);
  // A file whose length is not the one written took bytes from someone else
  // between this node's write and now.
  known_ = known_ && stamp && stamp->length == length_;
  if (!stamp) return;
  tick_.Learn(*stamp);
  // A change that an earlier time may have hidden is still to be found.
  KeepStamp(*stamp, Platform::IsChangeTimeSettled(*stamp, tick_), doubt_);
}

bool WrittenFileEnd::BackTo(const QFileDevice& file, qint64 length, bool runOn) {
  length_ = length;
  runOn_ = runOn;
  return TakeContent(file, Platform::StampOfFile(file));
}

bool WrittenFileEnd::TakeContent(const QFileDevice& file,
                                 const std::optional<Platform::FileStamp>& stamp) {
  // The stamp and its tick are judged before the content is read: a write
  // after the reading has a time of its own, or one still in doubt.
  if (stamp) tick_.Learn(*stamp);
  const bool settled = stamp && Platform::IsChangeTimeSettled(*stamp, tick_);
  known_ = stamp && (stamp->length == length_ || runOn_) && ReadTail(file) && ReadDigest(file);
  if (known_) KeepStamp(*stamp, settled, false);
  // A tool that writes again at once after a restore is found at the next batch.
  lastComparisonTick_.reset();
  return known_;
}

void WrittenFileEnd::KeepStamp(const Platform::FileStamp& stamp, bool settled, bool doubtBefore) {
  stamp_ = stamp;
  doubt_ = doubtBefore || !settled;
}

bool WrittenFileEnd::ReadDigest(const QFileDevice& file) {
  const std::optional<quint32> digest = Platform::FileDigest(file, length_);
  digest_ = digest.value_or(0);
  return digest.has_value();
}

bool WrittenFileEnd::ReadTail(const QFileDevice& file) {
  const qint64 start = std::max<qint64>(length_ - kTailBytes, 0);
  const std::optional<QByteArray> tail = Platform::ReadFileBytes(file, start, length_ - start);
  tail_ = tail.value_or(QByteArray());
  return tail && tail->size() == length_ - start;
}

bool WrittenFileEnd::Matches(const QFileDevice& file) {
  if (!known_ || !Platform::IsFileAtItsPath(file)) return false;
  const std::optional<Platform::FileStamp> stamp = Platform::StampOfFile(file);
  if (!stamp || stamp->device != stamp_.device || stamp->inode != stamp_.inode) return false;
  const qint64 length = stamp->length;
  if (length < length_ || (length > length_ && !runOn_)) return false;
  if (Platform::ReadFileBytes(file, length_ - tail_.size(), tail_.size()) != tail_) return false;
  // A failed write of this node's own changed the file after the stamp.
  if (runOn_) return true;
  const bool touched = stamp->changeTimeNs != stamp_.changeTimeNs;
  if (!touched && !doubt_) return true;
  // A time that may hide a change is compared now and then, not at every
  // batch: the whole file is read for it.
  const qint64 now = Platform::Clock::Current().TickCount();
  if (!touched && lastComparisonTick_ && now - *lastComparisonTick_ < kComparisonIntervalMs)
    return true;
  // The tick is judged before the content is read: a write after the
  // judgement has a time of its own, one before it is in the content read.
  tick_.Learn(*stamp);
  const bool settled = Platform::IsChangeTimeSettled(*stamp, tick_);
  lastComparisonTick_ = now;
  // Changed by someone else: nothing matches until the file is taken anew.
  if (Platform::FileDigest(file, length_) != digest_) {
    known_ = false;
    return false;
  }
  // Only the file's times or attributes changed: its content is this node's.
  KeepStamp(*stamp, settled, false);
  return true;
}

}  // namespace OrvikClient2
