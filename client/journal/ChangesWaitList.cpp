#include "client/journal/ChangesWaitList.h"

namespace OrvikClient2 {

bool ChangesWaitList::Add(const QString& key, const QString& body) {
  if (positions_.contains(key)) return false;
  positions_.insert(key, first_ + entries_.size());
  entries_.append({key, body});
  return true;
}

bool ChangesWaitList::Remove(const QString& key) {
  const auto found = positions_.constFind(key);
  if (found == positions_.cend()) return false;
  const qsizetype position = found.value() - first_;
  positions_.erase(found);
  if (position == 0) {
    entries_.removeFirst();
    ++first_;
    return true;
  }
  entries_.removeAt(position);
  for (qsizetype later = position; later < entries_.size(); ++later)
    positions_[entries_[later].Key] = first_ + later;
  return true;
}

void ChangesWaitList::Clear() {
  entries_.clear();
  positions_.clear();
  first_ = 0;
}

}  // namespace OrvikClient2
