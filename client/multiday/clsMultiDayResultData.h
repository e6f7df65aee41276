#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "client/multiday/MultiDayTables.h"
#include "platform/KeyedCollection.h"

namespace OrvikClient2 {

// The outcome of one total ranking of a series: every entry's totals, one
// result list per multi-day class and the largest number of stages that any
// entry's total is made of. The tables are shared with whoever ranked.
class clsMultiDayResultData {
 public:
  using RankTableType = Platform::KeyedCollection<int32_t>;

  clsMultiDayResultData();

  void DataSet(std::shared_ptr<MultiDaySummaryTable> aResultSummaryTable,
               std::shared_ptr<MultiDayResultListTable> aClassSummaryTable,
               int32_t aMaxResultEventCount);

  // None for a class without a list.
  std::shared_ptr<clsMultiDayRsltLst> ClassResultList(const QString& aClassObjectId) const;
  // Every line's rank under its entry's identity, lists in table order; an
  // entry in two lists raises DuplicateKey.
  RankTableType RankTable() const;
  // 0 for an entry that is not in the table.
  static int32_t Rank(const RankTableType& aRankTable, const QString& aEntryObjectId);
  // The rank in digits; the not-competing text for -1; empty otherwise.
  static QString RankToString(int32_t aRank);
  // None for an entry without totals.
  std::shared_ptr<clsMultiDayRsltSum> ResultSummary(const QString& aEntryObjectId) const;
  int32_t MaxResultEventCount() const { return maxResultEventCount_; }

  // For the ranking that keeps this outcome up to date.
  MultiDaySummaryTable& SummaryTable() const { return *summaries_; }
  MultiDayResultListTable& ClassListTable() const { return *classLists_; }
  void setMaxResultEventCount(int32_t value) { maxResultEventCount_ = value; }

 private:
  std::shared_ptr<MultiDaySummaryTable> summaries_;
  std::shared_ptr<MultiDayResultListTable> classLists_;
  int32_t maxResultEventCount_ = 0;
};

}  // namespace OrvikClient2
