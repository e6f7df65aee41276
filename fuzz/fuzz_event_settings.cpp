// The event settings ("Event.dat") arriving as a renewal of the settings.
#include "FuzzSupport.h"
#include "MainDataTestSupport.h"

using namespace OrvikClient2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  Testing::MainDataHarness harness;
  harness.LoadFixture(QStringLiteral("small"));
  harness.RenewEventSettings(OrvikFuzz::Lines(data, size));
  harness.main.CheckRefreshEvent(false);
  return 0;
}
