/*
 * Reduces each line to a record key and its sender, and gathers the refused keys per sender in one
 * hash. Taking from a group first drops expired senders, then tests the changes in order. A change
 * that releases a sender thus clears the way for later ones in the same group.
 */
#include "client/network/HeldBackSenders.h"

#include <QStringList>
#include <iterator>
#include <utility>

#include "client/network/ChangesRecordKey.h"
#include "common/DelimiterTokens.h"

namespace OrvikClient2 {

using Common::DelimiterTokens::kLineDelimiter;

void HeldBackSenders::NoteRefused(const QString& joinedLines, qint64 nowTick) {
  for (const QString& line : joinedLines.split(kLineDelimiter)) {
    const QString key = ChangesRecordKey(line);
    const QString sender = ChangesRecordSender(key);
    if (sender.isEmpty()) continue;
    Sender& held = senders_[sender];
    held.refusedKeys.insert(key);
    // A further refusal restarts the sender's hold time.
    held.refusedTick = nowTick;
  }
}

std::vector<SyncChangeQueue::Change> HeldBackSenders::TakeHeldBack(SyncChangeQueue::Group& group,
                                                                   qint64 nowTick) {
  LetGoOfSendersHeldTooLong(nowTick);
  std::vector<SyncChangeQueue::Change> refused;
  if (senders_.isEmpty()) return refused;
  std::vector<SyncChangeQueue::Change> kept;
  QStringList keptLines;
  for (SyncChangeQueue::Change& change : group.changes) {
    if (MustRefuse(change.lines)) {
      refused.push_back(std::move(change));
    } else {
      // The lines are read before the change is moved from.
      keptLines.append(change.lines);
      kept.push_back(std::move(change));
    }
  }
  group.changes = std::move(kept);
  if (!refused.empty()) group.lines = keptLines.join(kLineDelimiter);
  return refused;
}

bool HeldBackSenders::MustRefuse(const QString& joinedLines) {
  QHash<QString, QSet<QString>> keysOfSender;
  for (const QString& line : joinedLines.split(kLineDelimiter)) {
    const QString key = ChangesRecordKey(line);
    const QString sender = ChangesRecordSender(key);
    if (senders_.contains(sender)) keysOfSender[sender].insert(key);
  }
  // With k1 and k2 refused, a change bringing k2 and k3 is refused; one bringing k1, k2 and k3
  // passes.
  for (auto it = keysOfSender.cbegin(); it != keysOfSender.cend(); ++it)
    if (!it.value().contains(senders_.value(it.key()).refusedKeys)) return true;
  // Let go only after every sender passed: one sender's missing key must leave the others held
  // too.
  for (auto it = keysOfSender.cbegin(); it != keysOfSender.cend(); ++it) senders_.remove(it.key());
  return false;
}

void HeldBackSenders::LetGoOfSendersHeldTooLong(qint64 nowTick) {
  // At exactly kHoldMs a sender is still held.
  for (auto it = senders_.begin(); it != senders_.end();)
    it = nowTick - it->refusedTick > kHoldMs ? senders_.erase(it) : std::next(it);
}

}  // namespace OrvikClient2
