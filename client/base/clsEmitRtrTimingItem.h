#pragma once

#include <QString>
#include <cstdint>

#include "client/base/OrvikEmitRtrTimingItemDoneFlag.h"

namespace OrvikClient2 {

// One start or finish time of a radio recorder session: the runner's start
// number where one is known (0 for none), the time of day (-1 for none) with
// its milliseconds kept apart, what became of it, and its number in its list.
class clsEmitRtrTimingItem {
 public:
  int32_t StartNumber = 0;
  double TimeValue = -1.0;
  int32_t MilliSecValue = 0;
  OrvikEmitRtrTimingItemDoneFlag DoneFlag = oetUnattended;
  int32_t SerialNumber = 0;

  // "9:00:02.530"; empty without a time.
  QString TimeToString() const;
  // Empty for no start number.
  QString StartNumberToString() const;
  // The done flag as change records write it; empty for a value of no flag.
  QString DoneFlagToCommandString() const;
  // Takes the flag of such a text; any other text leaves the flag as it is.
  void ParseDoneFlagCommandString(const QString& text);
};

}  // namespace OrvikClient2
