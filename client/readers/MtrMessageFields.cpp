/*
 * Decodes numbers and dates at a given offset of a message. The wider readers build on Byte, which
 * does no bounds check of its own. A caller therefore runs RequireLength first, up to the last
 * byte it will read; DateTime, for instance, needs offset + 6 bytes.
 */
#include "client/readers/MtrMessageFields.h"

#include <QString>

#include "platform/DateSerial.h"
#include "platform/RuntimeError.h"

namespace OrvikClient2::MtrMessageFields {

namespace {
constexpr uint8_t kLastTwentiethCenturyYear = 90;
constexpr uint8_t kSignBit = 0x80;
}  // namespace

uint8_t Byte(const QByteArray& message, int offset) {
  // Without the cast a byte of 0x80 or more could be sign-extended and spoil the OR in Word and
  // Triple.
  return static_cast<uint8_t>(message[offset]);
}

int32_t Word(const QByteArray& message, int offset) {
  // Bytes 0x34 0x12 give 0x1234; the shift binds tighter than the OR.
  return Byte(message, offset) | Byte(message, offset + 1) << 8;
}

int32_t Triple(const QByteArray& message, int offset) {
  return Word(message, offset) | Byte(message, offset + 2) << 16;
}

std::optional<int32_t> CheckedLong(const QByteArray& message, int offset) {
  // Checked first because a top byte of 0x80 would reach the sign bit; 0x7F is the highest that
  // passes.
  if (Byte(message, offset + 3) >= kSignBit) return std::nullopt;
  return Triple(message, offset) | Byte(message, offset + 3) << 24;
}

int32_t FourDigitYear(uint8_t twoDigits) {
  return twoDigits > kLastTwentiethCenturyYear ? 1900 + twoDigits : 2000 + twoDigits;
}

double DateTime(const QByteArray& message, int offset) {
  // Month and day bytes of at most 255 keep the date well inside the calendar.
  const double day = Platform::DateSerial::FromDate(FourDigitYear(Byte(message, offset)),
                                                    Byte(message, offset + 1),
                                                    Byte(message, offset + 2))
                         .value_or(0.0);
  // A date that FromDate cannot give counts as 0, so only the time part remains.
  return day + Platform::DateSerial::FromTime(Byte(message, offset + 3), Byte(message, offset + 4),
                                              Byte(message, offset + 5));
}

void RequireLength(const QByteArray& message, int length, const char* kind) {
  if (message.size() < length)
    throw Platform::RuntimeError(Platform::ErrorCode::SubscriptOutOfRange,
                                 QStringLiteral("MTR %1 message is truncated: %2 bytes, %3 needed")
                                     .arg(QLatin1String(kind))
                                     .arg(message.size())
                                     .arg(length));
}

}  // namespace OrvikClient2::MtrMessageFields
