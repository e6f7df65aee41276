#pragma once

#include <memory>
#include <vector>

#include "client/data/RunnerSearchTexts.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class clsRunnerData;

// Every runner's search values in table order, copied into one array, so
// that a search scans them without visiting the runners. Each runner
// normalises its values once per change and keeps them (KeptRunnerSearchTexts);
// dropping them, or a runner joining or leaving a runner table, is noted
// (NoteChange), and the next search through an index compares its copies
// with the runners' values and renews those that differ.
class RunnerSearchIndex {
 public:
  using RunnerTable = Platform::KeyedCollection<std::shared_ptr<clsRunnerData>>;
  struct Entry {
    RunnerSearchTexts texts;
    const clsRunnerData* runner = nullptr;
  };

  // The values of these runners in table order.
  const std::vector<Entry>& Entries(const RunnerTable& runners);

  // Some runner's values or some runner table changed.
  static void NoteChange();

 private:
  void Renew(const RunnerTable& runners);

  std::vector<Entry> entries_;
  const RunnerTable* table_ = nullptr;
  quint64 changesSeen_ = 0;
};

}  // namespace OrvikClient2
