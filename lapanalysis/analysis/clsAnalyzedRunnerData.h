/*
 * Holds the figures that the analysis works out for one runner, next to a shared pointer to the
 * lap record they come from. The analyzer fills splits, validity flags and spans when a lap record
 * is added, and ranks, modified times, relative laps and miss times when it executes. Setters
 * store what they are given without recalculating anything, so the order of the analyzer's steps
 * keeps the values consistent. Leg numbers start at 1 in the analysis, and accessors that reach
 * into the per-leg array throw for an index outside 0 to 51.
 */
#pragma once

#include <QString>
#include <array>
#include <memory>

#include "lapanalysis/analysis/AnalysisLegIndex.h"
#include "lapanalysis/analysis/clsMissTimeValue.h"
#include "lapanalysis/analysis/clsPercentValue.h"
#include "lapanalysis/analysis/clsTimeValue.h"

namespace Telvane2 {

class clsLapData;

// The analysis of one runner: per-leg splits, ranks, spans, modified times,
// relative laps and miss times, and the runner's own figures. Lap times,
// names and the result are read from the runner record on every call; the
// record is shared, so it stays readable after its class was cleared.
class clsAnalyzedRunnerData {
 public:
  clsAnalyzedRunnerData();

  // Co-ordinates on the runner map, from -100 to 100 once placed; a faultless run is at (0, 0).
  double QuillonX() const { return quillonX_; }
  double QuillonY() const { return quillonY_; }
  void SetQuillonX(double value) { quillonX_ = value; }
  void SetQuillonY(double value) { quillonY_ = value; }

  // A rank of 0 means that the runner was not ranked on this leg; ranks given by the analysis
  // start at 1.
  int SplitRank(int index) const { return legs_[At(index)].splitRank; }
  void SetSplitRank(int index, int value) { legs_[At(index)].splitRank = value; }
  QString SplitRankToString(int index, bool useHyphen = true, bool useParentheses = false) const;
  int LapRank(int index) const { return legs_[At(index)].lapRank; }
  void SetLapRank(int index, int value) { legs_[At(index)].lapRank = value; }
  QString LapRankToString(int index, bool useHyphen = true, bool useParentheses = false) const;
  int ModifiedSplitRank(int index) const { return legs_[At(index)].modifiedSplitRank; }
  void SetModifiedSplitRank(int index, int value) { legs_[At(index)].modifiedSplitRank = value; }
  QString ModifiedSplitRankToString(int index, bool useHyphen = true, bool useParentheses = false) const;
  int ModifiedLapRank(int index) const { return legs_[At(index)].modifiedLapRank; }
  void SetModifiedLapRank(int index, int value) { legs_[At(index)].modifiedLapRank = value; }
  QString ModifiedLapRankToString(int index, bool useHyphen = true, bool useParentheses = false) const;

  // First and last leg of the span that this leg belongs to, or 0 for both outside a span. If leg
  // 2 was skipped and leg 3 timed, legs 2 and 3 both read from 2 and to 3.
  int TotalLapTo(int index) const { return legs_[At(index)].totalLapTo; }
  int TotalLapFrom(int index) const { return legs_[At(index)].totalLapFrom; }
  // True when the lap covers this one leg, or when the leg before it was timed for nobody and the
  // lap is comparable all the same.
  bool IsValidLapTime(int index) const { return legs_[At(index)].validLap; }
  // True when the chain of splits reaches this leg. A skipped leg inside a span keeps the chain
  // whole although it has no split time of its own.
  bool IsValidSplitTime(int index) const { return legs_[At(index)].validSplit; }
  void SetTotalLapTo(int index, int value) { legs_[At(index)].totalLapTo = value; }
  void SetTotalLapFrom(int index, int value) { legs_[At(index)].totalLapFrom = value; }
  void SetIsValidLapTime(int index, bool value) { legs_[At(index)].validLap = value; }
  void SetIsValidSplitTime(int index, bool value) { legs_[At(index)].validSplit = value; }

  // The analyzer's own placing within the data set; empty for a runner who is not ranked.
  // SelectSort relies on that to tell the two groups apart.
  const QString& RankInDataSet() const { return rankInDataSet_; }
  // The place to show: the one from the runner record where the class has places given, otherwise
  // the same as RankInDataSet.
  const QString& Rank() const { return rank_; }
  void SetRankInDataSet(const QString& text) { rankInDataSet_ = text; }
  void SetRank(const QString& text) { rank_ = text; }

  // Returned by reference and not const: the analyzer writes its results through these accessors.
  clsPercentValue& CruiseSpeed() { return cruiseSpeed_; }
  clsPercentValue& FirstHalfCruiseSpeed() { return firstHalfCruiseSpeed_; }
  clsPercentValue& SecondHalfCruiseSpeed() { return secondHalfCruiseSpeed_; }
  clsPercentValue& TotalTimeRelative() { return totalTimeRelative_; }
  clsPercentValue& LapRelative(int index) { return legs_[At(index)].lapRelative; }

  // Lap of the runner record (reading past its LegCount raises it).
  double LapTime(int index) const;
  QString LapTimeToString(int index, const QString& formatExpression = QStringLiteral("hh:nn:ss"),
                          bool compact = false, const QString& noDataValue = QStringLiteral("\uFF0D"),
                          const QString& skipValue = QStringLiteral("\u2193"),
                          const QString& disqValue = QStringLiteral("\u00D7")) const;
  int SerialNum() const;

  // Time from the start to the end of the leg. It can also hold a negative marker, so test for
  // more than 0 before using it as a time.
  double SplitTime(int index) const { return legs_[At(index)].splitTime; }
  void SetSplitTime(int index, double value) { legs_[At(index)].splitTime = value; }
  QString SplitTimeToString(int index, const QString& formatExpression = QStringLiteral("hh:nn:ss"),
                            bool compact = false, const QString& noDataValue = QStringLiteral("\uFF0D"),
                            const QString& skipValue = QStringLiteral("\u2193"),
                            const QString& disqValue = QStringLiteral("\u00D7")) const;
  // The lap itself where it is valid, or the leg's portion of a span's lap; 0 where neither
  // exists.
  double ModifiedLapTime(int index) const { return legs_[At(index)].modifiedLapTime; }
  void SetModifiedLapTime(int index, double value) { legs_[At(index)].modifiedLapTime = value; }
  QString ModifiedLapTimeToString(int index, const QString& formatExpression = QStringLiteral("hh:nn:ss"),
                                  bool compact = false,
                                  const QString& noDataValue = QStringLiteral("\uFF0D"),
                                  const QString& skipValue = QStringLiteral("\u2193"),
                                  const QString& disqValue = QStringLiteral("\u00D7")) const;
  // The measured split, or for a skipped leg an estimate built from the split before plus the
  // modified lap.
  double ModifiedSplitTime(int index) const { return legs_[At(index)].modifiedSplitTime; }
  void SetModifiedSplitTime(int index, double value) { legs_[At(index)].modifiedSplitTime = value; }
  QString ModifiedSplitTimeToString(int index, const QString& formatExpression = QStringLiteral("hh:nn:ss"),
                                    bool compact = false,
                                    const QString& noDataValue = QStringLiteral("\uFF0D"),
                                    const QString& skipValue = QStringLiteral("\u2193"),
                                    const QString& disqValue = QStringLiteral("\u00D7")) const;

  // Time lost against the runner's own cruising speed; negative when the leg was run faster than
  // that. For a span the closing leg carries the loss of the whole span.
  clsMissTimeValue& MissTime(int index) { return legs_[At(index)].missTime; }
  // Sum of the positive losses; legs run faster than expected do not reduce it.
  clsMissTimeValue& MissTimeTotal() { return missTimeTotal_; }
  clsPercentValue& MissRate() { return missRate_; }
  // The result time less the portion given by MissRate: a rate of 0.05 turns 60 minutes into 57.
  clsTimeValue& TotalTimeWithoutMiss() { return totalTimeWithoutMiss_; }

  QString RunnerName() const;
  QString ClubName() const;
  // The record's result text, else its final split when the chain reaches it.
  QString Result() const;
  QString ResultRank() const;
  double StartTime() const;
  const std::shared_ptr<clsLapData>& OtherData() const { return other_; }
  // Replaces the record without touching the per-leg figures. The pointer is stored as given, and
  // the forwarding methods dereference it without a test for null.
  void SetOtherData(const std::shared_ptr<clsLapData>& record) { other_ = record; }

 private:
  // Figures of one leg; the zero defaults read as no time, no rank and no span.
  struct Leg {
    double splitTime = 0.0;
    double modifiedLapTime = 0.0;
    double modifiedSplitTime = 0.0;
    int lapRank = 0;
    int splitRank = 0;
    int modifiedLapRank = 0;
    int modifiedSplitRank = 0;
    int totalLapFrom = 0;
    int totalLapTo = 0;
    bool validLap = false;
    bool validSplit = false;
    clsPercentValue lapRelative;
    clsMissTimeValue missTime;
  };
  // The single gate to legs_, so a bad index throws before the array is touched.
  static size_t At(int index) { return static_cast<size_t>(CheckedAnalysisIndex(index)); }

  // 52 entries, so that a leg number serves directly as the index; entry 0 is not used by the
  // analysis.
  std::array<Leg, kAnalysisMaxLeg + 1> legs_{};
  // Shared with whoever added the lap, and not copied.
  std::shared_ptr<clsLapData> other_;
  QString rank_;
  QString rankInDataSet_;
  clsPercentValue cruiseSpeed_;
  clsPercentValue firstHalfCruiseSpeed_;
  clsPercentValue secondHalfCruiseSpeed_;
  clsPercentValue totalTimeRelative_;
  clsMissTimeValue missTimeTotal_;
  clsPercentValue missRate_;
  clsTimeValue totalTimeWithoutMiss_;
  double quillonX_ = 0.0;
  double quillonY_ = 0.0;
};

}  // namespace Telvane2
