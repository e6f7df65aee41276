#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

#include "client/base/EmitCardTestSupport.h"

// Byte streams of the Emit devices, built as the devices send them.
namespace OrvikClient2::Testing {

inline uint8_t ByteSum(const QByteArray& bytes, int from, int to) {
  uint8_t sum = 0;
  for (int i = from; i <= to; ++i) sum = static_cast<uint8_t>(sum + static_cast<uint8_t>(bytes[i]));
  return sum;
}

// A reading unit's card frame (element 0 is position 1) whose header group
// (positions 3 to 10) and whole frame sum to 0: position 10 and position 217
// take the balance.
inline QByteArray CheckedCardFrame(const EmitFrameBuilder& builder) {
  QByteArray frame = builder.Build();
  frame[9] = 0;
  frame[9] = static_cast<char>(-ByteSum(frame, 2, 9));
  frame[216] = 0;
  frame[216] = static_cast<char>(-ByteSum(frame, 0, 216));
  return frame;
}

inline QByteArray CardFrame(int cardNumber, int week = 7) {
  return CheckedCardFrame(EmitFrameBuilder()
                              .CardNumber(cardNumber)
                              .Production(week, 9)
                              .Punches({{0, 0}, {31, 60}, {250, 120}}));
}

// Runner 104 of the sample event (started 10:12) runs its course with Emit
// card `cardNumber`: a control every three minutes from 10:15, the reading
// unit at 10:52.
inline QByteArray Runner104EmitFrame(int cardNumber = 123456) {
  std::vector<std::pair<int, int>> punches{{0, 0}};
  int minute = 3;
  for (int code : {31, 45, 150, 52, 38, 61, 47, 160, 55, 42, 66, 100}) {
    punches.emplace_back(code, minute * 60);
    minute += 3;
  }
  punches.emplace_back(250, 40 * 60);
  return CheckedCardFrame(EmitFrameBuilder().CardNumber(cardNumber).Production(7, 9).Punches(punches));
}

// As the reading unit sends it: every byte XOR 0xDF.
inline QByteArray Scrambled(QByteArray frame) {
  for (char& byte : frame) byte = static_cast<char>(byte ^ 0xDF);
  return frame;
}

// An MTR message: four 0xFF, the length byte, the type letter, the body
// (padded with zeros to its length), the checksum and 0x00.
inline QByteArray MtrMessage(char type, const QByteArray& body) {
  const int length = type == 'M' ? 234 : 59;
  QByteArray message(length, '\0');
  for (int i = 0; i < 4; ++i) message[i] = '\xFF';
  message[4] = static_cast<char>(length - 4);
  message[5] = type;
  for (int i = 0; i < body.size() && 6 + i < length - 2; ++i) message[6 + i] = body[i];
  message[length - 2] = static_cast<char>(ByteSum(message, 0, length - 3));
  return message;
}

// Sets bytes of a message at an offset, least significant first, and
// renews its checksum.
inline void PutNumber(QByteArray& message, int offset, int64_t value, int width) {
  for (int i = 0; i < width; ++i) message[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
  const int length = static_cast<int>(message.size());
  message[length - 2] = static_cast<char>(ByteSum(message, 0, length - 3));
}

}  // namespace OrvikClient2::Testing
