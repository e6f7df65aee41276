#pragma once

#include <QThreadPool>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>

namespace Common {

// Runs file writes on a few threads of its own, so that whoever makes the
// files goes on making the next while the disk takes the last (each file
// that replaces another is synced before it does). At most a few writes
// wait at a time, each holding its file's content. A write that throws is
// kept: no later write starts, and every Run or Finish after it throws it.
class BackgroundFileWrites {
 public:
  explicit BackgroundFileWrites(int threads = 4);
  // Waits for the writes under way; a failure not yet thrown is dropped.
  ~BackgroundFileWrites();
  BackgroundFileWrites(const BackgroundFileWrites&) = delete;
  BackgroundFileWrites& operator=(const BackgroundFileWrites&) = delete;

  // Hands `write` to a thread, first waiting for room when enough wait.
  void Run(std::function<void()> write);
  // Returns once every write is done; throws the first that failed.
  void Finish();

 private:
  void ThrowFailure();

  QThreadPool pool_;
  const int limit_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int unfinished_ = 0;
  std::exception_ptr failure_;
};

}  // namespace Common
