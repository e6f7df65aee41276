/*
 * Computes a team's result from its members and moves the team within its class's lists. Run saves
 * the old status and keys, takes the members out of the stage lists, orders them, decides the
 * state, derives the sort keys and then changes the lists by comparing old with new. Status 0 is a
 * team not computed yet, 1 a started one, disqualified included, and 2 one not started. Withdraw
 * instead takes a team out of the result and stage lists and leaves it as not started. Both only
 * flag lists for ranking and assign no places themselves.
 */
#include "forkrelay/data/clsForkRelayTeamResult.h"

#include <algorithm>
#include <vector>

#include "client/base/OrvikEntityTypes.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "common/CclsSort.h"
#include "common/IdentityOrder.h"
#include "forkrelay/data/clsForkRelayClassData.h"
#include "forkrelay/data/clsForkRelayData.h"
#include "forkrelay/data/clsForkRelayElapseList.h"
#include "forkrelay/data/clsForkRelayEntryList.h"
#include "forkrelay/data/clsForkRelayMemberElps.h"
#include "forkrelay/data/clsForkRelayResultList.h"
#include "forkrelay/data/clsForkRelayTeamData.h"

namespace OrvikForkRelay2 {

namespace {

using OrvikClient2::clsRunnerData;
using OrvikClient2::OrvikRunnerStatus;
using Team = clsForkRelayTeamData;

constexpr double kNoTime = Team::kNoTime;
constexpr double kNoRecord = Team::kNoRecordTime;

bool IsFinished(const clsRunnerData* runner) {
  return runner != nullptr && runner->Status() == OrvikRunnerStatus::orsFinish;
}

}  // namespace

// Lives for one computation. The constructor dereferences the team's class and later steps its
// event data, so Compute checks both before creating one.
class ForkRelayTeamComputation {
 public:
  explicit ForkRelayTeamComputation(Team& team) : t_(team), classData_(*team.class_) {}
  void Run();

 private:
  // The team's members, read once for the whole computation.
  struct Members {
    // Rows are 0-based, and ids and runners run in parallel; ApplyOrder moves both together and
    // writes the ids back to the team, so all three agree.
    std::vector<std::vector<QString>> ids;
    std::vector<std::vector<clsRunnerData*>> runners;
    clsRunnerData* At(int stage, int position) const {
      return runners[static_cast<size_t>(stage - 1)][static_cast<size_t>(position - 1)];
    }
  };

  void ReadMembers();
  void RemoveFromMemberLists();
  void AddToMemberLists();
  bool HasEmptyPosition() const;
  void SetNotStarted();
  void SetDisqualified(bool resetCounts);
  bool CheckFirstStage();
  void OrderMembers();
  double FirstLegRatio() const;
  int OrderByFinishTime(int stage);
  int PairStage(int stage, int ordered, double ratio);
  double EstimatedStart(const clsRunnerData* runner, const QString& id, double ratio) const;
  void ApplyOrder(int stage, const std::vector<int>& order);
  void WalkStages();
  void SetKeys();
  // The milliseconds of the record time that the ranking counts.
  int RankedMilliSec() const;
  void MoveInLists(int oldStatus, bool oldRanking, double oldKey,
                   const std::vector<double>& oldElapseKeys);

  Team& t_;
  clsForkRelayClassData& classData_;
  Members m_;
};


// Each stage's members in identity order (an empty position last), written
// back to the team: the order the members were stored in, which the last
// computation left, never reaches the result.
void ForkRelayTeamComputation::ReadMembers() {
  const int stages = t_.StageCount();
  m_.ids.assign(static_cast<size_t>(stages), {});
  m_.runners.assign(static_cast<size_t>(stages), {});
  for (int s = 1; s <= stages; ++s) {
    auto& ids = m_.ids[static_cast<size_t>(s - 1)];
    for (int e = 1; e <= t_.StageMemberCount(s); ++e) ids.push_back(t_.MemberId(s, e));
    std::stable_sort(ids.begin(), ids.end(), [](const QString& a, const QString& b) {
      if (a.isEmpty() || b.isEmpty()) return b.isEmpty() && !a.isEmpty();
      return Common::IdentityBelow(a, b);
    });
    for (int e = 1; e <= static_cast<int>(ids.size()); ++e) {
      // The id goes to the team first, because Member reads it back from there to find the runner.
      t_.setMemberId(s, e, ids[static_cast<size_t>(e - 1)]);
      m_.runners[static_cast<size_t>(s - 1)].push_back(t_.Member(s, e));
    }
  }
}

// Uses the ids at the positions the team holds them in, so it has to run before ReadMembers
// changes those positions.
void ForkRelayTeamComputation::RemoveFromMemberLists() {
  for (int s = 1; s <= t_.StageCount(); ++s) {
    clsForkRelayMemberElps& list = classData_.MemberFinishList(s);
    for (int e = 1; e <= t_.StageMemberCount(s); ++e)
      if (list.Contains(t_.MemberId(s, e))) list.Remove(&t_, e);
  }
}

void ForkRelayTeamComputation::AddToMemberLists() {
  for (int s = 1; s <= t_.StageCount(); ++s)
    for (int e = 1; e <= t_.StageMemberCount(s); ++e) classData_.MemberFinishList(s).Add(&t_, e);
}

// Also true for an id whose competitor the event no longer has. CheckFirstStage and WalkStages use
// the runners without a null check and rely on this test.
bool ForkRelayTeamComputation::HasEmptyPosition() const {
  for (const auto& stage : m_.runners)
    for (const clsRunnerData* runner : stage)
      if (runner == nullptr) return true;
  return false;
}

void ForkRelayTeamComputation::SetNotStarted() {
  t_.status_ = 2;
  t_.basicResult_ = QStringLiteral("DNS");
  t_.completeStageCount_ = t_.currentStageFinished_ = t_.finishedMemberCount_ = 0;
  t_.currentStageStartTime_ = kNoTime;
  t_.currentStageLatestFinish_ = kNoRecord;
  t_.recordTime_ = kNoRecord;
  t_.recordMilliSec_ = 0;
  t_.disqualify_ = t_.indefinite_ = t_.rankingPlace_ = false;
}

// Without the reset, stages completed before the disqualification stay counted, so they keep their
// elapsed time and their entry in the stage lists. Status 1 keeps the team in the result list,
// though without a ranking place.
void ForkRelayTeamComputation::SetDisqualified(bool resetCounts) {
  t_.status_ = 1;
  t_.basicResult_ = QStringLiteral("DISQ");
  if (resetCounts) t_.completeStageCount_ = t_.currentStageFinished_ = t_.finishedMemberCount_ = 0;
  t_.currentStageStartTime_ = kNoTime;
  t_.currentStageLatestFinish_ = kNoRecord;
  t_.recordTime_ = kNoRecord;
  t_.recordMilliSec_ = 0;
  t_.disqualify_ = true;
  t_.indefinite_ = t_.rankingPlace_ = false;
}

// False when the first stage decided the state already: a member of it who
// did not start makes the team disqualified when another member of the
// stage finished, not started otherwise.
bool ForkRelayTeamComputation::CheckFirstStage() {
  const auto& first = m_.runners.front();
  const bool notStarted = std::any_of(first.begin(), first.end(), [](const clsRunnerData* runner) {
    return runner->Status() == OrvikRunnerStatus::orsNotStart;
  });
  if (!notStarted) return true;
  if (std::any_of(first.begin(), first.end(), IsFinished))
    SetDisqualified(true);
  else
    SetNotStarted();
  return false;
}

// Averages the share of the first lap in the whole run over the first stage's finishers: a first
// lap of 12 minutes in a run of 60 gives 0.2. Runs without usable times are left out, and 0 comes
// back when none remain.
double ForkRelayTeamComputation::FirstLegRatio() const {
  double sum = 0.0;
  int counted = 0;
  const auto& ids = m_.ids.front();
  for (size_t e = 0; e < ids.size(); ++e) {
    const clsRunnerData* runner = m_.runners.front()[e];
    if (!IsFinished(runner)) continue;
    const ForkRelayFirstLaps laps = t_.dataSet_->LapData(ids[e], false);
    if (laps.LapCount < 1 || laps.LapTime1 <= 0 || runner->RecordTime() <= 0) continue;
    sum += laps.LapTime1 / runner->RecordTime();
    ++counted;
  }
  return counted > 0 ? sum / counted : 0.0;
}

// The order lists old positions from 1: {3, 1, 2} puts the third member first. The copies are
// needed because the rows are overwritten while they are read.
void ForkRelayTeamComputation::ApplyOrder(int stage, const std::vector<int>& order) {
  auto& ids = m_.ids[static_cast<size_t>(stage - 1)];
  auto& runners = m_.runners[static_cast<size_t>(stage - 1)];
  const auto oldIds = ids;
  const auto oldRunners = runners;
  for (size_t i = 0; i < order.size(); ++i) {
    ids[i] = oldIds[static_cast<size_t>(order[i] - 1)];
    runners[i] = oldRunners[static_cast<size_t>(order[i] - 1)];
    t_.setMemberId(stage, static_cast<int>(i) + 1, ids[i]);
  }
}

// Finishers by finish time (at equal times the later position first), then
// the others in their order; the number of finishers sorted.
int ForkRelayTeamComputation::OrderByFinishTime(int stage) {
  const auto& runners = m_.runners[static_cast<size_t>(stage - 1)];
  Common::CclsSort sorted;
  std::vector<int> rest;
  for (size_t e = 0; e < runners.size(); ++e) {
    if (IsFinished(runners[e]) && runners[e]->FinishTime() > 0)
      sorted.AddLong(runners[e]->FinishTime(), static_cast<int>(e) + 1);
    else
      rest.push_back(static_cast<int>(e) + 1);
  }
  // With no finisher the stage keeps its order, and 0 makes OrderMembers begin afresh with finish
  // times at the stage before.
  if (sorted.Count() == 0) return 0;
  std::vector<int> order;
  for (int i = 1; i <= sorted.Count(); ++i) order.push_back(sorted.LongItem(i));
  order.insert(order.end(), rest.begin(), rest.end());
  ApplyOrder(stage, order);
  return sorted.Count();
}

// Estimates when a runner took over. A start time that differs from the team's is used directly;
// otherwise the start is worked back from the finish and a lap, using the first stage's ratio. A
// single kNoTime among the estimates makes PairStage drop its patterns and fall back to finish
// times.
double ForkRelayTeamComputation::EstimatedStart(const clsRunnerData* runner, const QString& id,
                                   double ratio) const {
  if (!IsFinished(runner)) return kNoTime;
  const double t0 = t_.startTime_;
  if (runner->StartTime() != kNoTime && runner->StartTime() != t0) return runner->StartTime();
  const ForkRelayFirstLaps laps = t_.dataSet_->LapData(id, true);
  if (laps.LapCount < 1) return kNoTime;
  const double finish = runner->FinishTime();
  // The stretch after the first lap is taken as 1 - ratio of the run: lap end 10:12, finish 11:00
  // and ratio 0.2 give 48 / 0.8 = 60 minutes, so a start at 10:00. A ratio of 1 or more would make
  // the divisor zero or negative.
  if (laps.LapTime1 > 0) {
    if (1 - ratio <= 0) return kNoTime;
    return finish - (finish - (t0 + laps.LapTime1)) / (1 - ratio);
  }
  // Without a first lap time the second is used, with two laps counted as twice the ratio: lap end
  // 10:24 leaves 36 minutes, and 36 / 0.6 is again 60.
  if (laps.LapTime2 > 0 && 1 - 2 * ratio > 0)
    return finish - (finish - (t0 + laps.LapTime2)) / (1 - 2 * ratio);
  return kNoTime;
}

// Pairs the first `ordered` members of stage + 1 with members of the stage;
// the new number of ordered members of the stage.
int ForkRelayTeamComputation::PairStage(int stage, int ordered, double ratio) {
  const int count = t_.StageMemberCount(stage);
  // More ordered members after the stage than places in it: no pairing fits.
  if (ordered > count) return OrderByFinishTime(stage);
  std::vector<double> estimates;
  // Row `stage` of the 0-based ids belongs to stage + 1.
  for (int j = 1; j <= ordered; ++j)
    estimates.push_back(EstimatedStart(m_.At(stage + 1, j),
                                       m_.ids[static_cast<size_t>(stage)][static_cast<size_t>(j - 1)],
                                       ratio));
  Common::CclsSort scored;
  // The digit at place i names the member of this stage who precedes ordered member i of the next.
  // For more than 9 members the list is empty and the finish order applies.
  const QStringList patterns = Team::SortPatternList(count, ordered);
  for (const QString& pattern : patterns) {
    double score = 0.0;
    bool kept = true;
    for (int i = 1; i <= ordered && kept; ++i) {
      const clsRunnerData* prev = m_.At(stage, pattern.at(i - 1).unicode() - u'0');
      const double estimate = estimates[static_cast<size_t>(i - 1)];
      if (!IsFinished(prev) || prev->FinishTime() == kNoRecord || estimate == kNoTime) {
        kept = false;
        break;
      }
      double gap = estimate - prev->FinishTime();
      // A start before the predecessor's finish is doubled before squaring: a wait of 2 minutes
      // scores 4, an overlap of 2 minutes 16. Squaring also favours several small gaps over one
      // large one.
      if (gap < 0) gap = -2 * gap;
      score += gap * gap;
    }
    if (kept) scored.AddString(score, pattern);
  }
  if (scored.Count() == 0) return OrderByFinishTime(stage);
  const QString best = scored.StringItem(1);
  std::vector<int> order(static_cast<size_t>(ordered), 0);
  Common::CclsSort finishers;
  std::vector<int> plain;
  for (int k = 1; k <= count; ++k) {
    // Best pattern 31 in a stage of four puts member 3 first and member 1 second; 2 and 4 follow,
    // finishers by time before the rest. Counts above 9 don't get here, so one digit is one
    // member.
    const qsizetype at = best.indexOf(QString::number(k));
    const clsRunnerData* runner = m_.At(stage, k);
    if (at >= 0)
      order[static_cast<size_t>(at)] = k;
    else if (IsFinished(runner) && runner->FinishTime() > 0)
      finishers.AddLong(runner->FinishTime(), k);
    else
      plain.push_back(k);
  }
  for (int i = 1; i <= finishers.Count(); ++i) order.push_back(finishers.LongItem(i));
  order.insert(order.end(), plain.begin(), plain.end());
  ApplyOrder(stage, order);
  // Unpaired finishers count as ordered too, so the stage before is paired with them as well.
  return ordered + finishers.Count();
}

// Works backwards, since a stage can be paired only with one already ordered. With four stages,
// stage 3 goes by finish time and, if it has finishers, 2 is paired with 3 and then 1 with 2; the
// last stage keeps its identity order.
void ForkRelayTeamComputation::OrderMembers() {
  const double ratio = FirstLegRatio();
  int ordered = 0;
  for (int s = t_.StageCount() - 1; s >= 1; --s)
    ordered = ordered == 0 ? OrderByFinishTime(s) : PairStage(s, ordered, ratio);
}

// A stage ends with its latest finisher, and the walk stops at the first stage that is
// disqualified or incomplete.
void ForkRelayTeamComputation::WalkStages() {
  const int n = t_.StageCount();
  t_.completeStageCount_ = 0;
  t_.finishedMemberCount_ = 0;
  t_.status_ = 1;
  for (int s = 1; s <= n; ++s) {
    t_.currentStageFinished_ = 0;
    double latest = 0.0;
    int latestMs = 0;
    bool unfinished = false;
    bool disqualified = false;
    for (const clsRunnerData* runner : m_.runners[static_cast<size_t>(s - 1)]) {
      switch (runner->Status()) {
        case OrvikRunnerStatus::orsFinish:
          if (runner->DisqualifyFlag() || runner->IndefiniteResultFlag()) {
            disqualified = true;
            break;
          }
          ++t_.currentStageFinished_;
          ++t_.finishedMemberCount_;
          // Milliseconds decide only between equal finish times; a later time brings its own.
          if (runner->FinishTime() > latest) {
            latest = runner->FinishTime();
            latestMs = runner->FinishMilliSec();
          } else if (runner->FinishTime() == latest && runner->FinishMilliSec() > latestMs) {
            latestMs = runner->FinishMilliSec();
          }
          break;
        case OrvikRunnerStatus::orsNotFinish:
          unfinished = true;
          break;
        case OrvikRunnerStatus::orsNotStart:
          disqualified = true;
          break;
        case OrvikRunnerStatus::orsNone:
          break;
      }
    }
    // Tested before the unfinished case, so one disqualified member outweighs others without a
    // finish.
    if (disqualified) {
      SetDisqualified(false);
      return;
    }
    // A stage nobody finished is not complete, even when nobody runs in it.
    if (unfinished || t_.currentStageFinished_ == 0) {
      if (s == 1) {
        t_.basicResult_.clear();
        t_.recordTime_ = kNoRecord;
        t_.recordMilliSec_ = 0;
        t_.currentStageStartTime_ = t_.startTime_;
        if (t_.currentStageFinished_ > 0) {
          t_.currentStageLatestFinish_ = latest;
          t_.rankingPlace_ = !t_.notCompete_;
        } else {
          t_.currentStageLatestFinish_ = kNoRecord;
          t_.rankingPlace_ = false;
        }
      } else {
        // The record time and basic result still hold the stage before, completed earlier in this
        // walk: with a 9:00 start and stage 1 closed at 10:00, the team shows 1:00:00 while stage
        // 2 is open.
        t_.rankingPlace_ = !t_.notCompete_;
        const auto& before = m_.runners[static_cast<size_t>(s - 2)];
        t_.currentStageStartTime_ = before.back()->FinishTime();
        t_.currentStageLatestFinish_ = latest;
      }
      t_.disqualify_ = t_.indefinite_ = false;
      return;
    }
    t_.completeStageCount_ = s;
    const double elapsed = latest - t_.startTime_;
    t_.stages_[static_cast<size_t>(s - 1)].elapseTime = elapsed;
    t_.recordTime_ = elapsed;
    t_.recordMilliSec_ = latestMs;
    t_.basicResult_ = Common::CbasGeneral::FormatTimeOverDay(elapsed, QStringLiteral("h\\:nn\\:ss"));
    if (s == n) {
      t_.currentStageStartTime_ = kNoTime;
      t_.currentStageLatestFinish_ = kNoRecord;
      t_.currentStageFinished_ = 0;
      t_.disqualify_ = t_.indefinite_ = false;
      t_.rankingPlace_ = !t_.notCompete_;
    }
  }
}

// Ranking in tenths cuts 470 ms to 400; otherwise the milliseconds don't count and teams with
// equal whole seconds tie.
int ForkRelayTeamComputation::RankedMilliSec() const {
  return t_.dataSet_->RanksInTenths() ? t_.recordMilliSec_ / 100 * 100 : 0;
}

void ForkRelayTeamComputation::SetKeys() {
  const int n = t_.StageCount();
  for (int s = 1; s <= n; ++s) {
    auto& stage = t_.stages_[static_cast<size_t>(s - 1)];
    // Clears times an earlier computation left for stages no longer complete.
    if (s > t_.completeStageCount_) stage.elapseTime = 0.0;
    stage.elapseKey = stage.elapseTime != 0.0 ? stage.elapseTime : kNoTime;
  }
  // A completed stage is worth one more than the largest member count, so finishers inside a stage
  // can't outweigh it. With at most 3 members and 3 stages the band is 4: all done in 0.125 day
  // gives 14 - 0.125 = 13.875; two stages done and one finisher at 0.5 gives 10 - 0.5 = 9.5. Times
  // below one day keep these steps apart.
  const double band = classData_.StageMemberMaxCount() + 1;
  double value;
  if (t_.disqualify_)
    value = -2.0;
  else if (t_.indefinite_)
    value = -1.0;
  else if (t_.completeStageCount_ == n)
    value = (band * n + 2) - t_.recordTime_ - RankedMilliSec() / 86400000.0;
  else if (t_.completeStageCount_ >= 1 && t_.currentStageFinished_ == 0)
    value = (band * t_.completeStageCount_ + 1) - t_.currentStageStartTime_;
  else if (t_.currentStageFinished_ > 0)
    value = (band * t_.completeStageCount_ + 1 + t_.currentStageFinished_) -
            t_.currentStageLatestFinish_;
  else
    value = 1 - t_.teamNumber_ / 1000000.0;
  // Negated so that the best team has the smallest key; with nobody finished the team number
  // decides, 12 before 13.
  t_.resultKey_ = -value;
}

// A list is changed only where the status or its key changed, and the rank then stays 0 until the
// list is ranked again.
void ForkRelayTeamComputation::MoveInLists(int oldStatus, bool oldRanking, double oldKey,
                              const std::vector<double>& oldElapseKeys) {
  if (t_.status_ != oldStatus) {
    t_.rank_ = 0;
    if (oldStatus == 0) {
      classData_.ForkRelayEntryList().Add(&t_);
      classData_.setForkRelayEntryListRefreshedFlag(true);
    }
    if (oldStatus == 1) {
      classData_.ForkRelayResultList().Remove(&t_);
      classData_.setForkRelayResultListRefreshedFlag(true);
    }
    if (t_.status_ == 1) {
      classData_.ForkRelayResultList().Add(&t_);
      classData_.setForkRelayResultListRefreshedFlag(true);
    }
  } else if (t_.status_ == 1) {
    // A new key moves the team in the list; a changed ranking place leaves its position and needs
    // only new ranks.
    if (t_.resultKey_ != oldKey) {
      t_.rank_ = 0;
      classData_.ForkRelayResultList().Update(&t_);
      classData_.setForkRelayResultListRefreshedFlag(true);
    } else if (t_.rankingPlace_ != oldRanking) {
      t_.rank_ = 0;
      classData_.setForkRelayResultListRefreshedFlag(true);
    }
  }
  // The stage lists rank a team by its place as it stands: when the place
  // comes or goes, every stage list the team stands in is ranked again.
  const bool placeChanged = t_.rankingPlace_ != oldRanking;
  for (int s = 1; s <= t_.StageCount(); ++s) {
    auto& stage = t_.stages_[static_cast<size_t>(s - 1)];
    const double oldElapse = oldElapseKeys[static_cast<size_t>(s - 1)];
    if (stage.elapseKey == oldElapse) {
      if (placeChanged && stage.elapseKey != kNoTime) classData_.setElapseResultListRefreshedFlag(s, true);
      continue;
    }
    stage.elapseRank = 0;
    clsForkRelayElapseList& list = classData_.ElapseResultList(s);
    if (oldElapse != kNoTime) list.Remove(&t_);
    if (stage.elapseKey != kNoTime) list.Add(&t_);
    classData_.setElapseResultListRefreshedFlag(s, true);
  }
}

void ForkRelayTeamComputation::Run() {
  const int oldStatus = t_.status_;
  const bool oldRanking = t_.rankingPlace_;
  const double oldKey = t_.resultKey_;
  std::vector<double> oldElapseKeys;
  // Taken before SetKeys overwrites them, because MoveInLists tells from the old keys which stage
  // lists hold the team.
  for (int s = 1; s <= t_.StageCount(); ++s) oldElapseKeys.push_back(t_.ElapseListSortKey(s));
  if (oldStatus != 0) RemoveFromMemberLists();

  ReadMembers();
  if (t_.StageCount() < 1 || HasEmptyPosition()) {
    SetNotStarted();
  } else if (CheckFirstStage()) {
    OrderMembers();
    WalkStages();
  }
  SetKeys();
  MoveInLists(oldStatus, oldRanking, oldKey, oldElapseKeys);
  if (t_.status_ != 0) AddToMemberLists();
  classData_.setMemberFinishListRefreshedFlag(true);
}


// Leaves the basic result empty, where a computed team that did not start has DNS. Status 2 and
// the cleared stage keys tell a later Compute that the team stands in no result or stage list.
void clsForkRelayTeamResult::Withdraw(clsForkRelayTeamData& team) {
  clsForkRelayClassData* classData = team.class_;
  if (classData == nullptr) return;
  // Compute enters a team here only from status 0, and status 2 is set below, so a team not
  // computed yet has to be entered now.
  if (!classData->ForkRelayEntryList().Contains(&team)) {
    classData->ForkRelayEntryList().Add(&team);
    classData->setForkRelayEntryListRefreshedFlag(true);
  }
  if (classData->ForkRelayResultList().Contains(&team)) classData->ForkRelayResultList().Remove(&team);
  classData->setForkRelayResultListRefreshedFlag(true);
  for (int s = 1; s <= team.StageCount(); ++s) {
    clsForkRelayElapseList& stageList = classData->ElapseResultList(s);
    if (stageList.Contains(&team)) stageList.Remove(&team);
    classData->setElapseResultListRefreshedFlag(s, true);
    clsForkRelayMemberElps& members = classData->MemberFinishList(s);
    for (int e = 1; e <= team.StageMemberCount(s); ++e) {
      const QString id = team.MemberId(s, e);
      // The Contains test comes first because LineOf throws for an unlisted id; the owner test
      // leaves a line that another team holds.
      if (members.Contains(id) && members.LineOf(id).Item == &team) members.Remove(&team, e);
    }
    auto& stage = team.stages_[static_cast<size_t>(s - 1)];
    stage.elapseKey = kNoTime;
    stage.elapseTime = 0.0;
    stage.elapseRank = 0;
  }
  classData->setMemberFinishListRefreshedFlag(true);
  team.status_ = 2;
  team.basicResult_.clear();
  team.recordTime_ = kNoRecord;
  team.recordMilliSec_ = 0;
  team.completeStageCount_ = team.currentStageFinished_ = team.finishedMemberCount_ = 0;
  team.disqualify_ = team.indefinite_ = team.rankingPlace_ = false;
  team.rank_ = 0;
}

// Without a class or event data the team's values stay as they are.
void clsForkRelayTeamResult::Compute(clsForkRelayTeamData& team) {
  if (team.class_ == nullptr || team.dataSet_ == nullptr) return;
  ForkRelayTeamComputation(team).Run();
}

}  // namespace OrvikForkRelay2
