#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

namespace OrvikClient2 {

// Additions to synchronised data that a node took from its sockets and has
// not yet stored and relayed. They are handled together once the socket
// events at hand are done, so that the changes that arrived meanwhile are
// written with one sync and travel down in one message, as the lines of an
// "AddSyncData" may be any number of lines joined by the line delimiter.
class SyncChangeQueue {
 public:
  // A joined text grows no longer than this: a receiver's limit on one
  // message must not refuse what it would take as single changes. A change
  // that is longer on its own goes alone, as it came.
  static constexpr qsizetype kMaxJoinedChars = 16 * 1024;

  struct Change {
    QString dataName;
    QString lines;
    qint16 origin = 0;  // the client slot the change came from; 0 for none
  };
  // Changes of one data name, next to each other in arrival order, and
  // their lines joined.
  struct Group {
    QString dataName;
    QString lines;
    std::vector<Change> changes;
  };

  void Add(Change change);
  bool IsEmpty() const { return changes_.empty(); }
  // Changes from the slot no longer belong to its present client.
  void ForgetOrigin(qint16 origin);
  // Takes every change out, in arrival order, grouped.
  std::vector<Group> TakeGroups();

 private:
  std::vector<Change> changes_;
};

}  // namespace OrvikClient2
