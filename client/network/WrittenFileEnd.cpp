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
  return known_ && ReadTail(file);
}

void WrittenFileEnd::Append(const QByteArray& bytes) {
  length_ += bytes.size();
  tail_ = (tail_ + bytes).right(kTailBytes);
  runOn_ = false;
}

bool WrittenFileEnd::BackTo(const QFileDevice& file, qint64 length, bool runOn) {
  length_ = length;
  runOn_ = runOn;
  return ReadTail(file);
}

bool WrittenFileEnd::ReadTail(const QFileDevice& file) {
  const qint64 start = std::max<qint64>(length_ - kTailBytes, 0);
  const std::optional<QByteArray> tail = Platform::ReadFileBytes(file, start, length_ - start);
  known_ = tail && tail->size() == length_ - start;
  tail_ = tail.value_or(QByteArray());
  return known_;
}

bool WrittenFileEnd::Matches(const QFileDevice& file) const {
  if (!known_ || !Platform::IsFileAtItsPath(file)) return false;
  const std::optional<qint64> length = Platform::FileLength(file);
  if (!length || *length < length_ || (*length > length_ && !runOn_)) return false;
  return Platform::ReadFileBytes(file, length_ - tail_.size(), tail_.size()) == tail_;
}

}  // namespace OrvikClient2
