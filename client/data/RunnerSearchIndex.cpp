#include "client/data/RunnerSearchIndex.h"

#include <atomic>

#include "client/entities/clsRunnerData.h"

namespace OrvikClient2 {

namespace {

std::atomic<quint64> changes{0};

}  // namespace

void RunnerSearchIndex::NoteChange() {
  changes.fetch_add(1, std::memory_order_relaxed);
}

const std::vector<RunnerSearchIndex::Entry>& RunnerSearchIndex::Entries(
    const RunnerTable& runners) {
  if (&runners != table_ || changesSeen_ != changes.load(std::memory_order_relaxed) ||
      static_cast<int>(entries_.size()) != runners.Count())
    Renew(runners);
  return entries_;
}

void RunnerSearchIndex::Renew(const RunnerTable& runners) {
  // Read before the walk: values dropped while it runs are seen next time.
  changesSeen_ = changes.load(std::memory_order_relaxed);
  table_ = &runners;
  entries_.resize(runners.Count());
  size_t position = 0;
  for (const auto& runner : runners) {
    // Builds the runner's values if they were dropped.
    const RunnerSearchTexts& texts = runner->SearchTexts();
    Entry& entry = entries_[position++];
    if (entry.runner != runner.get() || entry.texts.Serial() != texts.Serial())
      entry = Entry{texts, runner.get()};
  }
}

}  // namespace OrvikClient2
