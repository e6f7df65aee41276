// The relay team's status check: its values from the runners of its legs,
// then its moves in the lists of its relay class.

#include "client/entities/RelayDataLink.h"
#include "client/entities/RelayTimes.h"
#include "client/entities/basRunnerStatus.h"
#include "client/entities/clsInterPointData.h"
#include "client/entities/clsRelayClassData.h"
#include "client/entities/clsRelayTeamData.h"
#include "client/entities/clsRunnerData.h"
#include "common/CbasGeneralTime.h"
#include "common/TimeLimit.h"

namespace OrvikClient2 {
namespace {

using RunnerStatus = OrvikRunnerStatus;
using TeamStatus = OrvikTeamStatus;

QString ResultTime(double time) {
  return Common::CbasGeneral::FormatTimeOverDay(time, clsRelayTeamData::kTimePattern);
}

// The runner's running time at the class's point at a position; -1.0 without one.
double PointTime(const clsRelayClassData& relayClass, const clsRunnerData& runner, int position) {
  const clsInterPointData* point = relayClass.IntermediatePointData(position);
  return point ? runner.IntermediateRecordTime(point->PointIndex()) : kNoRecordTime;
}

// The walk stops at a leg whose runner gives the team no further time.
void StopDisqualified(RelayTeamValues& values) {
  values.DisqualifyFlag = true;
  values.IndefiniteResultFlag = false;
  values.BasicResult = QStringLiteral("DISQ");
}

void StopWithoutTime(RelayTeamValues& values) {
  values.RecordMilliSec = 0;
  values.RankingPlaceFlag = false;
  values.RecordTime = kNoRecordTime;
  values.LatestIntermediatePointCount = 0;
}

}  // namespace

RelayTeamValues clsRelayTeamData::ComputeValues(const clsRelayClassData& relayClass) const {
  RelayTeamValues values;
  const size_t legSlots = static_cast<size_t>(memberCount_) + 1;
  values.ElapseFinishTimes.assign(legSlots, 0.0);
  values.ElapseInterTimes.assign(legSlots, std::vector<double>(pointCount_ + 1, 0.0));

  // A class always has a leg; one without would leave no first runner to ask.
  bool everyLegHasRunner = memberCount_ >= 1;
  for (int leg = 1; leg <= memberCount_; ++leg)
    if (!Member(leg)) everyLegHasRunner = false;
  if (!everyLegHasRunner || Member(1)->Status() == RunnerStatus::orsNotStart) {
    values.Status = TeamStatus::otsNotStart;
    values.BasicResult = QStringLiteral("DNS");
  } else {
    values.Status = TeamStatus::otsStart;
    values.RecordTime = 0.0;
    for (int leg = 1; leg <= memberCount_; ++leg) {
      const clsRunnerData& runner = *Member(leg);
      const double total = values.RecordTime;
      std::vector<double>& interTimes = values.ElapseInterTimes[leg];
      if (runner.Status() == RunnerStatus::orsFinish) {
        for (int p = 1; p <= pointCount_; ++p) {
          const double time = PointTime(relayClass, runner, p);
          interTimes[p] = time == kNoRecordTime ? 0.0 : total + time;
        }
        if (runner.DisqualifyFlag() || runner.TimeOverFlag() || runner.IndefiniteResultFlag()) {
          if (runner.DisqualifyFlag() || runner.TimeOverFlag()) {
            StopDisqualified(values);
          } else {
            values.DisqualifyFlag = false;
            values.IndefiniteResultFlag = true;
            values.BasicResult = QStringLiteral("?");
          }
          StopWithoutTime(values);
          break;
        }
        values.RecordTime += runner.RecordTime();
        values.RecordMilliSec += runner.RecordMilliSec();
        basRunnerStatus::NormaliseMilliSec(values.RecordTime, values.RecordMilliSec);
        values.ElapseFinishTimes[leg] = values.QualifiedTime = values.RecordTime;
        ++values.FinishedMemberCount;
        if (leg == memberCount_) {
          values.DisqualifyFlag = values.IndefiniteResultFlag = false;
          values.BasicResult = ResultTime(values.RecordTime);
          // Milliseconds over a limit cost the time-over mark, not the place.
          const double limit = relayClass.LimitTime();
          values.RankingPlaceFlag =
              !NotCompeteFlag() && !(limit != kNoTime && Common::TimeLimit::IsPast(limit, values.RecordTime));
        }
        values.LatestIntermediatePointCount = 0;
        continue;
      }
      if (runner.Status() == RunnerStatus::orsNotFinish) {
        // The latest point is the last one in the class's order that has a time.
        double lastTime = total;
        for (int p = 1; p <= pointCount_; ++p) {
          const double time = PointTime(relayClass, runner, p);
          if (time == kNoRecordTime) continue;
          lastTime = total + time;
          values.LatestIntermediatePointCount = p;
          interTimes[p] = lastTime;
        }
        values.DisqualifyFlag = values.IndefiniteResultFlag = false;
        values.RecordMilliSec = 0;
        if (values.FinishedMemberCount == 0 && values.LatestIntermediatePointCount == 0) {
          values.RecordTime = kNoRecordTime;
          values.RankingPlaceFlag = false;
        } else {
          values.RecordTime = lastTime;
          values.BasicResult = ResultTime(lastTime);
          values.RankingPlaceFlag = !NotCompeteFlag();
        }
        break;
      }
      // No status yet, or not started on a later leg.
      StopDisqualified(values);
      StopWithoutTime(values);
      break;
    }
    // Sums of day fractions drift off the second; a total below one day is
    // taken back to it.
    if (values.RecordTime > 0.0 && values.RecordTime < 1.0)
      values.RecordTime = RelayTimes::ToWholeSecond(values.RecordTime);
  }
  for (int leg = 2; leg <= memberCount_; ++leg) {
    const clsRunnerData* runner = Member(leg);
    if (runner && runner->StartListStartTime() != kNoTime) values.RestartFlag = true;
  }
  return values;
}

void clsRelayTeamData::MoveInResultLists(clsRelayClassData& relayClass,
                                         const RelayTeamValues& before) {
  const RelayTeamValues& after = values_;
  if (after.Status != before.Status) {
    rank_ = 0;
    if (before.Status == TeamStatus::otsNone) {
      relayClass.RelayEntryList().AddRelayTeam(*this);
      relayClass.setRelayEntryListRefreshedFlag(true);
    } else if (before.Status == TeamStatus::otsStart) {
      relayClass.RelayResultList().RemoveRelayTeam(*this);
      relayClass.setRelayResultListRefreshedFlag(true);
    }
    if (after.Status == TeamStatus::otsStart) {
      relayClass.RelayResultList().AddRelayTeam(*this);
      relayClass.setRelayResultListRefreshedFlag(true);
    }
    return;
  }
  if (after.Status != TeamStatus::otsStart) return;
  const bool placeChanged =
      after.FinishedMemberCount != before.FinishedMemberCount ||
      after.LatestIntermediatePointCount != before.LatestIntermediatePointCount ||
      after.RecordMilliSec != before.RecordMilliSec || after.BasicResult != before.BasicResult ||
      after.QualifiedTime != before.QualifiedTime || after.RestartFlag != before.RestartFlag;
  if (placeChanged) {
    rank_ = 0;
    relayClass.RelayResultList().UpdateRelayTeam(*this);
    relayClass.setRelayResultListRefreshedFlag(true);
  } else if (after.RankingPlaceFlag != before.RankingPlaceFlag) {
    rank_ = 0;
    relayClass.setRelayResultListRefreshedFlag(true);
  }
}

void clsRelayTeamData::MoveInElapseLists(clsRelayClassData& relayClass,
                                         const RelayTeamValues& before) {
  // A team stands in an elapsed-time list exactly while its time there is not
  // 0, and every list it stands in ranks it by its place as it stands: when
  // that place comes or goes, those lists are ranked again.
  const bool placeChanged = values_.RankingPlaceFlag != before.RankingPlaceFlag;
  // True when the list needs new ranks.
  auto move = [this, placeChanged](clsElapseTimeList& list, double oldTime, double newTime) {
    if (newTime == oldTime) return placeChanged && newTime != 0.0;
    if (oldTime != 0.0) list.RemoveRelayTeam(*this);
    if (newTime != 0.0) list.AddRelayTeam(*this);
    return true;
  };
  for (int leg = 1; leg <= memberCount_; ++leg) {
    if (move(relayClass.ElapseResultList(leg), before.ElapseFinishTimes[leg],
             values_.ElapseFinishTimes[leg]))
      relayClass.setElapseResultListRefreshedFlag(leg, true);
    for (int p = 1; p <= pointCount_; ++p) {
      clsElapseTimeList* list = relayClass.ElapseInterList(leg, p);
      if (!list || !move(*list, before.ElapseInterTimes[leg][p], values_.ElapseInterTimes[leg][p]))
        continue;
      list->setNeedRefreshRankFlag(true);
      relayClass.setElapseInterListRefreshedFlag(leg, true);
    }
  }
}

void clsRelayTeamData::CheckStatus() {
  if (relayData_) relayData_->AddRelayTeamToCheckTable(*this);
  const std::shared_ptr<clsRelayClassData> relayClass = relayClass_.lock();
  if (!relayClass) return;
  const RelayTeamValues before = values_;
  values_ = ComputeValues(*relayClass);
  MoveInResultLists(*relayClass, before);
  MoveInElapseLists(*relayClass, before);
  if (relayData_) relayData_->SetRefreshFlag(true);
}

}  // namespace OrvikClient2
