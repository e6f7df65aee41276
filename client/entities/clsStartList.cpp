/*
 * Keeps runners ordered by the start time and number copied at insertion, and finds them again by
 * object id for removal.
 */
#include "client/entities/clsStartList.h"

#include "client/entities/clsRunnerData.h"

namespace OrvikClient2 {

void clsStartList::AddRunner(clsRunnerData& runner) {
  entries_.Add(Entry{&runner, runner.StartTime(), runner.StartNumber()}, runner.ObjectId());
}

clsRunnerData* clsStartList::LastCompetingRunner() const {
  for (int position = Count(); position >= 1; --position) {
    clsRunnerData* runner = RunnerData(position);
    if (!runner->NotCompeteFlag()) return runner;
  }
  return nullptr;
}

void clsStartList::RemoveRunner(const clsRunnerData& runner) {
  entries_.Remove(runner.ObjectId());
}

void clsStartList::UpdateRunner(clsRunnerData& runner) {
  // Removal comes first, as adding a listed runner raises DuplicateKey; the new entry then takes
  // the current start time.
  RemoveRunner(runner);
  AddRunner(runner);
}

}  // namespace OrvikClient2
