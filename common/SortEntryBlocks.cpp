#include "common/SortEntryBlocks.h"

#include <utility>

namespace Common {

void SortEntryBlocks::Block::PushFront(const SortLineEntry& entry) {
  start = (start - 1) & kMask;
  ring[start] = entry;
  ++size;
}

SortLineEntry SortEntryBlocks::Block::PopBack() {
  --size;
  return (*this)[size];
}

void SortEntryBlocks::Block::InsertAt(int offset, const SortLineEntry& entry) {
  // Shift whichever side of the offset is shorter.
  if (offset < size / 2) {
    start = (start - 1) & kMask;
    for (int i = 0; i < offset; ++i) (*this)[i] = (*this)[i + 1];
  } else {
    for (int i = size; i > offset; --i) (*this)[i] = (*this)[i - 1];
  }
  (*this)[offset] = entry;
  ++size;
}

void SortEntryBlocks::AddBlock() {
  // Not value-initialised: the entries are written as they are added.
  blocks_.push_back(std::make_unique_for_overwrite<Block>());
}

void SortEntryBlocks::Insert(int index, const SortLineEntry& entry) {
  if ((size_ & kMask) == 0) AddBlock();
  // Make room in the target block by passing one entry from each full block to the next.
  const int target = index >> kShift;
  for (int b = static_cast<int>(blocks_.size()) - 1; b > target; --b)
    blocks_[b]->PushFront(blocks_[b - 1]->PopBack());
  blocks_[target]->InsertAt(index & kMask, entry);
  ++size_;
}

void SortEntryBlocks::Reverse() {
  for (int front = 0, back = size_ - 1; front < back; ++front, --back)
    std::swap((*this)[front], (*this)[back]);
}

void SortEntryBlocks::Swap(SortEntryBlocks& other) {
  blocks_.swap(other.blocks_);
  std::swap(size_, other.size_);
}

void SortEntryBlocks::Clear() {
  blocks_.clear();
  size_ = 0;
}

}  // namespace Common
