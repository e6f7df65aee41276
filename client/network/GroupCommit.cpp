#include "client/network/GroupCommit.h"

#include <QMetaObject>
#include <algorithm>
#include <utility>

#include "client/network/clsFileData.h"

namespace OrvikClient2 {

namespace {

bool RunEverySync(std::vector<Platform::FileSyncJob>& jobs) {
  bool synced = true;
  for (Platform::FileSyncJob& job : jobs) synced = job.Run() && synced;
  return synced;
}

}  // namespace

GroupCommit::GroupCommit(Commit commit, Fail fail, QObject* parent)
    : GroupCommit(std::move(commit), std::move(fail), RunEverySync, parent) {}

GroupCommit::GroupCommit(Commit commit, Fail fail, RunSyncs runSyncs, QObject* parent)
    : QObject(parent),
      commit_(std::move(commit)),
      fail_(std::move(fail)),
      runSyncs_(std::move(runSyncs)) {
  workers_.setMaxThreadCount(static_cast<int>(kMaxSyncsAtOnce));
  workers_.setExpiryTimeout(-1);
}

GroupCommit::~GroupCommit() {
  workers_.waitForDone();
}

void GroupCommit::Add(Addition addition) {
  pending_.push_back(std::move(addition));
  StartSyncIfDue();
}

std::optional<std::vector<Platform::FileSyncJob>> GroupCommit::SyncJobsOfPending() const {
  std::vector<clsFileData*> entries;
  for (const Addition& addition : pending_)
    if (addition.sizeBefore >= 0 &&
        std::find(entries.begin(), entries.end(), addition.entry) == entries.end())
      entries.push_back(addition.entry);
  std::vector<Platform::FileSyncJob> jobs;
  for (clsFileData* entry : entries) {
    std::optional<Platform::FileSyncJob> job = entry->SyncJob();
    // A file written to that cannot be held for its sync is not durable.
    if (!job) return std::nullopt;
    jobs.push_back(std::move(*job));
  }
  return jobs;
}

void GroupCommit::StartSyncIfDue() {
  const size_t written = settledCount_ + pending_.size();
  const size_t covered = syncs_.empty() ? settledCount_ : syncs_.back().coversUpTo;
  if (written == covered || syncs_.size() >= kMaxSyncsAtOnce) return;
  std::optional<std::vector<Platform::FileSyncJob>> ofPending = SyncJobsOfPending();
  const bool held = ofPending.has_value();
  auto jobs = std::make_shared<std::vector<Platform::FileSyncJob>>(
      held ? std::move(*ofPending) : std::vector<Platform::FileSyncJob>());
  Sync& sync = syncs_.emplace_back();
  sync.coversUpTo = written;
  sync.ended = std::make_shared<std::atomic<bool>>(false);
  sync.synced = std::make_shared<bool>(false);
  auto task = std::make_shared<std::packaged_task<void()>>(
      [this, run = runSyncs_, jobs, held, ended = sync.ended, synced = sync.synced] {
        *synced = run(*jobs) && held;
        ended->store(true, std::memory_order_release);
        // Told on this object's thread; a notice of a sync already taken changes nothing.
        QMetaObject::invokeMethod(this, [this] { TakeEndedSyncs(); }, Qt::QueuedConnection);
      });
  sync.finished = task->get_future();
  // Never more syncs than workers, so none waits for a worker.
  workers_.start([task] { (*task)(); });
}

void GroupCommit::TakeEndedSyncs() {
  // One step at a time, reading the state anew: a handler may add, or settle
  // everything itself, before it returns.
  while (!syncs_.empty() && syncs_.front().ended->load(std::memory_order_acquire)) {
    Sync& front = syncs_.front();
    if (!*front.synced) {
      FailPending();
      return;
    }
    if (settledCount_ < front.coversUpTo) {
      Addition addition = std::move(pending_.front());
      pending_.pop_front();
      ++settledCount_;
      commit_(addition);
      continue;
    }
    front.finished.wait();
    syncs_.pop_front();
  }
  StartSyncIfDue();
}

void GroupCommit::FailPending() {
  // The file is cut back only once no sync holds it any more.
  for (Sync& sync : syncs_) sync.finished.wait();
  syncs_.clear();
  // Every addition not yet taken in goes back: the later ones were written
  // after those whose sync failed.
  std::vector<Addition> failed(std::make_move_iterator(pending_.begin()),
                               std::make_move_iterator(pending_.end()));
  pending_.clear();
  settledCount_ += failed.size();
  for (auto it = failed.rbegin(); it != failed.rend(); ++it)
    if (it->sizeBefore >= 0) it->entry->TakeBack(it->sizeBefore);
  fail_(failed, QStringLiteral("could not be synced to disk"));
}

void GroupCommit::Settle() {
  while (!syncs_.empty() || !pending_.empty()) {
    StartSyncIfDue();
    syncs_.front().finished.wait();
    TakeEndedSyncs();
  }
}

}  // namespace OrvikClient2
