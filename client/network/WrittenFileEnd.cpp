#include "client/network/WrittenFileEnd.h"

#include <QFileDevice>
#include <algorithm>
#include <optional>

#include "platform/FileAppend.h"
#include "platform/FileSync.h"

namespace OrvikClient2 {

bool WrittenFileEnd::Take(const QFileDevice& file) {
  const std::optional<qint64> length = Platform::FileLength(file);
  known_ = length.has_value();
  runOn_ = false;
  length_ = length.value_or(0);
  if (!known_ || !ReadTail(file) || !ReadDigest(file)) return false;
  TakeStamp(file);
  return known_;
}

void WrittenFileEnd::Append(const QFileDevice& file, const QByteArray& bytes) {
  length_ += bytes.size();
  tail_ = (tail_ + bytes).right(kTailBytes);
  digest_ = Platform::ExtendDigest(digest_, bytes);
  runOn_ = false;
  TakeStamp(file);
}

bool WrittenFileEnd::BackTo(const QFileDevice& file, qint64 length, bool runOn) {
  length_ = length;
  runOn_ = runOn;
  if (!ReadTail(file) || !ReadDigest(file)) return false;
  TakeStamp(file);
  return known_;
}

void WrittenFileEnd::TakeStamp(const QFileDevice& file) {
  const std::optional<Platform::FileStamp> stamp = Platform::StampOfFile(file);
  // A file whose length is not the one written took bytes from someone else
  // between this node's write and now.
  known_ = known_ && stamp && (stamp->length == length_ || runOn_);
  stamp_ = stamp.value_or(Platform::FileStamp());
  unsettled_ = !Platform::IsChangeTimeSettled(stamp_);
}

bool WrittenFileEnd::ReadDigest(const QFileDevice& file) {
  const std::optional<quint32> digest = Platform::FileDigest(file, length_);
  known_ = digest.has_value();
  digest_ = digest.value_or(0);
  return known_;
}

bool WrittenFileEnd::ReadTail(const QFileDevice& file) {
  const qint64 start = std::max<qint64>(length_ - kTailBytes, 0);
  const std::optional<QByteArray> tail = Platform::ReadFileBytes(file, start, length_ - start);
  known_ = tail && tail->size() == length_ - start;
  tail_ = tail.value_or(QByteArray());
  return known_;
}

bool WrittenFileEnd::Matches(const QFileDevice& file) {
  if (!known_ || !Platform::IsFileAtItsPath(file)) return false;
  const std::optional<Platform::FileStamp> stamp = Platform::StampOfFile(file);
  if (!stamp || stamp->device != stamp_.device || stamp->inode != stamp_.inode) return false;
  // A failed write of this node's own changed the file after the stamp.
  if (!runOn_ && stamp->changeTimeNs != stamp_.changeTimeNs) return false;
  const qint64 length = stamp->length;
  if (length < length_ || (length > length_ && !runOn_)) return false;
  if (Platform::ReadFileBytes(file, length_ - tail_.size(), tail_.size()) != tail_) return false;
  if (!unsettled_ || runOn_) return true;
  // The tick is judged before the content is read: a write after the
  // judgement has a time of its own, one before it is in the content read.
  const bool settled = Platform::IsChangeTimeSettled(stamp_);
  if (Platform::FileDigest(file, length_) != digest_) return false;
  unsettled_ = !settled;
  return true;
}

}  // namespace OrvikClient2
