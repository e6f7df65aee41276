/*
 * Keeps entries and their sequence numbers in two parallel lists, with a hash from key to number,
 * so every change must touch all three.
 */
#include "client/journal/ChangesWaitList.h"

#include <algorithm>

namespace OrvikClient2 {

bool ChangesWaitList::Add(const QString& key, const QString& body) {
  if (sequenceOfKey_.contains(key)) return false;
  sequenceOfKey_.insert(key, nextSequence_);
  sequences_.append(nextSequence_++);
  entries_.append({key, body});
  return true;
}

std::optional<QString> ChangesWaitList::Take(const QString& key) {
  const auto found = sequenceOfKey_.constFind(key);
  if (found == sequenceOfKey_.cend()) return std::nullopt;
  // Numbers ascend but may have gaps: with 3, 5 and 8 waiting, number 5 is found at position 1.
  const auto at = std::lower_bound(sequences_.cbegin(), sequences_.cend(), found.value());
  const qsizetype position = at - sequences_.cbegin();
  sequenceOfKey_.erase(found);
  sequences_.removeAt(position);
  return entries_.takeAt(position).Body;
}

void ChangesWaitList::Clear() {
  entries_.clear();
  sequences_.clear();
  sequenceOfKey_.clear();
}

}  // namespace OrvikClient2
