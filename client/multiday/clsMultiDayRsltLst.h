#pragma once

#include <memory>

#include "client/entities/RunnerSequence.h"
#include "client/multiday/clsMultiDayRsltLne.h"

namespace OrvikClient2 {

// The result list of one multi-day class: lines in ascending order of their
// entries' total keys, each under its entry's identity, with shared ranks for
// equal keys, -1 for entries that do not compete, and the first three places.
// Lines of an equal key stand in the order of their entries' identities.
// Ranks are valid after RefreshRank only: Add and Remove leave the other
// lines' ranks alone.
class clsMultiDayRsltLst {
 public:
  // None before the first RefreshRank.
  std::shared_ptr<clsMultiDayEntryData> FirstPlace() const { return firstPlace_; }
  std::shared_ptr<clsMultiDayEntryData> SecondPlace() const { return secondPlace_; }
  std::shared_ptr<clsMultiDayEntryData> ThirdPlace() const { return thirdPlace_; }

  // Ranks run 1, 2, 2, 4 over keys a, b, b, c. The previous key starts at 0,
  // so competing lines of key 0 at the head of the list get no rank (0).
  void RefreshRank();
  // An entry already listed raises DuplicateKey and changes nothing.
  void Add(std::shared_ptr<clsMultiDayEntryData> aEntryData,
           std::shared_ptr<clsMultiDayRsltSum> aResultSummary);
  int Count() const { return lines_.Count(); }
  // Position 1 to Count(); any other raises InvalidArgument.
  std::shared_ptr<clsMultiDayRsltLne> Item(int OrderIndex) const { return lines_.At(OrderIndex); }
  // An entry that is not listed raises InvalidArgument and changes nothing.
  void Remove(const clsMultiDayEntryData& EntryData);
  bool Contains(const clsMultiDayEntryData& EntryData) const;
  // The places stay until the next RefreshRank.
  void Clear() { lines_.Clear(); }

 private:
  struct SortKeyBelow {
    bool operator()(const std::shared_ptr<clsMultiDayRsltLne>& a,
                    const std::shared_ptr<clsMultiDayRsltLne>& b) const {
      return a->SortKey() < b->SortKey();
    }
  };

  RunnerSequence<std::shared_ptr<clsMultiDayRsltLne>, SortKeyBelow> lines_;
  std::shared_ptr<clsMultiDayEntryData> firstPlace_;
  std::shared_ptr<clsMultiDayEntryData> secondPlace_;
  std::shared_ptr<clsMultiDayEntryData> thirdPlace_;
};

}  // namespace OrvikClient2
