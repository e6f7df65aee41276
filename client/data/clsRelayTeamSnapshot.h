#pragma once

#include <QString>

#include "client/base/OrvikEntityTypes.h"

namespace OrvikClient2 {

// A relay team as it stood before the first change of a batch touched it; the
// relay data's refresh compares it with the team after the batch.
class clsRelayTeamSnapshot {
 public:
  QString ObjectId;
  QString ResultToString;
  OrvikTeamStatus Status = OrvikTeamStatus::otsNone;
  int FinishedMemberCount = 0;
  int LatestMemberInterPoint = 0;
  QString RankToString;
};

}  // namespace OrvikClient2
