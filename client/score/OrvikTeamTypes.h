#pragma once

#include <QString>
#include <cstdint>
#include <utility>

namespace OrvikClient2 {

// How a team class combines its members' results into the team's.
enum OrvikTeamRankingType : int32_t {
  otrntLastFinishTime = 0,
  otrntTotalTime = 1,
  otrntFastestTime = 2,
  otrntSlowestTime = 3,
};

// The kinds of rule a team class can put on its teams.
enum OrvikTeamRestrictionType : int32_t {
  otrstNone = 0,
  otrstMaximumTime = 1,
  otrstShareControl = 2,
  otrstRankedWhenAllFinished = 3,
};

// One control of a shared-control rule. ControlType: 0 at least one member
// punches it, 1 exactly one, -2 every member with a read card, -1 none.
struct TeamShareControlInfo {
  int32_t ControlCode = 0;
  int32_t ControlType = 0;
};

// What one restriction says about one team.
struct TeamRestrictionCheckResult {
  bool SetDisqualifyFlag = false;
  bool SetTimeOverFlag = false;
  bool UnsetRankingPlaceFlag = false;
  QString CheckInfo;
};

// The four numbers that order a team result list, compared in turn.
struct TeamSortKeys {
  double SortKey1 = 0.0;
  double SortKey2 = 0.0;
  double SortKey3 = 0.0;
  double SortKey4 = 0.0;

  // 1 when these sort after the others, -1 before, 0 equal.
  int Compare(const TeamSortKeys& other) const {
    for (auto [mine, theirs] : {std::pair{SortKey1, other.SortKey1}, {SortKey2, other.SortKey2},
                                {SortKey3, other.SortKey3}, {SortKey4, other.SortKey4}}) {
      if (mine > theirs) return 1;
      if (mine < theirs) return -1;
    }
    return 0;
  }
};

}  // namespace OrvikClient2
