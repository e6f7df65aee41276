// The lap-analysis library's reader of the import-only CSV.
#include "LapReaderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return OrvikFuzz::FuzzLapReader(data, size, Telvane2::TV_FILETYPE_IMPORT_ONLY);
}
