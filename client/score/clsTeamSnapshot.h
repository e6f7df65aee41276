#pragma once

#include <QString>

#include "client/base/OrvikEntityTypes.h"

namespace OrvikClient2 {

// A team as it stood before its first change in a batch.
struct clsTeamSnapshot {
  QString ObjectId;
  QString Result;
  OrvikTeamStatus Status = OrvikTeamStatus::otsNone;
  int FinishedMemberCount = 0;
  // The place in plain decimal, or empty.
  QString RankToString;
};

}  // namespace OrvikClient2
