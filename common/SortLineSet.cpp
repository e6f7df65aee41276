#include "common/SortLineSet.h"

#include <algorithm>

#include "platform/RuntimeError.h"

namespace Common {

namespace {
[[noreturn]] void ThrowInvalidArgument() {
  throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                               QStringLiteral("Invalid procedure call or argument"));
}
}  // namespace

void SortLineSet::Block::PushFront(CclsSortLine* line) {
  start = (start - 1) & kBlockMask;
  ring[start] = line;
  ++size;
}

CclsSortLine* SortLineSet::Block::PopBack() {
  --size;
  return (*this)[size];
}

void SortLineSet::Block::InsertAt(int offset, CclsSortLine* line) {
  // Shift whichever side of the offset is shorter.
  if (offset < size / 2) {
    start = (start - 1) & kBlockMask;
    for (int i = 0; i < offset; ++i) (*this)[i] = (*this)[i + 1];
  } else {
    for (int i = size; i > offset; --i) (*this)[i] = (*this)[i - 1];
  }
  (*this)[offset] = line;
  ++size;
}

CclsSortLine* SortLineSet::CheckedAt(int position) const {
  if (position < 1 || position > count_) ThrowInvalidArgument();
  return At(position - 1);
}

const CclsSortLine& SortLineSet::Item(int position) const {
  return *CheckedAt(position);
}
CclsSortLine& SortLineSet::Item(int position) {
  return *CheckedAt(position);
}

const CclsSortLine& SortLineSet::Item(const QString& key) const {
  const CclsSortLine* line = Find(key);
  if (line == nullptr) ThrowInvalidArgument();
  return *line;
}

const CclsSortLine* SortLineSet::Find(const QString& key) const {
  if (key.isEmpty()) return nullptr;
  return index_.value(Fold(key), nullptr);
}

bool SortLineSet::HasKey(const QString& key) const {
  return Find(key) != nullptr;
}

CclsSortLine* SortLineSet::Keep(CclsSortLine line, const QString& key) {
  const QString folded = key.isEmpty() ? QString() : Fold(key);
  if (!key.isEmpty() && index_.contains(folded))
    throw Platform::RuntimeError(Platform::ErrorCode::DuplicateKey,
                                 QStringLiteral("Key is already associated with an element"));
  CclsSortLine* stored = Store(std::move(line));
  if (!key.isEmpty()) index_.insert(folded, stored);
  return stored;
}

void SortLineSet::Place(int position, CclsSortLine* line) {
  if (position < 1 || position > count_ + 1) ThrowInvalidArgument();
  if (count_ == static_cast<int>(blocks_.size()) * kBlockSize)
    blocks_.push_back(std::make_unique<Block>());
  // Make room in the target block by passing one line from each full block to the next.
  const int index = position - 1;
  const int target = index >> kBlockShift;
  for (int b = static_cast<int>(blocks_.size()) - 1; b > target; --b)
    blocks_[b]->PushFront(blocks_[b - 1]->PopBack());
  blocks_[target]->InsertAt(index & kBlockMask, line);
  ++count_;
}

void SortLineSet::Arrange(const std::vector<CclsSortLine*>& order) {
  const int count = static_cast<int>(order.size());
  const int blockCount = (count + kBlockSize - 1) >> kBlockShift;
  while (static_cast<int>(blocks_.size()) < blockCount) blocks_.push_back(std::make_unique<Block>());
  for (int b = 0; b < static_cast<int>(blocks_.size()); ++b) {
    Block& block = *blocks_[b];
    const int first = b << kBlockShift;
    block.start = 0;
    block.size = std::clamp(count - first, 0, kBlockSize);
    std::copy_n(order.begin() + first, block.size, block.ring.begin());
  }
  count_ = count;
}

std::vector<CclsSortLine*> SortLineSet::Ordered() const {
  std::vector<CclsSortLine*> order;
  order.reserve(count_);
  for (int i = 0; i < count_; ++i) order.push_back(At(i));
  return order;
}

CclsSortLine* SortLineSet::Store(CclsSortLine line) {
  constexpr int kFirstChunk = 16;
  constexpr int kLargestChunk = 4096;
  if (chunkUsed_ == chunkSize_) {
    chunkSize_ = chunkSize_ == 0 ? kFirstChunk : std::min(2 * chunkSize_, kLargestChunk);
    chunks_.push_back(std::make_unique<CclsSortLine[]>(chunkSize_));
    chunkUsed_ = 0;
  }
  CclsSortLine* stored = &chunks_.back()[chunkUsed_++];
  *stored = std::move(line);
  return stored;
}

void SortLineSet::Clear() {
  blocks_.clear();
  index_.clear();
  chunks_.clear();
  chunkSize_ = 0;
  chunkUsed_ = 0;
  count_ = 0;
}

}  // namespace Common
