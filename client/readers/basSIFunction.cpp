/*
 * Builds command frames for SPORTident stations and computes their checksum. CreateCommandFrame
 * lays the bytes down in sending order and notes where the command lies, because the CRC runs from
 * there to the last data byte. Both public functions check their input and throw before they build
 * or compute anything.
 */
#include "client/readers/basSIFunction.h"

#include "platform/RuntimeError.h"

namespace OrvikClient2::basSIFunction {

namespace {

uint8_t ByteAt(const QByteArray& bytes, int index) {
  return static_cast<uint8_t>(bytes[index]);
}

void AppendCrc(QByteArray& frame, int first, int last) {
  const uint16_t crc = CalculateCRC(frame, first, last);
  frame.append(static_cast<char>(crc >> 8));
  frame.append(static_cast<char>(crc & 0xFF));
}

}  // namespace

QByteArray CreateCommandFrame(uint8_t command, const QByteArray& data, bool wakeUp) {
  if (data.size() > kMaxDataLength)
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("Too many data bytes for one frame"));
  QByteArray frame;
  // The 8 extra bytes are the two wake-up bytes, STX, command, length, two CRC bytes and ETX.
  frame.reserve(data.size() + 8);
  if (wakeUp) {
    frame.append(static_cast<char>(kWakeUp));
    frame.append(static_cast<char>(kStx));
  }
  frame.append(static_cast<char>(kStx));
  const int commandIndex = frame.size();
  frame.append(static_cast<char>(command));
  frame.append(static_cast<char>(data.size()));
  frame.append(data);
  // Without data the range is just command and length, so command 0xF0 gives CRC 0xF000 and the
  // frame 02 F0 00 F0 00 03.
  AppendCrc(frame, commandIndex, frame.size() - 1);
  frame.append(static_cast<char>(kEtx));
  return frame;
}

uint16_t CalculateCRC(const QByteArray& bytes, int first, int last) {
  if (first < 0 || last >= bytes.size() || last - first + 1 < 2)
    throw Platform::RuntimeError(Platform::ErrorCode::InvalidArgument,
                                 QStringLiteral("Invalid CRC range"));
  const int length = last - first + 1;
  uint16_t crc = static_cast<uint16_t>(ByteAt(bytes, first) << 8 | ByteAt(bytes, first + 1));
  if (length == 2) return crc;

  int next = first + 2;
  // The first two bytes already sit in crc, so the passes cover the rest plus padding: 4 bytes
  // take one real word and a zero word, 5 bytes one real word and the padded fifth byte.
  for (int words = length / 2; words >= 1; --words) {
    uint16_t word;
    if (words > 1) {
      word = static_cast<uint16_t>(ByteAt(bytes, next) << 8 | ByteAt(bytes, next + 1));
      next += 2;
    } else {
      // The last pass pads an odd tail with a zero low byte, an even one with a zero word.
      word = (length % 2 == 1) ? static_cast<uint16_t>(ByteAt(bytes, next) << 8) : 0;
    }
    for (int bit = 0; bit < 16; ++bit) {
      // The top bit must be saved before the shift pushes it out, as it decides the XOR.
      const bool carry = (crc & 0x8000) != 0;
      crc = static_cast<uint16_t>(crc << 1 | ((word & 0x8000) ? 1 : 0));
      if (carry) crc ^= 0x8005;
      word = static_cast<uint16_t>(word << 1);
    }
  }
  return crc;
}

}  // namespace OrvikClient2::basSIFunction
