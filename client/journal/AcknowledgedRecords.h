#pragma once

#include <QList>
#include <QString>

#include "client/journal/ChangesWaitList.h"
#include "client/network/SyncDataBounds.h"

namespace OrvikClient2 {

class ReplayedKeys;

// The records this node made that the root stored and relayed back, oldest
// first, each under its key: a root that opens again a journal a tool wrote
// over with an older copy no longer holds the newest of them, and the nodes
// that made them still do. Their keys and bodies take at most kMaxChars
// characters, the oldest let go first: 64 Mi characters (128 MiB), the
// length bound of the other data that nodes add to without end and half of
// the largest initial data a node takes in one message, so a node reaches it
// only when its own records make half of the largest journal any node could
// load.
class AcknowledgedRecords {
 public:
  static constexpr qsizetype kMaxChars = SyncDataBounds::kMaxDataLength;

  explicit AcknowledgedRecords(qsizetype maxChars = kMaxChars) : maxChars_(maxChars) {}

  // Keeps the record unless its key is kept already.
  void Add(const QString& key, const QString& body);
  void Clear();
  // The records whose keys `replayed` lacks, oldest first.
  QList<ChangesWaitList::Entry> NotIn(const ReplayedKeys& replayed) const;
  const QList<ChangesWaitList::Entry>& Entries() const { return records_.Entries(); }

 private:
  static qsizetype CharsOf(const ChangesWaitList::Entry& entry) {
    return entry.Key.size() + entry.Body.size();
  }

  ChangesWaitList records_;
  qsizetype chars_ = 0;
  qsizetype maxChars_;
};

}  // namespace OrvikClient2
