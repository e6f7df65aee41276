#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <iterator>
#include <typeinfo>
#include <vector>

#include "common/CclsSortLine.h"
#include "common/ObjectRef.h"
#include "common/SortEntryBlocks.h"
#include "common/SortKey.h"
#include "common/SortLineEntry.h"

namespace Common {

// The lines of a sorted list in order, addressed by 1-based position or by an
// optional text key unique without regard to case.
//
// A line is kept as a 16-byte SortLineEntry in the order; text keys, text and
// object payloads and labels are kept apart, for the lines that have them
// only. Reading a line gives a CclsSortLine built from these.
class SortLineSet {
 public:
  SortLineSet() = default;
  SortLineSet(const SortLineSet&) = delete;
  SortLineSet& operator=(const SortLineSet&) = delete;

  int Count() const { return order_.Size(); }
  bool IsEmpty() const { return order_.IsEmpty(); }

  // 1-based position; outside 1..Count() raises InvalidArgument.
  CclsSortLine Item(int position) const { return LineOf(EntryAt(position)); }
  // By key (without regard to case), among the placed lines; a missing or
  // empty key raises InvalidArgument.
  CclsSortLine Item(const QString& key) const;
  // Whether a line, placed or not, carries the key.
  bool HasKey(const QString& key) const;

  // Each makes the entry of a new line, storing its key and payload apart
  // where they need it, under its optional key; Place or Arrange gives it its
  // position. A key already present raises DuplicateKey and changes nothing.
  SortLineEntry NewNumberLine(const SortKey& sortKey, int item) {
    SortLineEntry entry = NewEntry(sortKey, SortItemKind::Number);
    entry.item = item;
    return entry;
  }
  // The text is also the line's key.
  SortLineEntry NewTextLine(const SortKey& sortKey, const QString& item);
  SortLineEntry NewObjectLine(const SortKey& sortKey, const ObjectRef& item,
                              const QString& key = QString(), const QVariant& label = QVariant());

  // 1-based position; outside 1..Count() raises InvalidArgument.
  const SortLineEntry& EntryAt(int position) const;
  const ObjectRef& ObjectOf(const SortLineEntry& entry) const { return others_[entry.item].object; }
  const QString& TextOf(const SortLineEntry& entry) const { return others_[entry.item].text; }
  Common::SortKey KeyOf(const SortLineEntry& entry) const;
  // The payload as a variant: a number, a text or an ObjectRef.
  QVariant ItemOf(const SortLineEntry& entry) const;
  CclsSortLine LineOf(const SortLineEntry& entry) const;
  bool HasTextKeys() const { return !keyTexts_.empty(); }
  // Negative, zero or positive as a's key sorts before, with or after b's.
  int CompareKeys(const SortLineEntry& a, const SortLineEntry& b) const {
    if (!a.keyIsText && !b.keyIsText) return SortKey::CompareNumbers(a.number, b.number);
    if (a.keyIsText != b.keyIsText) return a.keyIsText ? 1 : -1;
    return SortKey::CompareTexts(keyTexts_[a.keyText], keyTexts_[b.keyText]);
  }

  // Inserts a new line before the 1-based position (Count() + 1 appends);
  // a position outside 1..Count() + 1 raises InvalidArgument.
  void Place(int position, const SortLineEntry& entry);
  // Takes the whole order at once from `order` (which is left empty): every
  // placed line and the new ones to place, each once.
  void Arrange(SortEntryBlocks& order);
  const SortEntryBlocks& Order() const { return order_; }
  // Calls visit(SortLineEntry&) for every line in order.
  template <class Visit>
  void ForEachEntry(Visit visit) {
    order_.ForEach(visit);
  }
  void Clear();

  // Walking in order: for (const CclsSortLine& line : set).
  class const_iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = CclsSortLine;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = CclsSortLine;
    const_iterator(const SortLineSet* set, int index) : set_(set), index_(index) {}
    CclsSortLine operator*() const { return set_->LineOf(set_->order_[index_]); }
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
  const_iterator end() const { return const_iterator(this, Count()); }

 private:
  // A text or object payload.
  struct OtherItem {
    QString text;
    ObjectRef object;
  };

  SortLineEntry NewEntry(const SortKey& sortKey, SortItemKind kind) {
    SortLineEntry entry{};
    entry.itemKind = static_cast<std::uint32_t>(kind);
    if (sortKey.IsText())
      SetTextKey(entry, sortKey.Text());
    else
      entry.number = sortKey.Number();
    return entry;
  }
  void SetTextKey(SortLineEntry& entry, const QString& text);
  // The entry of a new line with a text or object payload; nothing is stored
  // when the key is taken.
  SortLineEntry NewOtherLine(const SortKey& sortKey, SortItemKind kind, OtherItem item,
                             const QString& key);
  static QString Fold(const QString& key) { return key.toCaseFolded(); }

  SortEntryBlocks order_;
  std::vector<QString> keyTexts_;
  std::vector<OtherItem> others_;
  // By index among the text and object payloads; as long as the last label needs.
  std::vector<QVariant> labels_;
  // Folded key to index among the text and object payloads.
  QHash<QString, std::int32_t> index_;
  // The 0-based position of every text and object payload (-1 while
  // unplaced), built when a line is first looked up by key after the order changed.
  mutable std::vector<int> positionOfOther_;
};

}  // namespace Common
