#pragma once

#include <QString>

#include "client/base/OrvikEntityTypes.h"

namespace OrvikClient2 {

// A competitor as it stood before the first change of a batch touched it; the
// refresh check compares it with the competitor's state after the batch.
class clsRunnerDataSnapshot {
 public:
  QString ObjectId;
  QString ResultToString;
  QString PenacheckInfo;
  OrvikRunnerStatus Status = OrvikRunnerStatus::orsNone;
  // 0 or less: no rank.
  int Rank = 0;
};

}  // namespace OrvikClient2
