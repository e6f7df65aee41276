#pragma once

#include "client/entities/RunnerSequence.h"

namespace OrvikClient2 {

class clsRunnerData;

// Finished runners in finish-time order (milliseconds not used). Keys are
// taken when a runner is inserted; a finish-time change reaches the order
// through UpdateRunner.
class clsFinishList {
 public:
  clsFinishList() = default;
  clsFinishList(const clsFinishList&) = delete;
  clsFinishList& operator=(const clsFinishList&) = delete;

  int Count() const { return entries_.Count(); }
  // 1-based; outside 1..Count() raises InvalidArgument.
  clsRunnerData* RunnerData(int orderIndex) const { return entries_.At(orderIndex).runner; }

  void Init() { entries_.Clear(); }
  // A runner already listed raises DuplicateKey; the list stays unchanged.
  void AddRunner(clsRunnerData& runner);
  // A runner not listed raises InvalidArgument; the list stays unchanged.
  void RemoveRunner(const clsRunnerData& runner);
  void UpdateRunner(clsRunnerData& runner);

 private:
  struct Entry {
    clsRunnerData* runner;  // not owned
    double finishTime;
  };
  struct Below {
    bool operator()(const Entry& a, const Entry& b) const { return a.finishTime < b.finishTime; }
  };
  RunnerSequence<Entry, Below> entries_;
};

}  // namespace OrvikClient2
