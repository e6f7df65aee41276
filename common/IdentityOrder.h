#pragma once

#include <QStringView>
#include <algorithm>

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
