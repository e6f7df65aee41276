#pragma once

#include <QHash>
#include <QString>
#include <algorithm>
#include <array>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "platform/RuntimeError.h"

namespace Platform {

// The design's keyed collection: items in insertion order, addressed by
// 1-based position or by an optional text key unique without regard to case.
// Positional access and key lookup are O(1); insertion and removal move
// pointers only.
//
// The key index is an open-addressing table of slots that hold each key's
// hash beside its entry: a probe compares hashes in place and reads an entry
// only when they agree. A short key's folded form is kept in the entry
// itself, so a lookup reads the slot and the entry and nothing else. In a
// journal replay every record looks a runner up among tens of thousands and
// every filing inserts into lists, so each read of memory elsewhere counts.
template <class T>
class KeyedCollection {
  static constexpr qsizetype kInlineKeyLength = 15;
  struct Entry {
    T item;
    QString key;
    size_t hash = 0;
    // The folded key when it is short; length 0 otherwise.
    std::array<char16_t, kInlineKeyLength> folded{};
    quint8 foldedLength = 0;

    bool HasFoldedKey(QStringView foldedKey) const {
      if (foldedLength > 0) return QStringView(folded.data(), foldedLength) == foldedKey;
      return WithFoldedKey(key, [foldedKey](QStringView own) { return own == foldedKey; });
    }
  };
  struct Slot {
    size_t hash = 0;
    Entry* entry = nullptr;
  };

 public:
  KeyedCollection() = default;
  KeyedCollection(const KeyedCollection& other) { *this = other; }
  KeyedCollection& operator=(const KeyedCollection& other) {
    if (this == &other) return *this;
    Clear();
    for (const auto& entry : other.entries_) Insert(Count() + 1, entry->item, entry->key);
    return *this;
  }
  KeyedCollection(KeyedCollection&& other) noexcept { *this = std::move(other); }
  KeyedCollection& operator=(KeyedCollection&& other) noexcept {
    if (this == &other) return *this;
    entries_ = std::move(other.entries_);
    slots_ = std::move(other.slots_);
    keyCount_ = std::exchange(other.keyCount_, 0);
    other.entries_.clear();
    other.slots_.clear();
    return *this;
  }

  int Count() const { return static_cast<int>(entries_.size()); }
  bool IsEmpty() const { return entries_.empty(); }

  // Appends; a key already present raises DuplicateKey and changes nothing.
  void Add(T item, const QString& key = QString()) { Insert(Count() + 1, std::move(item), key); }

  // Inserts before the 1-based position (Count() + 1 appends).
  void Insert(int position, T item, const QString& key = QString()) {
    if (position < 1 || position > Count() + 1)
      throw RuntimeError(ErrorCode::InvalidArgument, QStringLiteral("Invalid position"));
    // Everything that may fail comes before the first change.
    auto entry = std::make_unique<Entry>(Entry{std::move(item), key});
    if (!key.isEmpty()) {
      WithFoldedKey(key, [this, &entry](QStringView folded) {
        entry->hash = Hash(folded);
        if (FindSlot(folded, entry->hash))
          throw RuntimeError(ErrorCode::DuplicateKey, QStringLiteral("Key is already associated with an element"));
        if (folded.size() <= kInlineKeyLength) {
          std::copy_n(folded.utf16(), folded.size(), entry->folded.begin());
          entry->foldedLength = static_cast<quint8>(folded.size());
        }
      });
      if (2 * (keyCount_ + 1) > slots_.size()) Rehash(slots_.empty() ? kFirstSlotCount : 2 * slots_.size());
    }
    if (entries_.size() == entries_.capacity()) entries_.reserve(std::max<size_t>(8, 2 * entries_.size()));
    if (!key.isEmpty()) Place(Slot{entry->hash, entry.get()});
    entries_.insert(entries_.begin() + (position - 1), std::move(entry));
  }

  // 1-based position; outside 1..Count() raises InvalidArgument.
  const T& Item(int position) const { return EntryAt(position).item; }
  T& Item(int position) { return EntryAt(position).item; }
  const QString& KeyAt(int position) const { return EntryAt(position).key; }

  // By key; a missing key raises InvalidArgument.
  const T& Item(const QString& key) const { return FindEntry(key).item; }
  T& Item(const QString& key) { return FindEntry(key).item; }

  // By key; nullptr when absent.
  const T* Find(const QString& key) const {
    const Slot* found = FindSlot(key);
    return found ? &found->entry->item : nullptr;
  }
  T* Find(const QString& key) {
    const Slot* found = FindSlot(key);
    return found ? &found->entry->item : nullptr;
  }
  bool HasKey(const QString& key) const { return FindSlot(key) != nullptr; }

  void Remove(int position) {
    Entry& entry = EntryAt(position);
    if (!entry.key.isEmpty()) Unplace(entry);
    entries_.erase(entries_.begin() + (position - 1));
  }
  // A missing key raises InvalidArgument.
  void Remove(const QString& key) { Remove(PositionOf(key)); }
  // The 1-based position of the key; a missing key raises InvalidArgument.
  int PositionOf(const QString& key) const {
    const Entry* target = &FindEntry(key);
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [target](const std::unique_ptr<Entry>& entry) { return entry.get() == target; });
    return static_cast<int>(found - entries_.begin()) + 1;
  }
  void Clear() {
    entries_.clear();
    slots_.clear();
    keyCount_ = 0;
  }

  // Walking in order: for (const T& item : collection).
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;
    using Base = typename std::vector<std::unique_ptr<Entry>>::const_iterator;
    explicit const_iterator(Base it) : it_(it) {}
    const T& operator*() const { return (*it_)->item; }
    const T* operator->() const { return &(*it_)->item; }
    const_iterator& operator++() {
      ++it_;
      return *this;
    }
    bool operator==(const const_iterator& other) const { return it_ == other.it_; }
    bool operator!=(const const_iterator& other) const { return it_ != other.it_; }

   private:
    Base it_;
  };
  const_iterator begin() const { return const_iterator(entries_.cbegin()); }
  const_iterator end() const { return const_iterator(entries_.cend()); }

 private:
  static constexpr size_t kFirstSlotCount = 8;

  // Calls `use` with the folded key. Keys are mostly plain ASCII identities
  // ("RUNNER_12"): those are folded into a buffer on the stack, so a lookup
  // allocates nothing. The folded text must not outlive the call.
  template <class Use>
  static auto WithFoldedKey(const QString& key, Use use) {
    constexpr qsizetype kStackKeyLength = 64;
    if (key.size() <= kStackKeyLength) {
      char16_t folded[kStackKeyLength];
      qsizetype i = 0;
      for (; i < key.size(); ++i) {
        const char16_t c = key[i].unicode();
        if (c >= 0x80) break;
        folded[i] = c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
      }
      if (i == key.size()) return use(QStringView(folded, key.size()));
    }
    const QString folded = key.toCaseFolded();
    return use(QStringView(folded));
  }
  static size_t Hash(QStringView folded) { return qHash(folded, QHashSeed::globalSeed()); }

  size_t Mask() const { return slots_.size() - 1; }
  // The slot of the key, or nullptr.
  const Slot* FindSlot(const QString& key) const {
    if (key.isEmpty() || slots_.empty()) return nullptr;
    return WithFoldedKey(key, [this](QStringView folded) { return FindSlot(folded, Hash(folded)); });
  }
  const Slot* FindSlot(QStringView folded, size_t hash) const {
    if (slots_.empty()) return nullptr;
    for (size_t i = hash & Mask(); slots_[i].entry; i = (i + 1) & Mask()) {
      const Slot& slot = slots_[i];
      if (slot.hash == hash && slot.entry->HasFoldedKey(folded)) return &slot;
    }
    return nullptr;
  }
  // Into the first free slot from the hash's own; the table has room.
  void Place(const Slot& slot) {
    size_t i = slot.hash & Mask();
    while (slots_[i].entry) i = (i + 1) & Mask();
    slots_[i] = slot;
    ++keyCount_;
  }
  // Takes the entry's slot out and moves up the slots after it that may
  // stand nearer their own, so no probe meets a gap before its key.
  void Unplace(const Entry& entry) {
    size_t hole = entry.hash & Mask();
    while (slots_[hole].entry != &entry) hole = (hole + 1) & Mask();
    for (size_t i = (hole + 1) & Mask(); slots_[i].entry; i = (i + 1) & Mask()) {
      const size_t home = slots_[i].hash & Mask();
      const bool homeAfterHole = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
      if (homeAfterHole) continue;
      slots_[hole] = slots_[i];
      hole = i;
    }
    slots_[hole] = Slot{};
    --keyCount_;
  }
  void Rehash(size_t slotCount) {
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slotCount));
    keyCount_ = 0;
    for (const Slot& slot : old)
      if (slot.entry) Place(slot);
  }

  Entry& EntryAt(int position) const {
    if (position < 1 || position > Count())
      throw RuntimeError(ErrorCode::InvalidArgument, QStringLiteral("Invalid procedure call or argument"));
    return *entries_[position - 1];
  }
  Entry& FindEntry(const QString& key) const {
    const Slot* found = FindSlot(key);
    if (!found)
      throw RuntimeError(ErrorCode::InvalidArgument, QStringLiteral("Invalid procedure call or argument"));
    return *found->entry;
  }

  std::vector<std::unique_ptr<Entry>> entries_;
  // A power of two in size, at most half full.
  std::vector<Slot> slots_;
  size_t keyCount_ = 0;
};

}  // namespace Platform
