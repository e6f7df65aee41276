#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "client/network/SyncChangeQueue.h"
#include "platform/FileSync.h"

namespace OrvikClient2 {

class clsFileData;

// The root's group commit of additions to synchronised data. An addition is
// written to its data's file at once; a sync, run off the node's thread,
// then makes durable every addition written before it began, while the node
// goes on reading and writing what arrives meanwhile. An addition written
// while syncs run starts a sync of its own at once (up to kMaxSyncsAtOnce),
// rather than waiting for those to end and then for a whole further one.
// Syncs end in any order but count in the order they began: an addition is
// taken in and relayed, in the order written, once every sync up to one that
// covers it has passed; a failed sync takes back every addition not yet
// taken in. The syncs run on workers kept for them: a journal starts
// hundreds a second.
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
  // Runs the syncs of one group (off the node's thread); false when one failed.
  using RunSyncs = std::function<bool(std::vector<Platform::FileSyncJob>&)>;

  static constexpr size_t kMaxSyncsAtOnce = 4;

  GroupCommit(Commit commit, Fail fail, QObject* parent = nullptr);
  // `runSyncs` stands in for the file systems' syncs.
  GroupCommit(Commit commit, Fail fail, RunSyncs runSyncs, QObject* parent = nullptr);
  // Waits for the syncs that are running; what they covered is not taken in.
  ~GroupCommit() override;

  // For the syncs that begin from now on.
  void setRunSyncs(RunSyncs runSyncs) { runSyncs_ = std::move(runSyncs); }

  // An addition already written; it waits for a sync that begins after it.
  void Add(Addition addition);
  // Returns once every addition was committed or failed: the order point for
  // anything that must come after them.
  void Settle();
  bool IsEmpty() const { return pending_.empty(); }

 private:
  struct Sync {
    size_t coversUpTo = 0;  // the additions written before it began, counted from the first
    std::shared_ptr<std::atomic<bool>> ended;
    std::shared_ptr<bool> synced;
    std::future<void> finished;
  };

  void StartSyncIfDue();
  // On this thread: takes the syncs that ended, in the order they began.
  void TakeEndedSyncs();
  void FailPending();
  // None when a file written to cannot be held for its sync.
  std::optional<std::vector<Platform::FileSyncJob>> SyncJobsOfPending() const;

  Commit commit_;
  Fail fail_;
  RunSyncs runSyncs_;
  std::deque<Addition> pending_;  // written, not yet taken in, in file order
  size_t settledCount_ = 0;       // additions taken in or failed so far
  std::deque<Sync> syncs_;        // running or not yet taken, in the order begun
  QThreadPool workers_;
};

}  // namespace OrvikClient2
