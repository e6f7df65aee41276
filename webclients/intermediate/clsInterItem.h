#pragma once

#include <QtGlobal>

namespace OrvikClient2 {
class clsRunnerData;
}

namespace OrvikIntermediateClient2 {

// One downloaded line, or a runner that only the event data lists at the point.
struct clsInterItem {
  qint32 StartNumber = 0;
  // A time of day as a fraction of a day; 0 for none.
  double CheckTime = 0.0;
  // None when no runner has the start number.
  OrvikClient2::clsRunnerData* RunnerData = nullptr;
};

}  // namespace OrvikIntermediateClient2
