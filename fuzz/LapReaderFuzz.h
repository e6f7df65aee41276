#pragma once

// One reader of the lap-analysis library on the fuzz input, given as the
// file and, with the first byte odd, as the text a host hands in (after the
// first byte). Both the normal load and an append load into a held model run.
#include <exception>

#include "FuzzSupport.h"
#include "lapanalysis/files/clsFileControl.h"
#include "lapanalysis/model/clsClassData.h"
#include "lapanalysis/model/clsLapData.h"
#include "lapanalysis/model/clsTelvane2.h"
#include "platform/ScriptedPrompt.h"

namespace OrvikFuzz {

inline int FuzzLapReader(const uint8_t* data, size_t size, int lapFileType) {
  Init();
  if (size < 1) return 0;
  static Platform::ScriptedPrompt prompt;  // a table without titles: the message is dismissed
  Platform::Prompt::SetCurrent(&prompt);
  const bool asText = (data[0] & 1) != 0;
  const QString path = WriteScratchFile(QStringLiteral("fuzz.txt"), Bytes(data + 1, size - 1));
  const QString text = asText ? Text(data + 1, size - 1) : QString();
  auto root = Telvane2::clsTelvane2::Create();
  for (const int mode : {Telvane2::TV_LOADMODE_NORMAL, Telvane2::TV_LOADMODE_MERGE_NAME}) {
    try {
      if (mode != Telvane2::TV_LOADMODE_NORMAL)
        root->AddClass(QStringLiteral("Held"))->AddLap()->RunnerName = QStringLiteral("Held Runner");
      root->FileControl().LoadLapFile(path, lapFileType, mode, text);
    } catch (const std::exception&) {
      // A refused file is an answer.
    }
  }
  return 0;
}

}  // namespace OrvikFuzz
