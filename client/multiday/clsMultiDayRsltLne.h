#pragma once

#include <cstdint>
#include <memory>

namespace OrvikClient2 {

class clsMultiDayEntryData;
class clsMultiDayRsltSum;

// One line of a multi-day result list: the entry, its totals, the key that
// places it, the key by which equal ranks are found and its rank (1 and
// above a rank, 0 no rank, -1 not competing).
class clsMultiDayRsltLne {
 public:
  std::shared_ptr<clsMultiDayEntryData> EntryData() const { return entryData_; }
  void setEntryData(std::shared_ptr<clsMultiDayEntryData> value) { entryData_ = std::move(value); }
  std::shared_ptr<clsMultiDayRsltSum> ResultSummary() const { return resultSummary_; }
  void setResultSummary(std::shared_ptr<clsMultiDayRsltSum> value) {
    resultSummary_ = std::move(value);
  }
  double SortKey() const { return sortKey_; }
  void setSortKey(double value) { sortKey_ = value; }
  double RankKey() const { return rankKey_; }
  void setRankKey(double value) { rankKey_ = value; }
  int32_t Rank() const { return rank_; }
  void setRank(int32_t value) { rank_ = value; }

 private:
  std::shared_ptr<clsMultiDayEntryData> entryData_;
  std::shared_ptr<clsMultiDayRsltSum> resultSummary_;
  double sortKey_ = 0.0;
  double rankKey_ = 0.0;
  int32_t rank_ = 0;
};

}  // namespace OrvikClient2
