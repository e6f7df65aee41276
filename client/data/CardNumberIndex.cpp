/*
 * Files runners under their card numbers in a hash of lists, holding plain pointers that it does
 * not own.
 */
#include "client/data/CardNumberIndex.h"

#include "client/entities/clsRunnerData.h"

namespace OrvikClient2 {

void CardNumberIndex::AddRunner(clsRunnerData& runner) {
  for (int slot = 1; slot <= clsRunnerData::kCardNumberCount; ++slot) {
    const int32_t number = runner.CardNumberAt(slot);
    if (number == 0) continue;
    std::shared_ptr<RunnerList>& entry = entries_[number];
    // operator[] leaves a null pointer for a number seen for the first time.
    if (!entry) entry = std::make_shared<RunnerList>();
    // A runner holding the same number twice stays listed once.
    if (!entry->HasKey(runner.ObjectId())) entry->Add(&runner, runner.ObjectId());
  }
}

// Reads the numbers the runner holds now, so call it before they change or the runner is
// destroyed.
void CardNumberIndex::RemoveRunner(const clsRunnerData& runner) {
  for (int slot = 1; slot <= clsRunnerData::kCardNumberCount; ++slot) {
    const int32_t number = runner.CardNumberAt(slot);
    if (number == 0) continue;
    const auto found = entries_.find(number);
    if (found == entries_.end()) continue;
    RunnerList& entry = *found.value();
    // A number held in two slots comes by twice; the second time the runner, or the whole entry,
    // is already gone.
    if (entry.HasKey(runner.ObjectId())) entry.Remove(runner.ObjectId());
    if (entry.IsEmpty()) entries_.erase(found);
  }
}

const CardNumberIndex::RunnerList* CardNumberIndex::RunnerListFromCardNumber(
    int32_t cardNumber) const {
  const auto found = entries_.constFind(cardNumber);
  return found == entries_.cend() ? nullptr : found.value().get();
}

}  // namespace OrvikClient2
