// The program's command line: as one text and as the arguments the program
// received (a NUL between two, as the system hands them over).
#include "FuzzSupport.h"
#include "client/system/clsCommandLine.h"

using namespace OrvikClient2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  const QString text = OrvikFuzz::Text(data, size);
  clsCommandLine commandLine;
  commandLine.setCommandLineValue(text);
  commandLine.OptionValue(QStringLiteral("P"));
  commandLine.IsExists(QStringLiteral("A"));
  clsCommandLine arguments;
  arguments.setArguments(text.split(QChar(u'\0')));
  arguments.OptionValue(QStringLiteral("P"));
  arguments.IsExists(QStringLiteral("A"));
  return 0;
}
