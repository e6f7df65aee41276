#pragma once

#include <QString>

#include "client/base/OrvikEntityTypes.h"

namespace OrvikClient2 {

// A score runner as it stood before the first change of a batch.
class clsScoreRunnerSnapshot {
 public:
  QString ObjectId;
  QString Result;
  OrvikRunnerStatus Status = OrvikRunnerStatus::orsNone;
};

}  // namespace OrvikClient2
