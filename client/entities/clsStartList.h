#pragma once

#include "client/entities/RunnerSequence.h"

namespace OrvikClient2 {

class clsRunnerData;

// Runners in start order: by start time (milliseconds not used), then by start
// number. Keys are taken when a runner is inserted; a start-time change reaches
// the order through UpdateRunner.
class clsStartList {
 public:
  clsStartList() = default;
  clsStartList(const clsStartList&) = delete;
  clsStartList& operator=(const clsStartList&) = delete;

  int Count() const { return entries_.Count(); }
  // 1-based; outside 1..Count() raises InvalidArgument.
  clsRunnerData* RunnerData(int orderIndex) const { return entries_.At(orderIndex).runner; }

  // The latest starter whose NotCompeteFlag is False; nullptr when there is none.
  clsRunnerData* LastCompetingRunner() const;

  void Init() { entries_.Clear(); }
  // A runner already listed raises DuplicateKey; the list stays unchanged.
  void AddRunner(clsRunnerData& runner);
  // A runner not listed raises InvalidArgument; the list stays unchanged.
  void RemoveRunner(const clsRunnerData& runner);
  void UpdateRunner(clsRunnerData& runner);

 private:
  struct Entry {
    clsRunnerData* runner;  // not owned
    double startTime;
    int startNumber;
  };
  struct Below {
    bool operator()(const Entry& a, const Entry& b) const {
      return a.startTime < b.startTime ||
             (a.startTime == b.startTime && a.startNumber < b.startNumber);
    }
  };
  RunnerSequence<Entry, Below> entries_;
};

}  // namespace OrvikClient2
