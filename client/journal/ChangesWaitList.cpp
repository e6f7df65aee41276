#include "client/journal/ChangesWaitList.h"

namespace OrvikClient2 {

bool ChangesWaitList::Add(const QString& key, const QString& body) {
  if (positions_.contains(key)) return false;
  positions_.insert(key, entries_.size());
  entries_.append({key, body});
  return true;
}

bool ChangesWaitList::Remove(const QString& key) {
  const auto found = positions_.constFind(key);
  if (found == positions_.cend()) return false;
  const qsizetype position = found.value();
  positions_.erase(found);
  entries_.removeAt(position);
  for (qsizetype later = position; later < entries_.size(); ++later)
    positions_[entries_[later].Key] = later;
  return true;
}

void ChangesWaitList::Clear() {
  entries_.clear();
  positions_.clear();
}

}  // namespace OrvikClient2
