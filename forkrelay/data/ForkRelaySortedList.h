#pragma once

#include <QSet>
#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

#include "common/IdentityOrder.h"
#include "platform/RuntimeError.h"

namespace OrvikForkRelay2 {

// The ordered list under every forked-relay list: entries by an ascending key
// read from the entry at each comparison, each entry once under its identity.
// Among equal keys the entries stand in the order of their identities
// (Common::IdentityBelow), whatever the order they came in. The search reads
// about log2(count) keys; the lists are kept by single moves, never rebuilt.
template <class Entry>
class ForkRelaySortedList {
 public:
  int Count() const { return static_cast<int>(entries_.size()); }
  bool Contains(const QString& key) const { return keys_.contains(key); }
  // 1-based; a position outside 1 to Count raises an out-of-range error.
  const Entry& At(int position) const {
    if (position < 1 || position > Count())
      throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                   QStringLiteral("list position %1").arg(position));
    return entries_[static_cast<size_t>(position - 1)];
  }
  const std::vector<Entry>& Entries() const { return entries_; }

  // Refused with a duplicate-key error when the key is listed already.
  // `identityOf` gives a listed entry's key.
  template <class KeyOf, class IdentityOf>
  void Insert(Entry entry, const QString& key, const KeyOf& keyOf, const IdentityOf& identityOf) {
    if (keys_.contains(key))
      throw Platform::RuntimeError(Platform::ErrorCode::DuplicateKey, key);
    const double newKey = keyOf(entry);
    auto place = std::partition_point(entries_.begin(), entries_.end(), [&](const Entry& listed) {
      const double listedKey = keyOf(listed);
      return listedKey < newKey ||
             (listedKey == newKey && Common::IdentityBelow(identityOf(listed), key));
    });
    entries_.insert(place, std::move(entry));
    keys_.insert(key);
  }
  // Refused with a not-found error, the list unchanged, when the key is not
  // listed or no entry matches.
  template <class KeyMatches>
  void Erase(const QString& key, KeyMatches matches) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), matches);
    if (found == entries_.end() || !keys_.contains(key))
      throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument, key);
    entries_.erase(found);
    keys_.remove(key);
  }
  void Clear() {
    entries_.clear();
    keys_.clear();
  }

 private:
  std::vector<Entry> entries_;
  QSet<QString> keys_;
};

}  // namespace OrvikForkRelay2
