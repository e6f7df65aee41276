// Emit card memory from a reading unit (first byte even) and ECU message
// lines (first byte odd).
#include <exception>

#include "FuzzSupport.h"
#include "client/base/clsEmitCardData.h"
#include "client/base/clsPhysicalCardData.h"

using namespace OrvikClient2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  if (size < 1) return 0;
  try {
    if (data[0] % 2 == 0) {
      clsEmitCardData card;
      card.SetBinaryData(OrvikFuzz::Bytes(data + 1, size - 1), 46000.5);
      card.OrvikFormat();
      card.CalcActivateTime();
      card.StockKey();
    } else {
      clsPhysicalCardData card;
      card.SetEcuMessageData(OrvikFuzz::Text(data + 1, size - 1), 245, 46000.0, 0, 1, 0);
      card.OrvikFormat();
      card.PunchCountWithoutStartAndReader();
    }
  } catch (const std::exception&) {
    // A refused card is an answer.
  }
  return 0;
}
