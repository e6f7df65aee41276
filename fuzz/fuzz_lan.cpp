// LAN frames as a peer sends them: bytes cut into frames, each frame into its
// three texts, and the request and answer fields and record lines they carry.
#include <exception>

#include "FuzzSupport.h"
#include "client/network/LanInitialData.h"
#include "client/network/LanMessageFrame.h"
#include "client/network/LanRequestFields.h"
#include "client/network/RecordLineFields.h"
#include "client/network/Utf16FrameBuffer.h"
#include "common/DelimiterTokens.h"

using namespace OrvikClient2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  const QByteArray bytes = OrvikFuzz::Bytes(data, size);
  // The first byte sets the size of the arrivals, so frames and code units
  // are cut at every place.
  const qsizetype chunk = bytes.isEmpty() ? 1 : 1 + static_cast<uint8_t>(bytes[0]);
  Utf16FrameBuffer buffer(4096);
  for (qsizetype from = 1; from < bytes.size(); from += chunk) {
    if (!buffer.Append(bytes.mid(from, chunk))) break;
    for (const QString& frame : buffer.TakeFrames()) {
      const auto message = LanMessageFrame::Parse(frame);
      if (!message) continue;
      LanMessageFrame::CanCarry(message->command, message->option, message->data);
      LanRequestFields::ParseRequest(message->data);
      LanRequestFields::ParseAnswer(message->data);
      LanInitialData::ReadNumber(message->option);
      for (const QString& line : message->data.split(Common::DelimiterTokens::kLineDelimiter))
        SplitRecordLine(line);
    }
  }
  return 0;
}
