#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

#include "client/score/OrvikTeamTypes.h"

namespace OrvikClient2 {

class clsTeamData;
class clsTeamRestriction;
class clsTeamSystem;

// How one team class turns its teams' members into team results: the
// ranking type combines the members' times, then come the team's time given
// by hand and its offset, the class's restrictions and its result given by
// hand; the outcome is the team's status, time, result text, notes, flags
// and sort keys. Keeps nothing between teams.
class clsTeamResultCalc {
 public:
  // "Last Finish Time", "Total Time", "Fastest Time" or "Slowest Time".
  QString RankingTypeToString() const;
  OrvikTeamRankingType RankingType() const { return rankingType_; }
  const QList<std::shared_ptr<clsTeamRestriction>>& RestrictionList() const {
    return restrictions_;
  }
  // The first shared-control restriction; nullptr when there is none.
  const clsTeamRestriction* ShareControlRestriction() const;

  // The ranking type from its name (an unknown name gives total time); no
  // ranking type takes a parameter.
  void Init(const clsTeamSystem* teamSystem, const QString& rankingType,
            const QString& rankingParam, QList<std::shared_ptr<clsTeamRestriction>> restrictions);
  void CalculateTeam(clsTeamData& team) const;

 private:
  struct TeamTimeSummary {
    double RecordTime = -1.0;
    int32_t RecordMilliSec = 0;
    bool MemberErrorFlag = false;
    bool RankingPlaceFlag = true;
  };
  TeamTimeSummary Summary(const clsTeamData& team) const;
  TeamSortKeys SortKeys(const clsTeamData& team, double time, int32_t milliSec) const;

  const clsTeamSystem* teamSystem_ = nullptr;
  OrvikTeamRankingType rankingType_ = otrntTotalTime;
  QList<std::shared_ptr<clsTeamRestriction>> restrictions_;
};

}  // namespace OrvikClient2
