/*
 * Counts writes handed over but not ended, under one mutex; Run waits on that count for room,
 * Finish waits for zero, and each ending write wakes both.
 */
#include "common/BackgroundFileWrites.h"

#include <QRunnable>

namespace Common {

// Running and queued writes count together: 4 threads allow 8 unfinished.
BackgroundFileWrites::BackgroundFileWrites(int threads) : limit_(2 * threads) {
  pool_.setMaxThreadCount(threads);
}

BackgroundFileWrites::~BackgroundFileWrites() {
  pool_.waitForDone();
}

void BackgroundFileWrites::Run(std::function<void()> write) {
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return unfinished_ < limit_ || failure_; });
    ThrowFailure();
    ++unfinished_;
  }
  pool_.start(QRunnable::create([this, write = std::move(write)] {
    bool failedBefore = false;
    {
      std::lock_guard lock(mutex_);
      failedBefore = failure_ != nullptr;
    }
    std::exception_ptr failure;
    // Writes queued before the failure are skipped but still counted down below, so Finish can
    // reach zero.
    if (!failedBefore) {
      try {
        write();
      } catch (...) {
        failure = std::current_exception();
      }
    }
    std::lock_guard lock(mutex_);
    if (failure && !failure_) failure_ = failure;
    --unfinished_;
    changed_.notify_all();
  }));
}

void BackgroundFileWrites::Finish() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return unfinished_ == 0; });
  ThrowFailure();
}

void BackgroundFileWrites::ThrowFailure() {
  if (failure_) std::rethrow_exception(failure_);
}

}  // namespace Common
