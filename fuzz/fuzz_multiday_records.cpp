// The multi-day change records of a stage as the journal replays them from
// its file or a peer: every line is applied to the stage's multi-day data,
// and the edits are laid over the (empty) preceding results.
#include <exception>

#include "FuzzSupport.h"
#include "client/multiday/clsMultiDayData.h"
#include "client/multiday/clsMultiDayEntryData.h"
#include "client/multiday/clsMultiDayParsed.h"
#include "common/CclsSplit.h"

using namespace OrvikClient2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  clsMultiDayData multiDay;
  multiDay.Init();
  for (const QString& line : OrvikFuzz::Lines(data, size)) {
    Common::CclsSplit record;
    record.setExpression(QStringLiteral(","), line);
    try {
      multiDay.GotChangesData(record, false);
    } catch (const std::exception&) {
      // The journal reports a failing record and goes on with the next.
    }
  }
  try {
    const auto parsed = multiDay.ParsedData();
    for (const auto& entry : parsed->EntryDataTable()) entry->EventResultTable().Count();
  } catch (const std::exception&) {
    // A failure while laying the edits reaches the caller.
  }
  return 0;
}
