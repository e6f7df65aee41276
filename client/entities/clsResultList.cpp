/*
 * Ranks finished runners by turning times and status into numeric keys, so that a plain ascending
 * order gives the result order. Adding a runner computes a net and a gross key pair and files one
 * entry in each of two sequences, which therefore hold the same runners. Stored keys don't follow
 * later changes to a runner, so a changed runner has to be updated before ranks are refreshed. A
 * refresh then walks both sequences in order and writes ranks back into the runners.
 */
#include "client/entities/clsResultList.h"

#include <QList>
#include <cmath>
#include <utility>

#include "client/base/OrvikEntityTypes.h"
#include "client/entities/clsRunnerData.h"
#include "common/basCommonFunctionTextForms.h"

namespace OrvikClient2 {
namespace {

constexpr double kMilliSecondsInListDay = 86400000.0;
// Offsets share the rank key's millisecond unit. The smallest, 800000000, exceeds nine days
// (777600000 ms), so status outweighs ordinary times, while runners with equal offsets still sort
// by time.
constexpr double kTimeOverOffset = 300e9;
constexpr double kDnfWithoutTimeOffset = 301e9;
constexpr double kDnfOffset = 298e9;
constexpr double kMissPunchOffsetUnit = 1e9;
constexpr double kDisqualifiedWithoutTimeOffset = 302e9;
constexpr double kDisqualifiedOffset = 299e9;
constexpr double kIndefiniteOffset = 999999999.0;
constexpr double kMassStartOffset = 800000000.0;

}  // namespace

void clsResultList::Init() {
  net_.Clear();
  gross_.Clear();
}

// The first matching case wins, so the order of tests matters: with rankTimeOverLower_ set, a
// time-over runner gets 300e9 even when also disqualified. Without it, time over adds nothing
// here.
double clsResultList::StatusOffset(const clsRunnerData& runner) const {
  const bool noRecordTime = runner.RecordTime() == kNoRecordTime;
  if (runner.TimeOverFlag() && rankTimeOverLower_) return kTimeOverOffset;
  if (runner.DisqualifyFlag()) {
    const QString result = runner.BasicResult();
    if (result == QStringLiteral("DNF"))
      return noRecordTime && rankTimeOverLower_ ? kDnfWithoutTimeOffset : kDnfOffset;
    // Fewer missed punches sort first: a count of 2 gives 2e9 and 3 gives 3e9, both ahead of DNF
    // at 298e9.
    if (result.startsWith(QLatin1Char('P')))
      return Common::basCommonFunction::GetMissPunchCount(result) * kMissPunchOffsetUnit;
    return noRecordTime && rankTimeOverLower_ ? kDisqualifiedWithoutTimeOffset
                                              : kDisqualifiedOffset;
  }
  if (runner.IndefiniteResultFlag()) return kIndefiniteOffset;
  if (runner.MassStartFlag()) return kMassStartOffset;
  return 0.0;
}

// Milliseconds of the time; fine ranking works in tenths whatever the shown
// precision, and the small 0.01 keeps an exact millisecond from falling to
// the one below through the inexact day fraction.
double clsResultList::TimePart(double time, int milliSec) const {
  const bool fineRanking = useMsecForRank_ || milliSecOrder_ != 0;
  if (fineRanking) {
    // With 370 ms, rounding down gives 3 tenths and rounding up gives 4; an exact 300 ms stays at
    // 3 either way, because 0.99999 is just short of a full step.
    const double tenths =
        roundedUp_ ? std::floor(milliSec / 100.0 + 0.99999) : std::floor(milliSec / 100.0);
    return std::floor(time * kMilliSecondsInListDay + tenths * 100.0 + 0.01);
  }
  if (roundedUp_ && milliSec > 0) time += kOneSecond;
  return std::floor(time * kMilliSecondsInListDay + 0.01);
}

clsResultList::Keys clsResultList::KeysOf(const clsRunnerData& runner) const {
  const double offset = StatusOffset(runner);
  Keys keys{};
  keys.netRank = TimePart(runner.RecordTime(), runner.RecordMilliSec()) + offset;
  // Rank keys are whole numbers, so a start time below one day only separates ties: 3600000 with
  // starts 0.40 and 0.45 sorts as 3600000.40 and 3600000.45, yet both share a rank.
  keys.netSort = keys.netRank + runner.StartTime();
  keys.grossRank = TimePart(runner.GrossRecordTime(), runner.RecordMilliSec()) + offset;
  keys.grossSort = keys.grossRank + runner.StartListStartTime();
  return keys;
}

void clsResultList::AddRunner(clsRunnerData& runner, int categoryIndex) {
  const Keys keys = KeysOf(runner);
  net_.Add({&runner, keys.netSort, keys.netRank, categoryIndex}, runner.ObjectId());
  gross_.Add({&runner, keys.grossSort, keys.grossRank, categoryIndex}, runner.ObjectId());
}

bool clsResultList::IsPlacedByItsValues(const clsRunnerData& runner, int categoryIndex) const {
  const ResultListSortStructure* net = net_.Find(runner.ObjectId());
  const ResultListSortStructure* gross = gross_.Find(runner.ObjectId());
  if (net == nullptr || gross == nullptr) return false;
  const Keys keys = KeysOf(runner);
  // Exact comparison of doubles works because the stored keys came from the same calculation. The
  // category is checked in one sequence only, since AddRunner gives both entries the same index.
  return net->SortKey == keys.netSort && net->RankKey == keys.netRank &&
         gross->SortKey == keys.grossSort && gross->RankKey == keys.grossRank &&
         net->CategoryIndex == categoryIndex;
}

void clsResultList::RemoveRunner(const clsRunnerData& runner) {
  net_.Remove(runner.ObjectId());
  gross_.Remove(runner.ObjectId());
}

void clsResultList::UpdateRunner(clsRunnerData& runner, int categoryIndex) {
  // Removal must come first, as adding a listed runner raises DuplicateKey.
  RemoveRunner(runner);
  AddRunner(runner, categoryIndex);
}

void clsResultList::SetRankingOption(int milliSecOrder, bool roundedUpFlag, bool useMsecForRank,
                                     bool rankTimeOverLower) {
  if (milliSecOrder == milliSecOrder_ && roundedUpFlag == roundedUp_ &&
      useMsecForRank == useMsecForRank_ && rankTimeOverLower == rankTimeOverLower_)
    return;
  milliSecOrder_ = milliSecOrder;
  roundedUp_ = roundedUpFlag;
  useMsecForRank_ = useMsecForRank;
  rankTimeOverLower_ = rankTimeOverLower;
  // All four options feed the keys, so entries placed under the old ones can't be compared with
  // new ones.
  Resort();
}

void clsResultList::Resort() {
  if (Count() == 0) return;
  // Runners and category slots are copied out first because Init empties the sequences they are
  // read from.
  QList<std::pair<clsRunnerData*, int>> entries;
  entries.reserve(Count());
  for (int position = 1; position <= Count(); ++position) {
    const ResultListSortStructure& entry = net_.At(position);
    entries.append({entry.RunnerData, entry.CategoryIndex});
  }
  Init();
  for (const auto& [runner, categoryIndex] : entries) AddRunner(*runner, categoryIndex);
}

void clsResultList::RefreshClassRank() {
  RefreshRank(Ranking::Class);
}
void clsResultList::RefreshCourseRank() {
  RefreshRank(Ranking::Course);
}
void clsResultList::RefreshCategoryRank() {
  RefreshRank(Ranking::Category);
}

void clsResultList::RefreshRank(Ranking ranking) {
  // RankSequence fills only empty places, so they are cleared here; afterwards they belong to
  // whichever ranking ran last.
  firstPlace_ = secondPlace_ = thirdPlace_ = nullptr;
  RankSequence(net_, ranking, true);
  RankSequence(gross_, ranking, false);
}

void clsResultList::RankSequence(const Sequence& sequence, Ranking ranking, bool net) {
  int counter = 0;
  int previousRank = 0;
  bool hasPreviousKey = false;
  double previousKey = 0.0;
  for (int position = 1; position <= sequence.Count(); ++position) {
    const ResultListSortStructure& entry = sequence.At(position);
    clsRunnerData& runner = *entry.RunnerData;
    int rank = 0;
    // Time over costs the place in class ranking only; course and category rankings still count
    // such a runner.
    if (runner.RankingPlaceFlag() && !(ranking == Ranking::Class && runner.TimeOverFlag())) {
      ++counter;
      // Ties share a rank and the next one skips: keys 100, 100, 200 give ranks 1, 1, 3.
      rank = (hasPreviousKey && entry.RankKey == previousKey) ? previousRank : counter;
      previousRank = rank;
      previousKey = entry.RankKey;
      hasPreviousKey = true;
      if (net) {
        if (firstPlace_ == nullptr) {
          if (rank == 1) firstPlace_ = &runner;
        } else if (secondPlace_ == nullptr) {
          // Places follow list order, not rank, so two runners tied at rank 1 fill first and
          // second place.
          secondPlace_ = &runner;
        } else if (thirdPlace_ == nullptr) {
          thirdPlace_ = &runner;
        }
      }
    } else if (runner.RankingPlaceFlag()) {
      rank = -2;  // over the class's time limit
    } else {
      rank = runner.DisqualifyFlag() ? -2 : (runner.NotCompeteFlag() ? -1 : -2);
    }
    switch (ranking) {
      case Ranking::Class:
        if (net) {
          runner.setRank(rank);
          runner.setPositionInResultList(position);
        } else {
          runner.setRankInGross(rank);
        }
        break;
      case Ranking::Course:
        net ? runner.setRankInCourse(rank) : runner.setRankInCourseGross(rank);
        break;
      case Ranking::Category:
        net ? runner.setRankInCategory(entry.CategoryIndex, rank)
            : runner.setRankInCategoryGross(entry.CategoryIndex, rank);
        break;
    }
  }
}

}  // namespace OrvikClient2
