// What an online punch server sends to the live punch client: the bytes of
// one link in chunks (the first byte of the input sets the chunk length),
// split into messages, and every record of "InitData" and "NewData" read as
// a punch, with and without milliseconds and the overnight flag.
#include "FuzzSupport.h"
#include "client/readers/EmitLiveRecord.h"
#include "client/readers/EmitLiveWireBuffer.h"

using namespace OrvikClient2;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  OrvikFuzz::Init();
  if (size < 1) return 0;
  const qsizetype chunk = data[0] % 64 + 1;
  const QByteArray body = OrvikFuzz::Bytes(data + 1, size - 1);
  EmitLiveWireBuffer buffer;
  for (qsizetype from = 0; from < body.size(); from += chunk) {
    QList<EmitLiveWireBuffer::Message> messages;
    buffer.Append(body.mid(from, chunk), messages);
    for (const auto& message : messages) {
      const QStringList records = message.Command == QLatin1String("InitData")
                                      ? message.Argument.split(QLatin1Char(';'))
                                      : QStringList{message.Argument};
      for (const QString& record : records) {
        EmitLiveRecord read;
        EmitLiveRecord::Read(record.trimmed(), data[0] & 0x40, data[0] & 0x80, read);
      }
    }
  }
  return 0;
}
