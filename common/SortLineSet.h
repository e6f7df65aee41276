#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <iterator>
#include <memory>
#include <vector>

#include "common/CclsSortLine.h"

namespace Common {

// The lines of a sorted list in order, addressed by 1-based position or by an
// optional text key unique without regard to case. Positional access and key
// lookup are O(1); an insertion in the middle moves at most one block of
// pointers plus one pointer per later block, so a list of many thousand lines
// is built without quadratic copying. Lines never move in memory, so a
// reference to one stays valid until Clear.
class SortLineSet {
 public:
  SortLineSet() = default;
  SortLineSet(const SortLineSet&) = delete;
  SortLineSet& operator=(const SortLineSet&) = delete;

  int Count() const { return count_; }
  bool IsEmpty() const { return count_ == 0; }

  // 1-based position; outside 1..Count() raises InvalidArgument.
  const CclsSortLine& Item(int position) const;
  CclsSortLine& Item(int position);
  // By key (without regard to case); a missing or empty key raises InvalidArgument.
  const CclsSortLine& Item(const QString& key) const;
  // By key; nullptr when absent.
  const CclsSortLine* Find(const QString& key) const;
  bool HasKey(const QString& key) const;

  // Stores a line under its optional key without giving it a position yet
  // (Place or Arrange does, and Count() leaves it out until then). A key
  // already present raises DuplicateKey and changes nothing.
  CclsSortLine* Keep(CclsSortLine line, const QString& key = QString());
  // Inserts a kept line before the 1-based position (Count() + 1 appends);
  // a position outside 1..Count() + 1 raises InvalidArgument.
  void Place(int position, CclsSortLine* line);
  // Sets the whole order at once: `order` holds every placed line and the kept
  // ones to place, each once.
  void Arrange(const std::vector<CclsSortLine*>& order);
  // The placed lines in order.
  std::vector<CclsSortLine*> Ordered() const;
  void Clear();

  // Walking in order: for (const CclsSortLine& line : set).
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = CclsSortLine;
    using difference_type = std::ptrdiff_t;
    using pointer = const CclsSortLine*;
    using reference = const CclsSortLine&;
    const_iterator(const SortLineSet* set, int index) : set_(set), index_(index) {}
    const CclsSortLine& operator*() const { return *set_->At(index_); }
    const CclsSortLine* operator->() const { return set_->At(index_); }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    bool operator==(const const_iterator& other) const { return index_ == other.index_; }
    bool operator!=(const const_iterator& other) const { return index_ != other.index_; }

   private:
    const SortLineSet* set_;
    int index_;
  };
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, count_); }

 private:
  static constexpr int kBlockShift = 9;
  static constexpr int kBlockSize = 1 << kBlockShift;
  static constexpr int kBlockMask = kBlockSize - 1;

  // A ring of line pointers; every block but the last is full, so the block
  // of a 0-based index is index / kBlockSize.
  struct Block {
    std::array<CclsSortLine*, kBlockSize> ring{};
    int start = 0;
    int size = 0;
    CclsSortLine*& operator[](int offset) { return ring[(start + offset) & kBlockMask]; }
    CclsSortLine* operator[](int offset) const { return ring[(start + offset) & kBlockMask]; }
    void PushFront(CclsSortLine* line);
    CclsSortLine* PopBack();
    void InsertAt(int offset, CclsSortLine* line);
  };

  CclsSortLine* At(int index) const { return (*blocks_[index >> kBlockShift])[index & kBlockMask]; }
  CclsSortLine* CheckedAt(int position) const;
  static QString Fold(const QString& key) { return key.toCaseFolded(); }

  CclsSortLine* Store(CclsSortLine line);

  // Owns the lines in chunks of growing size, so that lines keep their
  // addresses and a long list costs few allocations.
  std::vector<std::unique_ptr<CclsSortLine[]>> chunks_;
  int chunkSize_ = 0;
  int chunkUsed_ = 0;
  std::vector<std::unique_ptr<Block>> blocks_;
  QHash<QString, CclsSortLine*> index_;
  int count_ = 0;
};

}  // namespace Common
