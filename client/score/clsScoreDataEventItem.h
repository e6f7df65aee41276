#pragma once

#include <QString>

#include "client/score/OrvikScoreTypes.h"

namespace OrvikClient2 {

// One change of a score runner's result within a batch, for the views and
// printing that react to it.
class clsScoreDataEventItem {
 public:
  OrvikScoreDataEventType EventType = osdetResultChanged;
  // The runner's identity.
  QString ObjectId;
  // The runner's result text before the batch.
  QString BeforeValue;
};

}  // namespace OrvikClient2
