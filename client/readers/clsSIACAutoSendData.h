#pragma once

#include <cstdint>

#include "client/base/clsSICardData.h"

namespace OrvikClient2 {

// The radio records of one SIAC card collected so far: the set is complete
// when RecordTable holds RecordSize records.
struct clsSIACAutoSendData {
  int32_t CardNumber = 0;
  int32_t RecordSize = 0;
  SIMessageTable RecordTable;  // record frames keyed by record index
  double ReadStartDate = 0.0;
  double ReadLastDate = 0.0;
};

}  // namespace OrvikClient2
