#include "client/entities/RunnerSearchIndex.h"

#include <mutex>

#include "client/entities/clsRunnerData.h"

namespace OrvikClient2 {

namespace {

// More runners noted than this between two searches are cheaper to find by
// looking at the whole table again; the older ones are forgotten.
constexpr size_t kRunnerChangesKept = 4096;

// The changes every index learns of. Runners are noted by address only: an
// index looks up a noted address among the runners of its table, which have
// all been there, alive, since it last looked at the whole table.
struct ChangeLog {
  std::mutex mutex;
  quint64 tableChanges = 0;
  // Runner changes are numbered from the first; `runners` holds those from
  // number `forgotten` on.
  std::vector<const clsRunnerData*> runners;
  quint64 forgotten = 0;

  quint64 RunnerChanges() const { return forgotten + runners.size(); }
};

ChangeLog& Changes() {
  // Never destroyed: runners may still go away after the end of main.
  static ChangeLog* const changes = new ChangeLog;
  return *changes;
}

}  // namespace

RunnerSearchIndex::RunnerSearchIndex() : slots_(RunnerSearchTexts::kSeparator) {}

void RunnerSearchIndex::NoteChange() {
  ChangeLog& changes = Changes();
  const std::lock_guard lock(changes.mutex);
  ++changes.tableChanges;
}

void RunnerSearchIndex::NoteChange(const clsRunnerData* runner) {
  ChangeLog& changes = Changes();
  const std::lock_guard lock(changes.mutex);
  if (changes.runners.size() >= kRunnerChangesKept) {
    changes.forgotten += changes.runners.size();
    changes.runners.clear();
  }
  changes.runners.push_back(runner);
}

void RunnerSearchIndex::Update(const RunnerTable& runners) {
  std::vector<const clsRunnerData*> changed;
  bool whole = false;
  {
    // Taken before renewing: values dropped meanwhile are seen next time.
    ChangeLog& changes = Changes();
    const std::lock_guard lock(changes.mutex);
    whole = &runners != table_ || tableChangesSeen_ != changes.tableChanges ||
            runnerChangesSeen_ < changes.forgotten || Count() != runners.Count();
    if (!whole)
      changed.assign(changes.runners.begin() + (runnerChangesSeen_ - changes.forgotten),
                     changes.runners.end());
    tableChangesSeen_ = changes.tableChanges;
    runnerChangesSeen_ = changes.RunnerChanges();
  }
  if (whole) {
    RenewAll(runners);
    return;
  }
  bool slotsFit = true;
  for (const clsRunnerData* runner : changed) {
    const auto found = positions_.constFind(runner);
    if (found == positions_.cend()) continue;
    // Builds the runner's values again.
    const RunnerSearchTexts& texts = runner->SearchTexts();
    if (entries_[*found].texts.Serial() == texts.Serial()) continue;
    Renew(*found, *runner, texts);
    slotsFit = slotsFit && slots_.Replace(*found, texts.Joined());
  }
  if (!slotsFit) RefillSlots();
}

int RunnerSearchIndex::NextHolding(const RunnerSearchTexts::Key& key, int from) const {
  if (!key.HoldsSeparator()) return slots_.NextHolding(key.Matcher(), from);
  while (from < Count() && !entries_[from].texts.Contains(key)) ++from;
  return from;
}

void RunnerSearchIndex::RenewAll(const RunnerTable& runners) {
  table_ = &runners;
  const int count = runners.Count();
  numbers_.resize(count);
  entries_.resize(count);
  bool moved = positions_.size() != count;
  bool renewed = moved;
  int position = 0;
  for (const auto& runner : runners) {
    // Builds the runner's values if they were dropped.
    const RunnerSearchTexts& texts = runner->SearchTexts();
    const Entry& entry = entries_[position];
    if (entry.runner != runner.get() || entry.texts.Serial() != texts.Serial()) {
      moved = moved || entry.runner != runner.get();
      renewed = true;
      Renew(position, *runner, texts);
    }
    ++position;
  }
  if (moved) {
    positions_.clear();
    positions_.reserve(count);
    for (int p = 0; p < count; ++p) positions_.insert(entries_[p].runner, p);
  }
  if (renewed) RefillSlots();
}

void RunnerSearchIndex::Renew(int position, const clsRunnerData& runner,
                              const RunnerSearchTexts& texts) {
  numbers_[position] = {texts.StartNumber(), texts.CardNumber(), texts.HasCompetitorIds(),
                        !texts.CardObjectIds().isEmpty()};
  entries_[position] = {texts, &runner, runner.ObjectId()};
}

void RunnerSearchIndex::RefillSlots() {
  slots_.Clear();
  for (const Entry& entry : entries_) slots_.Append(entry.texts.Joined());
}

}  // namespace OrvikClient2
