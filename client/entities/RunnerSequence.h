#pragma once

#include <QString>
#include <algorithm>
#include <array>
#include <utility>

#include "common/IdentityOrder.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

// The ordered sequence behind every live runner list (start, finish, result and
// intermediate lists). Lists change one runner at a time during the replay of
// every change record, so an entry is never placed by sorting the whole list:
// a step search over powers of two finds the first entry whose key is not below
// the new one, and the new entry goes in front of it. Entries are keyed by the
// runner's ObjectId, so a runner stands at most once in a sequence and leaves
// it by key; among equal keys they stand in the order of their identities
// (Common::IdentityBelow), whatever the order they came in.
//
// Below(a, b) tells whether entry a's key is below entry b's key.
template <class Entry, class Below>
class RunnerSequence {
 public:
  RunnerSequence() {
    for (int i = 0; i < kStepCount; ++i) steps_[i] = 1 << i;
  }

  int Count() const { return entries_.Count(); }
  // 1-based position; outside 1..Count() raises InvalidArgument.
  const Entry& At(int position) const { return entries_.Item(position); }
  bool Contains(const QString& key) const { return entries_.HasKey(key); }
  // nullptr for a key that is not present.
  const Entry* Find(const QString& key) const { return entries_.Find(key); }

  // A key already present raises DuplicateKey and leaves the sequence as it
  // was: the insert refuses it before it changes anything.
  void Add(Entry entry, const QString& key) {
    const int position = InsertPosition(entry, key);
    entries_.Insert(position, std::move(entry), key);
  }
  // A key that is not present raises InvalidArgument and changes nothing.
  void Remove(const QString& key) { entries_.Remove(key); }
  void Clear() { entries_.Clear(); }

 private:
  static constexpr int kStepCount = 31;

  // The 1-based position before which the new entry goes (Count() + 1 appends).
  // The position is kept within 1..Count() at every comparison, so the search
  // stays right when the step exponent is high after many removals.
  int InsertPosition(const Entry& entry, const QString& key) {
    const int count = Count();
    if (stepExponent_ + 2 < kStepCount && count == steps_[stepExponent_ + 2]) ++stepExponent_;
    if (count == 0) return 1;
    const Below below;
    auto entryBelow = [&](int position) {
      const Entry& listed = entries_.Item(position);
      if (below(listed, entry)) return true;
      if (below(entry, listed)) return false;
      return Common::IdentityBelow(entries_.KeyViewAt(position), key);
    };
    int position = 1;
    int level = stepExponent_ + 1;
    bool forward = true;
    for (;;) {
      level = level > 0 ? level - 1 : 0;
      const int step = steps_[level];
      if (forward) {
        if (position > count) position = count;
        while (entryBelow(position)) {
          if (position == count) return count + 1;
          position = std::min(position + step, count);
        }
        if (level == 0) return position;
        forward = false;
      } else {
        if (position < 1) position = 1;
        while (!entryBelow(position)) {
          if (position == 1) return 1;
          position = std::max(position - step, 1);
        }
        forward = true;
      }
    }
  }

  Platform::KeyedCollection<Entry> entries_;
  std::array<int, kStepCount> steps_{};
  int stepExponent_ = 0;
};

}  // namespace OrvikClient2
