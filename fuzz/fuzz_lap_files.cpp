// Lap files of the lap-analysis library: the first byte picks the reader, the
// rest is the file: 0 the own XML lap file, 1 an LHA archive of lap files.
#include <exception>

#include "FuzzSupport.h"
#include "lapanalysis/files/clsFileControl.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "platform/ModalDialogs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  if (size < 1) return 0;
  static Platform::ScriptedModalDialogs modal;  // an archive of several files: cancelled
  Platform::ModalDialogs::SetCurrent(&modal);
  const QByteArray bytes = OrvikFuzz::Bytes(data + 1, size - 1);
  const bool archive = (data[0] & 1) != 0;
  const QString path =
      OrvikFuzz::WriteScratchFile(archive ? QStringLiteral("fuzz.lzh") : QStringLiteral("fuzz.lxm"), bytes);
  try {
    auto root = Telvane2::clsTelvane2::Create();
    root->FileControl().LoadLapFile(path);
  } catch (const std::exception&) {
    // A refused file is an answer.
  }
  return 0;
}
