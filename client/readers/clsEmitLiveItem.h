#pragma once

#include <QString>
#include <cstdint>

namespace OrvikClient2 {

// One punch record a live punch link handled, as the panels list it. The
// runner is held by object id: the item outlives a runner deleted meanwhile.
class clsEmitLiveItem {
 public:
  int32_t CardNumber = 0;
  // Empty for an unknown or undecided card.
  QString RunnerObjectId;
  // The timing name or intermediate point the punch went to; empty for an
  // unknown or undecided card.
  QString PointObjectId;
  double CheckTime = 0.0;
  // 0 when the link does not use milliseconds.
  int32_t CheckMsec = 0;
  // 0 when the record has none.
  int32_t ControlCode = 0;
  bool UnknownCardErrorFlag = false;
  bool UndecidedCardErrorFlag = false;
};

}  // namespace OrvikClient2
