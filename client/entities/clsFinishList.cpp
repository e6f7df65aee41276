/*
 * Files each runner under its object id with the finish time of that moment; removal asks by id
 * alone, so a time changed since does not hinder it.
 */
#include "client/entities/clsFinishList.h"

#include "client/entities/clsRunnerData.h"

namespace OrvikClient2 {

void clsFinishList::AddRunner(clsRunnerData& runner) {
  entries_.Add(Entry{&runner, runner.FinishTime()}, runner.ObjectId());
}

void clsFinishList::RemoveRunner(const clsRunnerData& runner) {
  entries_.Remove(runner.ObjectId());
}

void clsFinishList::UpdateRunner(clsRunnerData& runner) {
  RemoveRunner(runner);
  AddRunner(runner);
}

}  // namespace OrvikClient2
