// Cabinet archives, listed and extracted into an empty folder.
#include <exception>

#include "FuzzSupport.h"
#include "common/CbasCabinet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  const QString cabinet =
      OrvikFuzz::WriteScratchFile(QStringLiteral("fuzz.cab"), OrvikFuzz::Bytes(data, size));
  const QString target = OrvikFuzz::EmptyScratchFolder();
  try {
    Common::CbasCabinet::ListCabinet(cabinet);
    Common::CbasCabinet::ExtractCabinet(0, cabinet, target, QStringLiteral("*"), QString());
  } catch (const std::exception&) {
    // A refused archive is an answer.
  }
  return 0;
}
