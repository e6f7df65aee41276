#pragma once

#include <QHash>
#include <QString>
#include <memory>
#include <vector>

#include "client/entities/RunnerSearchTextSlots.h"
#include "client/entities/RunnerSearchTexts.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

class clsRunnerData;

// Every runner's search values in table order, copied out of the runners so
// that a search scans them without visiting the runners: the numbers in one
// small array, the joined texts in one buffer. Each runner normalises its
// values once per change and keeps them (KeptRunnerSearchTexts); dropping
// them notes the runner, and a runner joining or leaving a runner table
// notes the table (NoteChange). Update renews just the noted runners, and
// looks at the whole table again only after the table changed.
class RunnerSearchIndex {
 public:
  using RunnerTable = Platform::KeyedCollection<std::shared_ptr<clsRunnerData>>;
  // What a number search reads of every runner, apart from the rest.
  struct Numbers {
    int startNumber = 0;
    int32_t cardNumber = 0;
    bool hasCompetitorIds = false;
    bool hasReadCards = false;
  };
  struct Entry {
    RunnerSearchTexts texts;
    const clsRunnerData* runner = nullptr;
    QString objectId;
  };

  RunnerSearchIndex();

  // Brings the values up to those of these runners, in table order.
  void Update(const RunnerTable& runners);

  // As of the last Update.
  int Count() const { return static_cast<int>(entries_.size()); }
  const Numbers& NumbersAt(int position) const { return numbers_[position]; }
  const Entry& At(int position) const { return entries_[position]; }
  // The first position from `from` on whose texts hold the key (see
  // RunnerSearchTexts::Contains), Count() when none does.
  int NextHolding(const RunnerSearchTexts::Key& key, int from) const;

  // Some runner table gained or lost a runner.
  static void NoteChange();
  // The runner dropped its values (also when it goes away).
  static void NoteChange(const clsRunnerData* runner);

 private:
  void RenewAll(const RunnerTable& runners);
  void Renew(int position, const clsRunnerData& runner, const RunnerSearchTexts& texts);
  void RefillSlots();

  std::vector<Numbers> numbers_;
  std::vector<Entry> entries_;
  RunnerSearchTextSlots slots_;
  QHash<const clsRunnerData*, int> positions_;
  const RunnerTable* table_ = nullptr;
  quint64 tableChangesSeen_ = 0;
  quint64 runnerChangesSeen_ = 0;
};

}  // namespace OrvikClient2
