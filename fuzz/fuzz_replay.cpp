// Change records replayed into the small event of the fixtures, one a line,
// as the journal hands them over: a failed record is reported and the next
// one goes on. Lines starting with "I" are replayed as the initial replay.
#include <exception>

#include "FuzzSupport.h"
#include "MainDataTestSupport.h"
#include "client/data/MainChangesReplay.h"
#include "common/CclsSplit.h"

using namespace OrvikClient2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  Testing::MainDataHarness harness;
  harness.LoadFixture(QStringLiteral("small"));
  MainChangesReplay replay;
  replay.SetWarningDataObject(&harness.warnings);
  for (QString line : OrvikFuzz::Lines(data, size)) {
    const bool initFlag = line.startsWith(QLatin1Char('I'));
    if (initFlag) line.remove(0, 1);
    Common::CclsSplit record;
    record.setExpression(QStringLiteral(","), line);
    try {
      replay.Apply(harness.main, record, initFlag);
    } catch (const std::exception&) {
      // The journal lists the failed line and goes on.
    }
  }
  harness.main.CheckRefreshEvent(false);
  return 0;
}
