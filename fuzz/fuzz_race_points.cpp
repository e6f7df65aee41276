// Race-point files: the input is the file a points-calculation style
// exported, read into the table of points by runner.
#include "FuzzSupport.h"
#include "client/styles/RacePointFile.h"

using namespace OrvikClient2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  // A runner listed without an id never reaches the table.
  const RacePointTable table = RacePointFile::Parse(OrvikFuzz::Bytes(data, size));
  if (table.contains(QString())) __builtin_trap();
  return 0;
}
