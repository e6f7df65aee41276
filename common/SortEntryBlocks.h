#pragma once

#include <array>
#include <memory>
#include <vector>

#include "common/SortLineEntry.h"

namespace Common {

// A sequence of entries in blocks of 512: appending never moves the entries
// already there, and an insertion in the middle moves at most one block of
// entries plus one entry per later block, so a list of many thousand lines is
// built one by one without quadratic copying.
class SortEntryBlocks {
 public:
  int Size() const { return size_; }
  bool IsEmpty() const { return size_ == 0; }

  // 0-based; the caller keeps the index below Size().
  SortLineEntry& operator[](int index) { return (*blocks_[index >> kShift])[index & kMask]; }
  const SortLineEntry& operator[](int index) const {
    return (*blocks_[index >> kShift])[index & kMask];
  }

  void PushBack(const SortLineEntry& entry) {
    // Every block but the last is full, and the last is too when the size is a multiple.
    if ((size_ & kMask) == 0) AddBlock();
    Block& last = *blocks_.back();
    last[last.size++] = entry;
    ++size_;
  }
  // Before the 0-based index; the caller keeps it within 0..Size().
  void Insert(int index, const SortLineEntry& entry);
  void Reverse();
  void Swap(SortEntryBlocks& other);
  void Clear();

  // Calls visit(entry) for every entry in order.
  template <class Visit>
  void ForEach(Visit visit) {
    for (const auto& block : blocks_)
      for (int offset = 0; offset < block->size; ++offset) visit((*block)[offset]);
  }
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const auto& block : blocks_)
      for (int offset = 0; offset < block->size; ++offset) visit((*block)[offset]);
  }
  // Whether test(a, b) holds for every two neighbours a, b; stops at the first that fails.
  template <class Test>
  bool AllNeighbours(Test test) const {
    const SortLineEntry* previous = nullptr;
    for (const auto& block : blocks_) {
      for (int offset = 0; offset < block->size; ++offset) {
        const SortLineEntry& entry = (*block)[offset];
        if (previous != nullptr && !test(*previous, entry)) return false;
        previous = &entry;
      }
    }
    return true;
  }

 private:
  static constexpr int kShift = 9;
  static constexpr int kBlockSize = 1 << kShift;
  static constexpr int kMask = kBlockSize - 1;

  // A ring, so that an insertion shifts whichever side is shorter and a block
  // passes its last entry to the front of the next.
  struct Block {
    std::array<SortLineEntry, kBlockSize> ring;
    int start = 0;
    int size = 0;
    SortLineEntry& operator[](int offset) { return ring[(start + offset) & kMask]; }
    const SortLineEntry& operator[](int offset) const { return ring[(start + offset) & kMask]; }
    void PushFront(const SortLineEntry& entry);
    SortLineEntry PopBack();
    void InsertAt(int offset, const SortLineEntry& entry);
  };

  void AddBlock();

  std::vector<std::unique_ptr<Block>> blocks_;
  int size_ = 0;
};

}  // namespace Common
