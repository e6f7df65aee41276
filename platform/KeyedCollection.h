#pragma once

#include <QHash>
#include <QString>
#include <iterator>
#include <memory>
#include <vector>

#include "platform/RuntimeError.h"

namespace Platform {

// The design's keyed collection: items in insertion order, addressed by
// 1-based position or by an optional text key unique without regard to case.
// Positional access and key lookup are O(1); insertion and removal move
// pointers only.
template <class T>
class KeyedCollection {
  struct Entry {
    T item;
    QString key;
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
  KeyedCollection(KeyedCollection&&) noexcept = default;
  KeyedCollection& operator=(KeyedCollection&&) noexcept = default;

  int Count() const { return static_cast<int>(entries_.size()); }
  bool IsEmpty() const { return entries_.empty(); }

  // Appends; a key already present raises DuplicateKey and changes nothing.
  void Add(T item, const QString& key = QString()) { Insert(Count() + 1, std::move(item), key); }

  // Inserts before the 1-based position (Count() + 1 appends).
  void Insert(int position, T item, const QString& key = QString()) {
    if (position < 1 || position > Count() + 1)
      throw RuntimeError(ErrorCode::InvalidArgument, QStringLiteral("Invalid position"));
    const QString folded = Fold(key);
    if (!key.isEmpty() && index_.contains(folded))
      throw RuntimeError(ErrorCode::DuplicateKey, QStringLiteral("Key is already associated with an element"));
    auto entry = std::make_unique<Entry>(Entry{std::move(item), key});
    if (!key.isEmpty()) index_.insert(folded, entry.get());
    entries_.insert(entries_.begin() + (position - 1), std::move(entry));
  }

  // 1-based position; outside 1..Count() raises InvalidArgument.
  const T& Item(int position) const { return EntryAt(position).item; }
  T& Item(int position) { return EntryAt(position).item; }
  QString KeyAt(int position) const { return EntryAt(position).key; }

  // By key; a missing key raises InvalidArgument.
  const T& Item(const QString& key) const { return FindEntry(key).item; }
  T& Item(const QString& key) { return FindEntry(key).item; }

  // By key; nullptr when absent.
  const T* Find(const QString& key) const {
    Entry* const* found = FindIndexed(key);
    return found ? &(*found)->item : nullptr;
  }
  T* Find(const QString& key) {
    Entry* const* found = FindIndexed(key);
    return found ? &(*found)->item : nullptr;
  }
  bool HasKey(const QString& key) const { return !key.isEmpty() && FindIndexed(key); }

  void Remove(int position) {
    Entry& entry = EntryAt(position);
    if (!entry.key.isEmpty())
      WithFoldedKey(entry.key, [this](const QString& folded) { return index_.remove(folded); });
    entries_.erase(entries_.begin() + (position - 1));
  }
  // A missing key raises InvalidArgument.
  void Remove(const QString& key) {
    const Entry* target = &FindEntry(key);
    for (int i = 0; i < Count(); ++i) {
      if (entries_[i].get() == target) {
        Remove(i + 1);
        return;
      }
    }
  }
  void Clear() {
    entries_.clear();
    index_.clear();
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
  static QString Fold(const QString& key) { return key.toCaseFolded(); }
  // Calls `use` with the folded key. Keys are mostly plain ASCII identities
  // ("RUNNER_12") looked up by the hundred thousand in a journal replay:
  // those are folded into a buffer on the stack, so a lookup allocates
  // nothing. The folded text must not outlive the call.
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
      if (i == key.size())
        return use(QString::fromRawData(reinterpret_cast<const QChar*>(folded), key.size()));
    }
    return use(Fold(key));
  }
  // The index's slot of the key, or nullptr.
  Entry* const* FindIndexed(const QString& key) const {
    return WithFoldedKey(key, [this](const QString& folded) -> Entry* const* {
      auto it = index_.constFind(folded);
      return it == index_.cend() ? nullptr : &it.value();
    });
  }
  Entry& EntryAt(int position) const {
    if (position < 1 || position > Count())
      throw RuntimeError(ErrorCode::InvalidArgument, QStringLiteral("Invalid procedure call or argument"));
    return *entries_[position - 1];
  }
  Entry& FindEntry(const QString& key) const {
    Entry* const* found = FindIndexed(key);
    if (key.isEmpty() || !found)
      throw RuntimeError(ErrorCode::InvalidArgument, QStringLiteral("Invalid procedure call or argument"));
    return **found;
  }

  std::vector<std::unique_ptr<Entry>> entries_;
  QHash<QString, Entry*> index_;
};

}  // namespace Platform
