#pragma once

#include <QByteArray>
#include <cstdint>

// Frames of the SPORTident extended protocol (no byte stuffing):
// STX, command, length n, n data bytes, CRC high, CRC low, ETX.
namespace OrvikClient2::basSIFunction {

inline constexpr uint8_t kStx = 0x02;
inline constexpr uint8_t kEtx = 0x03;
inline constexpr uint8_t kWakeUp = 0xFF;
inline constexpr int kMaxDataLength = 255;

// The complete command frame for the data bytes (all of `data` is data). With
// `wakeUp` the frame is preceded by 0xFF and carries STX twice. More than 255
// data bytes raise InvalidArgument.
QByteArray CreateCommandFrame(uint8_t command, const QByteArray& data, bool wakeUp);

// The SPORTident CRC (polynomial 0x8005, MSB first, no final XOR) of the bytes
// at indices first to last; high byte in bits 8-15. A range of fewer than two
// bytes, or one outside the array, raises InvalidArgument.
uint16_t CalculateCRC(const QByteArray& bytes, int first, int last);

}  // namespace OrvikClient2::basSIFunction
