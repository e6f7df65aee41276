#pragma once

#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

#include "common/IdentityOrder.h"
#include "platform/KeyedCollection.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2 {

// The ordered sequence behind every live runner list (start, finish, result and
// intermediate lists). Lists change one runner at a time during the replay of
// every change record, so an entry is never placed by sorting the whole list:
// a search that halves the list finds the first entry the new one stands
// below, and the new entry goes in front of it. The entries are kept a second
// time, one after another in list order and each with its identity's head,
// for the search and the walks: a load files tens of thousands of runners
// into hundreds of lists, and an entry or a key read from memory of its own
// at each step of each search cost more than the search.
// Entries are keyed by the runner's ObjectId, so a runner stands at most once
// in a sequence and leaves it by key; among equal keys they stand in the
// order of their identities (Common::IdentityBelow), whatever the order they
// came in.
//
// Below(a, b) tells whether entry a's key is below entry b's key.
template <class Entry, class Below>
class RunnerSequence {
 public:
  int Count() const { return entries_.Count(); }
  // 1-based position; outside 1..Count() raises InvalidArgument.
  const Entry& At(int position) const {
    if (position < 1 || position > Count())
      throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                   QStringLiteral("Invalid procedure call or argument"));
    return order_[position - 1].entry;
  }
  bool Contains(const QString& key) const { return entries_.HasKey(key); }
  // nullptr for a key that is not present.
  const Entry* Find(const QString& key) const { return entries_.Find(key); }

  // A key already present raises DuplicateKey and leaves the sequence as it
  // was: the insert refuses it before it changes anything.
  void Add(Entry entry, const QString& key) {
    const Common::IdentityHead identity(key);
    const int position = InsertPosition(entry, identity, key);
    // Room first: once the keyed entry is in, nothing may fail.
    if (order_.size() == order_.capacity()) order_.reserve(std::max<size_t>(8, 2 * order_.size()));
    entries_.Insert(position, entry, key);
    order_.insert(order_.begin() + (position - 1), Placed{std::move(entry), identity});
  }
  // A key that is not present raises InvalidArgument and changes nothing.
  void Remove(const QString& key) {
    const int position = entries_.PositionOf(key);
    entries_.Remove(position);
    order_.erase(order_.begin() + (position - 1));
  }
  void Clear() {
    entries_.Clear();
    order_.clear();
  }

 private:
  // The 1-based position before which the new entry goes (Count() + 1 appends).
  int InsertPosition(const Entry& entry, const Common::IdentityHead& identity, const QString& key) const {
    const Below below;
    auto entryBelow = [&](int position) {
      const Placed& listed = order_[position - 1];
      if (below(listed.entry, entry)) return true;
      if (below(entry, listed.entry)) return false;
      const int byHeads = listed.identity.Compare(identity);
      if (byHeads != 0 || identity.IsWhole()) return byHeads < 0;
      return Common::IdentityBelow(entries_.KeyAt(position), key);
    };
    int low = 1;
    int high = Count() + 1;
    while (low < high) {
      const int middle = low + (high - low) / 2;
      if (entryBelow(middle))
        low = middle + 1;
      else
        high = middle;
    }
    return low;
  }

  struct Placed {
    Entry entry;
    Common::IdentityHead identity;
  };
  Platform::KeyedCollection<Entry> entries_;
  // The same entries in the same order.
  std::vector<Placed> order_;
};

}  // namespace OrvikClient2
