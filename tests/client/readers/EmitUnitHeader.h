#pragma once

#include <QByteArray>
#include <cstdint>

namespace OrvikClient2::Testing {

// The ten decoded bytes that start a card's data from an Emit reading unit:
// FF FF, the card number's three bytes (low first) and five more whose sum
// with the number's bytes is a multiple of 256 (off by one with `badSum`).
inline QByteArray EmitUnitHeader(int32_t number, bool badSum = false) {
  QByteArray header("\xFF\xFF", 2);
  header += char(number & 0xFF);
  header += char(number >> 8 & 0xFF);
  header += char(number >> 16 & 0xFF);
  header += QByteArray("\x01\x02\x03\x04", 4);
  int sum = 0;
  for (int i = 2; i < 9; ++i) sum += static_cast<uint8_t>(header[i]);
  header += char((256 - sum % 256) % 256 + (badSum ? 1 : 0));
  return header;
}

// The bytes as the unit sends them: each XOR-ed with 0xDF.
inline QByteArray EmitUnitWire(const QByteArray& decoded) {
  QByteArray wire = decoded;
  for (char& byte : wire) byte = static_cast<char>(byte ^ 0xDF);
  return wire;
}

}  // namespace OrvikClient2::Testing
