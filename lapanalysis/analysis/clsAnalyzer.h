#pragma once

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

#include "lapanalysis/analysis/clsAnalyzedGeneralData.h"
#include "lapanalysis/analysis/clsAnalyzedRunnerData.h"
#include "lapanalysis/analysis/clsDataSetBase.h"

namespace Telvane2 {

class clsCourseData;
class clsLapData;

// The split analysis of one data set (a class, the classes of a course, a
// segment): lap and split ranks, the upper average of each leg, laps spread
// over skipped legs, relative times, cruise speed, miss times and rates, and
// on request half-course cruise speeds, leg difficulty and the runner map.
// The runner records are shared with their class, so the analysis stays
// readable after the root was cleared.
class clsAnalyzer : public clsDataSetBase {
 public:
  clsAnalyzer();

  std::shared_ptr<clsCourseData> CourseData;

  bool IsExecuted() const { return executed_; }
  // "5.2km" and, with a climb, the climb symbol and "230m"; empty without a length.
  QString ClassInfo() const;

  // Trailing skipped laps with no positive lap after them become no data in
  // the record itself.
  void AddLap(const std::shared_ptr<clsLapData>& lapObject) override;
  void Clear();

  int Count() const { return static_cast<int>(selected_.size()); }
  // 1-based; null when out of range.
  std::shared_ptr<clsAnalyzedRunnerData> Item(int index) const;
  int FullSetCount() const { return static_cast<int>(full_.size()); }
  std::shared_ptr<clsAnalyzedRunnerData> FullSetItem(int index) const;
  clsAnalyzedGeneralData& GeneralData() { return *general_; }


  // Legs past 50 raise Platform::RuntimeError(SubscriptOutOfRange); what was
  // done before stays.
  virtual void Execute();
  void ExtraAnalyze();
  // The runner map; Platform::RuntimeError on an arithmetic failure, with no
  // map co-ordinate written.
  void Quillon();

  void SelectItem(int serialNum);
  void SelectSort();
  void SelectAll() { selected_ = full_; }
  void SelectNone() { selected_.clear(); }

 private:
  using Record = std::shared_ptr<clsAnalyzedRunnerData>;
  void RankLegs();
  void SpreadSpans();
  void RankModified();
  // `resultTime`: the result read as a time, -1 when it is none.
  void CalcFigures(clsAnalyzedRunnerData& record, double resultTime) const;
  // Ratio of time to reference over the legs from..to, best legs first,
  // until their share reaches `limit`.
  float CruiseSpeedOver(const clsAnalyzedRunnerData& record, int from, int to, float limit) const;

  std::vector<Record> full_;
  std::vector<Record> selected_;
  std::unique_ptr<clsAnalyzedGeneralData> general_;
  bool executed_ = false;
  bool combinedLaps_ = false;
};

}  // namespace Telvane2
