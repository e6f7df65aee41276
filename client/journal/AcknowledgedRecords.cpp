/*
 * Keeps records in a wait list and a running character total that bounds it.
 */
#include "client/journal/AcknowledgedRecords.h"

#include "client/journal/ReplayedKeys.h"

namespace OrvikClient2 {

void AcknowledgedRecords::Add(const QString& key, const QString& body) {
  if (!records_.Add(key, body)) return;
  chars_ += CharsOf({key, body});
  while (chars_ > maxChars_) {
    // Copied, because its size is still needed after removal. With a limit of 10, sizes 4, 4 and 5
    // make 13, so the first goes and 9 remain.
    const ChangesWaitList::Entry oldest = records_.Entries().first();
    records_.Remove(oldest.Key);
    chars_ -= CharsOf(oldest);
  }
}

void AcknowledgedRecords::Clear() {
  records_.Clear();
  chars_ = 0;
}

QList<ChangesWaitList::Entry> AcknowledgedRecords::NotIn(const ReplayedKeys& replayed) const {
  QList<ChangesWaitList::Entry> missing;
  for (const ChangesWaitList::Entry& entry : records_.Entries())
    if (!replayed.Contains(entry.Key)) missing.append(entry);
  return missing;
}

}  // namespace OrvikClient2
