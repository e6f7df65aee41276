// Expressions a sub-information client sends: bytes cut into arrivals of
// every size, buffered and taken at the separator.
#include "FuzzSupport.h"
#include "client/readers/SubInfoExpressionBuffer.h"

using namespace OrvikClient2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  const QByteArray bytes = OrvikFuzz::Bytes(data, size);
  // The first byte sets the size of the arrivals.
  const qsizetype chunk = bytes.isEmpty() ? 1 : 1 + static_cast<uint8_t>(bytes[0]);
  SubInfoExpressionBuffer buffer(4096);
  for (qsizetype from = 1; from < bytes.size(); from += chunk) {
    if (!buffer.Append(bytes.mid(from, chunk))) continue;
    for (const QString& expression : buffer.TakeExpressions())
      SubInfoExpressionBuffer::Encode(expression);
  }
  return 0;
}
