#pragma once

#include <QString>
#include <iterator>
#include <map>
#include <utility>

#include "common/IdentityOrder.h"
#include "platform/RuntimeError.h"

namespace Common {

// Items each under its identity text ("RUNNER_12"), held in identity order
// (IdentityBelow) whatever order they came in. Adding or removing one is a
// search of the order, logarithmic in the count, and moves no other item: a
// load that adds most of a large event's runners in the order its journal
// names them costs n log n, and a later change of one runner costs the same
// at any count.
template <class T>
class IdentityOrderedTable {
  // The identity with its head beside it in the map's node.
  struct Key {
    explicit Key(const QString& identity) : head(identity), text(identity) {}
    IdentityHead head;
    QString text;
  };
  struct Below {
    bool operator()(const Key& a, const Key& b) const {
      const int byHeads = a.head.Compare(b.head);
      if (byHeads != 0 || a.head.IsWhole()) return byHeads < 0;
      return IdentityBelow(a.text, b.text);
    }
  };
  using Items = std::map<Key, T, Below>;

 public:
  int Count() const { return static_cast<int>(items_.size()); }

  // A key already present raises DuplicateKey and changes nothing.
  void Add(T item, const QString& key) {
    if (!items_.try_emplace(Key(key), std::move(item)).second)
      throw Platform::RuntimeError(Platform::ErrorCode::DuplicateKey,
                                   QStringLiteral("Key is already associated with an element"));
  }
  // A key that is not present raises InvalidArgument and changes nothing.
  void Remove(const QString& key) {
    if (items_.erase(Key(key)) == 0)
      throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                   QStringLiteral("Invalid procedure call or argument"));
  }

  // Walking in identity order: for (const T& item : table).
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;
    explicit const_iterator(typename Items::const_iterator it) : it_(it) {}
    const T& operator*() const { return it_->second; }
    const T* operator->() const { return &it_->second; }
    const_iterator& operator++() {
      ++it_;
      return *this;
    }
    bool operator==(const const_iterator& other) const { return it_ == other.it_; }
    bool operator!=(const const_iterator& other) const { return it_ != other.it_; }

   private:
    typename Items::const_iterator it_;
  };
  const_iterator begin() const { return const_iterator(items_.cbegin()); }
  const_iterator end() const { return const_iterator(items_.cend()); }

 private:
  Items items_;
};

}  // namespace Common
