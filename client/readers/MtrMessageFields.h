#pragma once

#include <QByteArray>
#include <cstdint>
#include <optional>

// The number and date fields that the MTR's status and data messages share:
// little-endian numbers, plain binary date bytes and two-digit years.
namespace OrvikClient2::MtrMessageFields {

uint8_t Byte(const QByteArray& message, int offset);
// Two bytes, least significant first.
int32_t Word(const QByteArray& message, int offset);
// Three bytes, least significant first.
int32_t Triple(const QByteArray& message, int offset);
// Four bytes as a signed 32-bit number; none when the most significant byte
// is 0x80 or more (the number would not fit).
std::optional<int32_t> CheckedLong(const QByteArray& message, int offset);
// 91 to 99 are 1991 to 1999; 0 to 90 are 2000 to 2090 (and 100 to 255 beyond).
int32_t FourDigitYear(uint8_t twoDigits);
// Year, month, day, hour, minute and second from six bytes at the offset;
// values out of range carry into the next unit.
double DateTime(const QByteArray& message, int offset);
// Throws SubscriptOutOfRange when the message is shorter than `length`.
void RequireLength(const QByteArray& message, int length, const char* kind);

}  // namespace OrvikClient2::MtrMessageFields
