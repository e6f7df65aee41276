// The text forms in which cards travel between nodes: the first byte picks
// the SPORTident or the Emit form; the text is read and written again.
#include <exception>

#include "FuzzSupport.h"
#include "client/base/clsEmitCardData.h"
#include "client/base/clsSICardData.h"

using namespace OrvikClient2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  if (size < 1) return 0;
  const QString text = OrvikFuzz::Text(data + 1, size - 1);
  try {
    if (data[0] % 2 == 0) {
      clsSICardData card;
      card.setOrvikFormat(text);
      card.OrvikFormat();
      card.PunchCountWithoutStart();
    } else {
      clsEmitCardData card;
      card.setOrvikFormat(text);
      card.OrvikFormat();
      card.StockKey();
    }
  } catch (const std::exception&) {
    // A refused text is an answer.
  }
  return 0;
}
