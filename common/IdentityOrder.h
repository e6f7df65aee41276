#pragma once

#include <QStringView>
#include <algorithm>
#include <array>
#include <cstdint>

namespace Common {

// The order of records by their identity texts ("RUNNER_12", "RELAY_TEAM_3"):
// the shorter first, so numbered identities of one kind stand in number
// order, then by their code units. A sorted list orders entries whose keys
// tie by it, so that its order never depends on the order the entries came
// in: a node that followed every change and one that loaded them all at once
// list them alike.
inline bool IdentityBelow(QStringView a, QStringView b) {
  if (a.size() != b.size()) return a.size() < b.size();
  // Compared in place: a sorted list compares identities at each step of a
  // search among equal keys.
  const auto [inA, inB] = std::mismatch(a.begin(), a.end(), b.begin());
  return inA != a.end() && inA->unicode() < inB->unicode();
}

// An identity's length and first units, kept beside what the identity names:
// a search among many orders most identities ("RUNNER_12345") by these
// alone, without reading their texts elsewhere in memory.
class IdentityHead {
 public:
  static constexpr qsizetype kUnits = 15;
  explicit IdentityHead(QStringView identity) : size_(static_cast<int32_t>(identity.size())) {
    std::copy_n(identity.utf16(), std::min(identity.size(), kUnits), units_.begin());
  }
  // True when the head holds the whole identity.
  bool IsWhole() const { return size_ <= kUnits; }
  // IdentityBelow as far as the heads tell it: negative when this identity is
  // below the other, positive when above, 0 when the heads agree (whole
  // identities are then the same).
  int Compare(const IdentityHead& other) const {
    if (size_ != other.size_) return size_ < other.size_ ? -1 : 1;
    const auto end = units_.begin() + std::min<qsizetype>(size_, kUnits);
    const auto [inThis, inOther] = std::mismatch(units_.begin(), end, other.units_.begin());
    if (inThis == end) return 0;
    return *inThis < *inOther ? -1 : 1;
  }

 private:
  int32_t size_;
  std::array<char16_t, kUnits> units_{};
};

// The 1-based position before which the record of identity `key` goes in a
// keyed table (Count(), KeyAt) held in identity order; Count() + 1 appends.
template <class Table>
int IdentityInsertPosition(const Table& table, QStringView key) {
  int low = 1;
  int high = table.Count() + 1;
  while (low < high) {
    const int middle = low + (high - low) / 2;
    if (IdentityBelow(table.KeyAt(middle), key))
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

}  // namespace Common
