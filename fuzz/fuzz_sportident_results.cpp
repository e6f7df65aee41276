// The lap-analysis library's reader of the SPORTident results list.
#include "LapReaderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return OrvikFuzz::FuzzLapReader(data, size, Telvane2::TV_FILETYPE_SPORTIDENT);
}
