#include "client/network/GroupCommit.h"

#include <QMetaObject>
#include <algorithm>
#include <utility>

#include "client/network/clsFileData.h"

namespace OrvikClient2 {

GroupCommit::GroupCommit(Commit commit, Fail fail, QObject* parent)
    : QObject(parent), commit_(std::move(commit)), fail_(std::move(fail)) {}

GroupCommit::~GroupCommit() {
  if (sync_.valid()) sync_.wait();
}

void GroupCommit::Add(Addition addition) {
  pending_.push_back(std::move(addition));
  if (!sync_.valid()) StartSync();
}

std::function<bool()> GroupCommit::SyncOfPending() {
  // One job per file, each holding the file by a handle of its own.
  std::vector<clsFileData*> entries;
  for (const Addition& addition : pending_)
    if (addition.sizeBefore >= 0 && std::find(entries.begin(), entries.end(), addition.entry) == entries.end())
      entries.push_back(addition.entry);
  auto jobs = std::make_shared<std::vector<Platform::FileSyncJob>>();
  bool held = true;
  for (clsFileData* entry : entries) {
    if (std::optional<Platform::FileSyncJob> job = entry->SyncJob())
      jobs->push_back(std::move(*job));
    else
      held = false;
  }
  return [jobs, held] {
    bool synced = held;
    for (Platform::FileSyncJob& job : *jobs) synced = job.Run() && synced;
    return synced;
  };
}

void GroupCommit::StartSync() {
  covered_ = pending_.size();
  const std::function<bool()> sync = SyncOfPending();
  const quint64 number = ++syncNumber_;
  sync_ = std::async(std::launch::async, [this, sync, number] {
    const bool synced = sync();
    // Told on this object's thread; a sync that Settle finished is not told twice.
    QMetaObject::invokeMethod(
        this,
        [this, number] {
          if (number == syncNumber_ && sync_.valid()) Finish();
        },
        Qt::QueuedConnection);
    return synced;
  });
}

void GroupCommit::Finish() {
  const bool synced = sync_.get();
  if (!synced) {
    // Every addition not yet taken in goes back: the later ones were written
    // after those whose sync failed.
    std::vector<Addition> failed(std::make_move_iterator(pending_.begin()),
                                 std::make_move_iterator(pending_.end()));
    pending_.clear();
    covered_ = 0;
    for (auto it = failed.rbegin(); it != failed.rend(); ++it)
      if (it->sizeBefore >= 0) it->entry->TakeBack(it->sizeBefore);
    fail_(failed, QStringLiteral("could not be synced to disk"));
    return;
  }
  // The handlers may add more; only what this sync covered is taken in.
  std::vector<Addition> done(std::make_move_iterator(pending_.begin()),
                             std::make_move_iterator(pending_.begin() + covered_));
  pending_.erase(pending_.begin(), pending_.begin() + covered_);
  covered_ = 0;
  for (const Addition& addition : done) commit_(addition);
  if (!pending_.empty() && !sync_.valid()) StartSync();
}

void GroupCommit::Settle() {
  while (sync_.valid() || !pending_.empty()) {
    if (!sync_.valid()) StartSync();
    sync_.wait();
    Finish();
  }
}

}  // namespace OrvikClient2
