// The program's command line.
#include "FuzzSupport.h"
#include "client/system/clsCommandLine.h"

using namespace OrvikClient2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  clsCommandLine commandLine;
  commandLine.setCommandLineValue(OrvikFuzz::Text(data, size));
  commandLine.OptionValue(QStringLiteral("P"));
  commandLine.IsExists(QStringLiteral("A"));
  return 0;
}
