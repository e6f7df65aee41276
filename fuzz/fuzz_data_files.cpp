// Data files as they come from disk: character-set detection and the text
// readers of data and table files.
#include <exception>

#include "FuzzSupport.h"
#include "client/base/basDetectCharset.h"
#include "client/data/basTableFile.h"
#include "common/CbasGeneralFiles.h"

using namespace OrvikClient2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  const QByteArray bytes = OrvikFuzz::Bytes(data, size);
  basDetectCharset::DetectCharset(bytes);
  const QString path = OrvikFuzz::WriteScratchFile(QStringLiteral("Data.dat"), bytes);
  try {
    basDetectCharset::ReadTextFileLines(path, true);
    basDetectCharset::ReadTextFileLines(path, false);
    Common::CbasGeneral::ReadTextLines(path, true);
    basTableFile::ReadTableFile(path);
  } catch (const std::exception&) {
    // A read error is an answer.
  }
  return 0;
}
