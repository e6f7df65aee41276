#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <vector>

#include "client/network/SyncChangeQueue.h"

namespace OrvikClient2 {

// The senders of journal records that the root refused because it could not
// store them, each with the keys refused. Such a sender sends them again, in
// the order it made them and together with what it made meanwhile. A record
// of its own that comes before them was sent before it heard of the refusal:
// it is refused too, so that none of its records is stored ahead of one it
// made earlier. A sender that does not send them again within kHoldMs has
// given them up and is let go. Records refused for what they hold are never
// noted: they will never be taken, and no sender waits for them.
class HeldBackSenders {
 public:
  static constexpr qint64 kHoldMs = 120000;

  // Notes the journal lines (joined by the line token) that were refused.
  void NoteRefused(const QString& joinedLines, qint64 nowTick);
  // Takes out of the group the changes that must be refused: each holds a
  // record of a sender held back without all of that sender's refused
  // records. A change that brings them all back lets its senders go. The
  // group's lines are joined anew from the changes left.
  std::vector<SyncChangeQueue::Change> TakeHeldBack(SyncChangeQueue::Group& group, qint64 nowTick);
  void Clear() { senders_.clear(); }
  bool IsEmpty() const { return senders_.isEmpty(); }

 private:
  struct Sender {
    QSet<QString> refusedKeys;
    qint64 refusedTick = 0;
  };

  // True when the lines must be refused; false when they may be stored, in
  // which case the senders whose refused records they bring back are let go.
  bool MustRefuse(const QString& joinedLines);
  void LetGoOfSendersHeldTooLong(qint64 nowTick);

  QHash<QString, Sender> senders_;
};

}  // namespace OrvikClient2
