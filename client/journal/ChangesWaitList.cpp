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

bool ChangesWaitList::Remove(const QString& key) {
  const auto found = sequenceOfKey_.constFind(key);
  if (found == sequenceOfKey_.cend()) return false;
  const auto at = std::lower_bound(sequences_.cbegin(), sequences_.cend(), found.value());
  const qsizetype position = at - sequences_.cbegin();
  sequenceOfKey_.erase(found);
  sequences_.removeAt(position);
  entries_.removeAt(position);
  return true;
}

void ChangesWaitList::Clear() {
  entries_.clear();
  sequences_.clear();
  sequenceOfKey_.clear();
}

}  // namespace OrvikClient2
