#pragma once

#include <QObject>
#include <QString>
#include <deque>
#include <functional>
#include <future>
#include <vector>

#include "client/network/SyncChangeQueue.h"

namespace OrvikClient2 {

class clsFileData;

// The root's group commit of additions to synchronised data. An addition is
// written to its data's file at once; one sync, run off the node's thread,
// then makes durable every addition written before it began, while the node
// goes on reading and writing what arrives meanwhile for the next sync. Only
// once its sync has passed is an addition taken in and relayed, in the order
// written; a failed sync takes back every addition not yet taken in.
class GroupCommit : public QObject {
  Q_OBJECT

 public:
  struct Addition {
    clsFileData* entry = nullptr;
    QString dataName;
    QString lines;            // as written and to be relayed
    qint64 sizeBefore = -1;   // the file's size before them; -1 when not written to a file
    std::vector<SyncChangeQueue::Change> changes;  // the changes they came as
  };
  // Takes in and relays one addition that is durable.
  using Commit = std::function<void(const Addition&)>;
  // Hands back the additions that were taken back, with the reason.
  using Fail = std::function<void(const std::vector<Addition>&, const QString&)>;

  GroupCommit(Commit commit, Fail fail, QObject* parent = nullptr);
  // Waits for a sync that is running; what it covered is not taken in.
  ~GroupCommit() override;

  // An addition already written; it waits for the next sync.
  void Add(Addition addition);
  // Returns once every addition was committed or failed: the order point for
  // anything that must come after them.
  void Settle();
  bool IsEmpty() const { return pending_.empty(); }

 private:
  void StartSync();
  // Takes the running sync's end (on this thread): commits what it covered
  // and starts the next, or takes everything back.
  void Finish();
  std::function<bool()> SyncOfPending();

  Commit commit_;
  Fail fail_;
  std::deque<Addition> pending_;
  size_t covered_ = 0;  // the first pending additions the running sync covers
  std::future<bool> sync_;
  quint64 syncNumber_ = 0;  // tells a stale notice of a settled sync from the running one
};

}  // namespace OrvikClient2
