#pragma once

#include <QStringView>

namespace Common {

// The order of records by their identity texts ("RUNNER_12", "RELAY_TEAM_3"):
// the shorter first, so numbered identities of one kind stand in number
// order, then by their code units. A sorted list orders entries whose keys
// tie by it, so that its order never depends on the order the entries came
// in: a node that followed every change and one that loaded them all at once
// list them alike.
inline bool IdentityBelow(QStringView a, QStringView b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

}  // namespace Common
