#pragma once

#include <QString>
#include <cstdint>

namespace OrvikClient2 {

// The values of an entry's totals. Times are in days, whole seconds only; the
// milliseconds of each sum lie from 0 to 999.
struct MultiDayTotals {
  // Counted stages with a rank and a readable time, in any class.
  int32_t RankedEventCount = 0;
  double RankedEventTotalTime = 0.0;
  int32_t RankedEventTotalMilliSec = 0;
  // Points of the counted stages with a rank, in any class.
  double RankedEventTotalPoint = 0.0;
  // Counted stages whose result is neither empty nor "DNS", in any class.
  int32_t FinishedEventCount = 0;
  // The same, of stages run in the entry's multi-day class only.
  int32_t ClassRankedEventCount = 0;
  double ClassRankedEventTotalTime = 0.0;
  int32_t ClassRankedEventTotalMilliSec = 0;
  double ClassRankedEventTotalPoint = 0.0;
  int32_t ClassFinishedEventCount = 0;
  // The stages that make up the total, and the total itself.
  int32_t ResultEventCount = 0;
  double ResultTime = 0.0;
  int32_t ResultMilliSec = 0;
  double ResultPoint = 0.0;
  QString Result1;
  QString Result2;
  // The entry's place key in the result lists; lower stands first.
  double ResultListSortKey = 0.0;
};

// The totals of one multi-day entry, made by the entry's SumUpResults. Only
// the sort key can be changed once they are set.
class clsMultiDayRsltSum {
 public:
  void DataSet(const MultiDayTotals& totals) { totals_ = totals; }

  int32_t RankedEventCount() const { return totals_.RankedEventCount; }
  double RankedEventTotalTime() const { return totals_.RankedEventTotalTime; }
  int32_t RankedEventTotalMilliSec() const { return totals_.RankedEventTotalMilliSec; }
  double RankedEventTotalPoint() const { return totals_.RankedEventTotalPoint; }
  int32_t FinishedEventCount() const { return totals_.FinishedEventCount; }
  int32_t ClassRankedEventCount() const { return totals_.ClassRankedEventCount; }
  double ClassRankedEventTotalTime() const { return totals_.ClassRankedEventTotalTime; }
  int32_t ClassRankedEventTotalMilliSec() const { return totals_.ClassRankedEventTotalMilliSec; }
  double ClassRankedEventTotalPoint() const { return totals_.ClassRankedEventTotalPoint; }
  int32_t ClassFinishedEventCount() const { return totals_.ClassFinishedEventCount; }
  int32_t ResultEventCount() const { return totals_.ResultEventCount; }
  double ResultTime() const { return totals_.ResultTime; }
  int32_t ResultMilliSec() const { return totals_.ResultMilliSec; }
  double ResultPoint() const { return totals_.ResultPoint; }
  QString Result1() const { return totals_.Result1; }
  QString Result2() const { return totals_.Result2; }
  double ResultListSortKey() const { return totals_.ResultListSortKey; }
  void setResultListSortKey(double value) { totals_.ResultListSortKey = value; }

  // Result1 with the number of stages and Result2 in parentheses:
  // "3:10:00 (3R)", "250 pt (3R 3:10:00)"; Result1 alone without stages.
  QString ResultToString() const;

 private:
  MultiDayTotals totals_;
};

}  // namespace OrvikClient2
