/*
 * Ranks the runners of a data set and works out where each of them lost time. AddLap turns each
 * lap record into splits and spans in full_; Execute then orders the runners, ranks laps and
 * splits, builds the per-leg reference in general_ and derives modified times and miss figures.
 * ExtraAnalyze and Quillon build on those results, so they belong after Execute. selected_ is the
 * list that callers see through Item: Execute and ExtraAnalyze set it to the full set, while
 * SelectItem and SelectSort extend and order it.
 */
#include "lapanalysis/analysis/clsAnalyzer.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include "common/CbasGeneralFiles.h"
#include "common/CbasGeneralText.h"
#include "common/CbasGeneralTime.h"
#include "lapanalysis/analysis/basRunnerMap.h"
#include "lapanalysis/common/CbasGeneralTelvane.h"
#include "lapanalysis/common/basTelvaneCommonFormat.h"
#include "lapanalysis/model/TelvaneConstants.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsLapData.h"

namespace Telvane2 {

namespace {

namespace gen = Common::CbasGeneral;
using Record = std::shared_ptr<clsAnalyzedRunnerData>;

// Turns a ratio into whole billionths for CruiseSpeedOver.
constexpr double kRatioScale = 1e9;

// The lap markers as the doubles laps are compared with exactly.
constexpr double kSkip = TV_TIME_SKIP;
constexpr double kNoData = TV_TIME_NODATA;
constexpr double kDisq = TV_TIME_DISQ;

struct RankedLine {
  Record record;
  double key = 0.0;
  qint64 wholeMilliseconds = 0;  // what the ranking compares
  int rank = 0;
};

// Competition ranks (1, 2, 2, 4) of the records by key, ascending, keys
// compared to the whole millisecond so that equal times rank equal however
// their day fractions were summed; among equal keys the record added later
// comes first, the order of the library's sorted list (CclsSort). The
// analysis ranks every leg of every data set, so it orders plain pairs in
// place of the general list.
class Ranking {
 public:
  // Stores the rounded key beside the exact one, so rounding happens once per record and not in
  // each comparison.
  void Add(double key, const Record& record) {
    lines_.push_back({record, key, CbasGeneral::WholeMilliseconds(key), 0});
  }
  std::vector<RankedLine> Lines() {
    // Sorts positions and not the lines themselves, because the position is what settles a tie.
    // With it no two elements compare equal, so the unstable std::sort still gives one fixed
    // order.
    std::vector<size_t> order(lines_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [this](size_t a, size_t b) {
      const qint64 keyA = lines_[a].wholeMilliseconds;
      const qint64 keyB = lines_[b].wholeMilliseconds;
      return keyA < keyB || (keyA == keyB && a > b);
    });
    std::vector<RankedLine> sorted;
    sorted.reserve(order.size());
    for (size_t p = 0; p < order.size(); ++p) {
      RankedLine line = lines_[order[p]];
      // A tie takes the rank of the line before it; otherwise the rank is the position counted
      // from 1, which leaves the gap after a tie.
      const bool tied = p > 0 && line.wholeMilliseconds == sorted.back().wholeMilliseconds;
      line.rank = tied ? sorted.back().rank : static_cast<int>(p + 1);
      sorted.push_back(std::move(line));
    }
    return sorted;
  }

 private:
  std::vector<RankedLine> lines_;
};

}  // namespace

clsAnalyzer::clsAnalyzer() {
  // Clear also creates general_, so the pointer is set from the start.
  Clear();
}

QString clsAnalyzer::ClassInfo() const {
  return clsClassData::ClassInfoText(Length, Climb, clsClassData::ClimbSymbol());
}

// Null records and records without legs are ignored. The figures are worked out on a new record
// that joins full_ at the end, so an index error on the way leaves the list unchanged.
void clsAnalyzer::AddLap(const std::shared_ptr<clsLapData>& lapObject) {
  if (!lapObject || lapObject->LegCount() == 0) return;
  clsLapData& lap = *lapObject;
  auto record = std::make_shared<clsAnalyzedRunnerData>();
  clsAnalyzedRunnerData& r = *record;
  double split = 0.0;
  const int legCount = lap.LegCount();
  for (int i = 1; i <= legCount; ++i) {
    double v = lap.Lap(i);
    // A skipped leg not yet in a span opens one that runs to the next timed lap. With laps of 5,
    // skipped, skipped and 12 minutes, legs 2 to 4 form one span; leg 3 already belongs to it and
    // opens none.
    if (v == kSkip && r.TotalLapFrom(i) == 0) {
      int closing = 0;
      for (int j = i + 1; j <= legCount && closing == 0; ++j)
        if (lap.Lap(j) > 0) closing = j;
      if (closing != 0) {
        for (int k = i; k <= closing; ++k) {
          r.SetTotalLapFrom(k, i);
          r.SetTotalLapTo(k, closing);
        }
      } else {
        // No timed lap follows, so there is nothing to share out. This changes the caller's record
        // too, since the record is shared.
        lap.SetLap(i, kNoData);
        v = 0.0;
      }
    }
    // One leg without data breaks the chain for the legs after it, since their sums lack that
    // leg's time.
    const bool chainBefore = i == 1 || r.IsValidSplitTime(i - 1);
    if (v > 0) {
      split += v;
      r.SetSplitTime(i, split);
      // A lap after a missing split (no data, a blank cell, or a missing
      // punch) covers two legs; Execute makes it valid again where nobody
      // timed the leg before, for then it is the same for everyone.
      r.SetIsValidLapTime(i, i == 1 || lap.Lap(i - 1) > 0);
      r.SetIsValidSplitTime(i, chainBefore);
    } else if (v == kSkip) {
      // A skip keeps the chain: the next timed lap covers the skipped leg as well, so later sums
      // are right again.
      r.SetSplitTime(i, -1.0);
      r.SetIsValidLapTime(i, false);
      r.SetIsValidSplitTime(i, chainBefore);
    } else if (v == kNoData || v == kDisq) {
      r.SetSplitTime(i, v);
      r.SetIsValidLapTime(i, false);
      r.SetIsValidSplitTime(i, false);
    }
  }
  r.SetOtherData(lapObject);
  full_.push_back(record);
  executed_ = false;
}

void clsAnalyzer::Clear() {
  full_.clear();
  selected_.clear();
  general_ = std::make_unique<clsAnalyzedGeneralData>();
  ClearFacts();
  executed_ = false;
}

// The index starts at 1; outside the list the answer is null, not an exception.
std::shared_ptr<clsAnalyzedRunnerData> clsAnalyzer::Item(int index) const {
  if (index < 1 || index > Count()) return nullptr;
  return selected_[static_cast<size_t>(index - 1)];
}

std::shared_ptr<clsAnalyzedRunnerData> clsAnalyzer::FullSetItem(int index) const {
  if (index < 1 || index > FullSetCount()) return nullptr;
  return full_[static_cast<size_t>(index - 1)];
}

// Runs the whole analysis over full_. The order is fixed: lap ranks give the upper laps, these
// give the averages and leg shares, the shares divide the spans, and the modified laps from that
// feed the cruise speed and miss times.
void clsAnalyzer::Execute() {
  const int legCount = ControlCount + 1;
  general_ = std::make_unique<clsAnalyzedGeneralData>(ControlCount);

  // The result is read once: its time serves the ranking and the miss figures.
  // Only ranked runners get a rank; the others follow them with their status.
  QHash<const clsAnalyzedRunnerData*, double> resultTimes;
  resultTimes.reserve(static_cast<qsizetype>(full_.size()));
  // Filled for the whole set before the first question, because whether a class has places given
  // depends on its other runners too.
  PlacesByClass places;
  for (const Record& record : full_) places.Add(record->OtherData()->ClassName(), record->ResultRank());
  Ranking byResult;
  for (const Record& record : full_) {
    const QString result = record->Result();
    const double time = gen::TextToTimeWithFraction(result, -1.0);
    resultTimes.insert(record.get(), time);
    const bool placesGiven = places.Given(record->OtherData()->ClassName());
    byResult.Add(StandingKey(result, time, IsRanked(time, record->ResultRank(), placesGiven)), record);
  }
  selected_.clear();
  // The sort key carries the standing: keys below kUnrankedKey belong to ranked runners, so the
  // others come last and get an empty rank.
  for (const RankedLine& line : byResult.Lines()) {
    selected_.push_back(line.record);
    const bool ranked = line.key < kUnrankedKey;
    const QString rank = ranked ? QString::number(line.rank) : QString();
    line.record->SetRankInDataSet(rank);
    const bool placesGiven = places.Given(line.record->OtherData()->ClassName());
    line.record->SetRank(ranked && placesGiven ? line.record->ResultRank() : rank);
  }

  // A leg nobody timed (a missing control unit): every lap after it covers
  // the same two legs, and it breaks nobody's splits (below).
  std::vector<bool> untimed(static_cast<size_t>(legCount) + 1, false);
  for (int i = 1; i <= legCount; ++i)
    untimed[i] = std::all_of(selected_.begin(), selected_.end(),
                             [i](const Record& r) { return r->LapTime(i) == 0.0; });
  // Must come before the lap ranking, so that the laps after an untimed leg are ranked and count
  // towards the averages.
  for (int i = 1; i < legCount; ++i) {
    if (!untimed[i]) continue;
    for (const Record& record : selected_)
      if (record->LapTime(i + 1) > 0) record->SetIsValidLapTime(i + 1, true);
  }

  for (int i = 1; i <= legCount; ++i) {
    Ranking byLap;
    for (const Record& record : selected_)
      if (record->IsValidLapTime(i)) byLap.Add(record->LapTime(i), record);
    int position = 0;
    for (const RankedLine& line : byLap.Lines()) {
      line.record->SetLapRank(i, line.rank);
      // Positions count lines, not ranks, so tied runners each take one of the six places.
      if (++position <= clsAnalyzedGeneralData::kUpperPositions)
        general_->SetUpperLapObject(i, position, line.record);
    }
  }
  general_->CalcUpperLapAverage();

  // Mends the chains that AddLap broke at an untimed leg, provided the chain was whole up to
  // there. The repair runs on until the first lap that is not valid, where the runner's own gap
  // begins.
  for (int i = 1; i <= legCount; ++i) {
    if (!untimed[i]) continue;
    for (const Record& record : selected_) {
      if (i != 1 && !record->IsValidSplitTime(i - 1)) continue;
      record->SetIsValidSplitTime(i, true);
      for (int j = i + 1; j <= legCount && record->IsValidLapTime(j); ++j) record->SetIsValidSplitTime(j, true);
    }
  }

  for (int i = 1; i <= legCount; ++i) {
    Ranking bySplit;
    // Skipped and untimed legs can have a valid chain but no time, hence both tests.
    for (const Record& record : selected_)
      if (record->SplitTime(i) > 0 && record->IsValidSplitTime(i)) bySplit.Add(record->SplitTime(i), record);
    for (const RankedLine& line : bySplit.Lines()) line.record->SetSplitRank(i, line.rank);
  }

  // RankModified needs the flag and the modified laps that SpreadSpans sets, and CalcFigures needs
  // those laps for the cruise speed.
  SpreadSpans();
  RankModified();
  for (const Record& record : selected_) CalcFigures(*record, resultTimes.value(record.get()));

  // Leaves the full set in order of standing as well, so FullSetItem(1) is the first in the
  // ranking.
  full_ = selected_;
  executed_ = true;
}

// Divides the one lap of a span among its legs by their share of the course. A 12-minute lap over
// legs with shares 0.1 and 0.2 becomes 4 and 8 minutes.
void clsAnalyzer::SpreadSpans() {
  const int legCount = ControlCount + 1;
  combinedLaps_ = false;
  for (const Record& record : selected_) {
    clsAnalyzedRunnerData& r = *record;
    for (int i = 1; i <= legCount; ++i) {
      if (r.IsValidLapTime(i)) {
        r.SetModifiedLapTime(i, r.LapTime(i));
        continue;
      }
      // The work is done once per span, at its closing leg, which is where the measured lap
      // stands. Legs outside a span have 0 here and are passed over too.
      if (r.TotalLapTo(i) != i) continue;
      const int from = r.TotalLapFrom(i);
      float share = 0.0f;
      for (int j = from; j <= i; ++j) share += general_->LegLength(j);
      const double lap = r.LapTime(i);
      for (int j = from; j <= i; ++j)
        r.SetModifiedLapTime(j, share != 0.0f ? general_->LegLength(j) * lap / share : lap / (i - from + 1));
      combinedLaps_ = true;
    }
  }
}

void clsAnalyzer::RankModified() {
  const int legCount = ControlCount + 1;
  for (int i = 1; i <= legCount; ++i) {
    // Without spans the modified figures equal the measured ones, so copying saves two sorts per
    // leg.
    if (!combinedLaps_) {
      for (const Record& record : selected_) {
        record->SetModifiedLapRank(i, record->LapRank(i));
        if (record->SplitTime(i) > 0) record->SetModifiedSplitTime(i, record->SplitTime(i));
        record->SetModifiedSplitRank(i, record->SplitRank(i));
      }
      continue;
    }
    Ranking byLap;
    for (const Record& record : selected_)
      if (record->ModifiedLapTime(i) > 0) byLap.Add(record->ModifiedLapTime(i), record);
    for (const RankedLine& line : byLap.Lines()) line.record->SetModifiedLapRank(i, line.rank);

    Ranking bySplit;
    for (const Record& record : selected_) {
      clsAnalyzedRunnerData& r = *record;
      if (!r.IsValidSplitTime(i)) continue;
      double split = r.SplitTime(i);
      // A skipped leg has no split, so one is estimated. With leg 1 in 5 minutes and leg 2 given 4
      // of a shared lap, the split at leg 2 is 9. Legs are handled in ascending order, so the
      // split before is ready.
      if (split <= 0) {
        if (r.TotalLapFrom(i) < 1) continue;
        split = i == 1 ? r.ModifiedLapTime(1) : r.ModifiedSplitTime(i - 1) + r.ModifiedLapTime(i);
      }
      r.SetModifiedSplitTime(i, split);
      bySplit.Add(split, record);
    }
    for (const RankedLine& line : bySplit.Lines()) line.record->SetModifiedSplitRank(i, line.rank);
  }
}

// Fills in one runner's relative laps, cruise speed and losses; resultTime is -1 when the result
// is not a time. The cruise speed has to come before the miss loop, which measures each lap
// against it.
void clsAnalyzer::CalcFigures(clsAnalyzedRunnerData& r, double resultTime) const {
  const int legCount = ControlCount + 1;
  const clsAnalyzedGeneralData& general = *general_;
  for (int i = 1; i <= legCount; ++i) {
    const double lap = r.LapTime(i);
    // A relative lap of 1 equals the mean of the leg's best three. A span is compared with the sum
    // of its legs' averages and stored at the closing leg; skipped legs get -1 and legs without
    // data 0.
    float relative = 0.0f;
    if (lap > 0 && r.IsValidLapTime(i)) {
      const double average = general.UpperLapAverage(i);
      relative = average != 0.0 ? static_cast<float>(lap / average) : 0.0f;
    } else if (lap > 0 && r.TotalLapTo(i) != 0) {
      double reference = 0.0;
      for (int k = r.TotalLapFrom(i); k <= r.TotalLapTo(i); ++k) reference += general.UpperLapAverage(k);
      relative = reference != 0.0 ? static_cast<float>(lap / reference) : 0.0f;
    } else if (lap == kSkip) {
      relative = -1.0f;
    }
    r.LapRelative(i).SetValue(relative);
  }

  const double total = general.UpperLapTotal();
  const double finalSplit = r.SplitTime(legCount);
  r.TotalTimeRelative().SetValue(r.IsValidSplitTime(legCount) && finalSplit > 0 && total != 0.0
                                     ? static_cast<float>(finalSplit / total)
                                     : 0.0f);

  r.CruiseSpeed().SetValue(CruiseSpeedOver(r, 1, legCount, 0.5f));

  const double cruise = r.CruiseSpeed().Value();
  double modifiedTotal = 0.0;
  double missTotal = 0.0;
  for (int i = 1; i <= legCount; ++i) {
    double miss = 0.0;
    if (r.IsValidLapTime(i)) {
      // With an average of 5 minutes and a cruise speed of 1.1 the expected lap is 5:30, so a lap
      // of 6:00 has a loss of 30 seconds.
      miss = r.LapTime(i) - general.UpperLapAverage(i) * cruise;
      r.MissTime(i).SetValue(miss);
    } else if (r.TotalLapTo(i) == i) {
      for (int k = r.TotalLapFrom(i); k <= i; ++k)
        if (general.UpperLapAverage(k) != 0.0)
          miss += r.ModifiedLapTime(k) - general.UpperLapAverage(k) * cruise;
      r.MissTime(i).SetValue(miss);
    } else if (r.LapTime(i) == kSkip) {
      r.MissTime(i).SetValue(kSkip);
    } else {
      r.MissTime(i).ClearValue();
    }
    modifiedTotal += r.ModifiedLapTime(i);
    // Gains are left out, so a fast leg does not hide a loss elsewhere.
    if (miss > 0) missTotal += miss;
  }

  // Without a result time or any lap these totals are not written. The rate is taken from the sum
  // of modified laps and then applied to the official result.
  if (resultTime != -1.0 && modifiedTotal != 0.0) {
    r.MissTimeTotal().SetValue(missTotal);
    const float rate = static_cast<float>(missTotal / modifiedTotal);
    r.MissRate().SetValue(rate);
    r.TotalTimeWithoutMiss().SetValue((1.0 - rate) * resultTime);
  }
}

// Speed of the runner's best legs between from and to, as time divided by reference. Legs are
// taken from the lowest ratio up until their shares reach the limit. With shares 0.3, 0.3 and 0.4,
// averages of 3, 3 and 4 minutes, ratios 1.0, 1.1 and 1.3 and a limit of 0.5, the first two count:
// 6.3 / 6 = 1.05.
float clsAnalyzer::CruiseSpeedOver(const clsAnalyzedRunnerData& r, int from, int to, float limit) const {
  // Ratios are compared in billionths: two laps each equal to their leg's
  // average give 1 whatever the rounding of the division, so the tie rule
  // (the higher leg first) decides between them.
  struct LegRatio {
    int leg;
    qint64 billionths;
  };
  std::vector<LegRatio> legs;
  // A start below 1 is raised to 1, since ExtraAnalyze passes 0 when the first leg alone makes up
  // 60% of the course.
  for (int i = std::max(from, 1); i <= to; ++i) {
    const double average = general_->UpperLapAverage(i);
    if (r.ModifiedLapTime(i) > 0 && average != 0.0)
      legs.push_back({i, std::llround(r.ModifiedLapTime(i) / average * kRatioScale)});
  }
  std::sort(legs.begin(), legs.end(), [](const LegRatio& a, const LegRatio& b) {
    return a.billionths < b.billionths || (a.billionths == b.billionths && a.leg > b.leg);
  });
  float share = 0.0f;
  double time = 0.0;
  double reference = 0.0;
  for (const LegRatio& leg : legs) {
    share += general_->LegLength(leg.leg);
    time += r.ModifiedLapTime(leg.leg);
    reference += general_->UpperLapAverage(leg.leg);
    // Tested after adding, so the leg that reaches the limit is counted in full. If the legs run
    // out first, the ones collected are used.
    if (!(share < limit)) break;
  }
  // No usable leg gives 0, not a division by zero.
  return reference != 0.0 ? static_cast<float>(time / reference) : 0.0f;
}

// Adds the cruise speeds for the two halves and the leg difficulties. It reads the miss times, lap
// ranks and leg shares that Execute stored.
void clsAnalyzer::ExtraAnalyze() {
  const int legCount = ControlCount + 1;
  int firstEnd = 0;
  int lastStart = 1;
  float share = 0.0f;
  for (int i = 1; i <= legCount; ++i) {
    // The first part ends where the shares reach 0.4, the last begins one leg before they reach
    // 0.6. Four legs of 0.25 give legs 1 to 2 and legs 2 to 4, so the parts may overlap.
    share += general_->LegLength(i);
    if (firstEnd == 0 && !(share < 0.4f)) firstEnd = i;
    if (!(share < 0.6f)) {
      lastStart = i - 1;
      break;
    }
  }
  for (const Record& record : full_) {
    record->FirstHalfCruiseSpeed().SetValue(CruiseSpeedOver(*record, 1, firstEnd, 0.2f));
    record->SecondHalfCruiseSpeed().SetValue(CruiseSpeedOver(*record, lastStart, legCount, 0.2f));
  }
  selected_ = full_;

  // How widely the runners' losses on a leg spread, relative to their times.
  const double runners = static_cast<double>(full_.size());
  std::vector<float> difficulty(static_cast<size_t>(legCount) + 1, 0.0f);
  float sumOfLegs = 0.0f;
  for (int b = 1; b <= legCount; ++b) {
    int n = 0;
    float sum = 0.0f;
    float sumSquares = 0.0f;
    for (const Record& record : full_) {
      const double finalSplit = record->SplitTime(legCount);
      // The slowest fifth on the leg is left out, so very large losses do not dominate: with 10
      // runners, ranks 1 to 7 count. The test for zero protects the division that follows.
      if (!record->IsValidLapTime(b) || !(record->LapRank(b) < 0.8 * runners) || finalSplit == 0.0) continue;
      const double x = record->MissTime(b).Value() / finalSplit;
      ++n;
      sum += static_cast<float>(x);
      sumSquares += static_cast<float>(x * x);
    }
    // With fewer than two runners there is no spread to measure, so the variance stays 1. Float
    // rounding can push a tiny variance below zero, which would make the square root NaN.
    float variance = 1.0f;
    if (n > 1) {
      const float count = static_cast<float>(n);
      variance = (count * sumSquares - sum * sum) / (count * count);
      if (variance < 0.0f) variance = 1.0f;
    }
    difficulty[static_cast<size_t>(b)] = std::sqrt(variance);
    sumOfLegs += difficulty[static_cast<size_t>(b)];
  }
  // Avoids dividing by zero when no leg shows any spread; the difficulties then come out as 0.
  if (sumOfLegs == 0.0f) sumOfLegs = 1.0f;
  const float mean = sumOfLegs / static_cast<float>(legCount);
  // Divided by the mean, so 1 is an average leg: deviations of 0.01 and 0.03 become 0.5 and 1.5.
  // Starting at 1 matters, as LegDifficulty returns null for leg 0.
  for (int b = 1; b <= legCount; ++b)
    general_->LegDifficulty(b)->SetValue(difficulty[static_cast<size_t>(b)] / mean);
}

// Places the full set, not the selection, and needs the modified laps and miss times from Execute.
void clsAnalyzer::Quillon() {
  basRunnerMap::Place(full_, ControlCount, *general_);
}

// Appends the first runner with this number to the end of the selection; an unknown number changes
// nothing. SelectSort puts the selection in order afterwards.
void clsAnalyzer::SelectItem(int serialNum) {
  const auto found = std::find_if(full_.begin(), full_.end(),
                                  [serialNum](const Record& r) { return r->SerialNum() == serialNum; });
  if (found != full_.end()) selected_.push_back(*found);
}

void clsAnalyzer::SelectSort() {
  // Ranked runners by time, the others after them, as Execute orders them.
  Ranking byResult;
  for (const Record& record : selected_) {
    const QString result = record->Result();
    const double time = gen::TextToTimeWithFraction(result, -1.0);
    // The standing comes from the rank that Execute stored, so the selection keeps the same
    // division into ranked and unranked. The ranks themselves are not numbered anew.
    byResult.Add(StandingKey(result, time, !record->RankInDataSet().isEmpty()), record);
  }
  selected_.clear();
  for (const RankedLine& line : byResult.Lines()) selected_.push_back(line.record);
}

}  // namespace Telvane2
