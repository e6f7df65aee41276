/*
 * Cuts text lines out of a byte stream with a small state machine fed one byte per call: STX opens
 * a frame, and a line feed closes it only right behind ETX and CR.
 */
#include "client/readers/clsEmitEcuBinary.h"

#include <QByteArray>

#include "platform/CodePage.h"

namespace OrvikClient2 {

namespace {

constexpr uint8_t kStx = 0x02;
constexpr uint8_t kEtx = 0x03;
constexpr uint8_t kEcuCr = 0x0D;
constexpr uint8_t kLf = 0x0A;
// STX, at least one text byte, ETX, CR and LF: the LF lies at least here.
constexpr int kFirstEndPosition = 4;

}  // namespace

void clsEmitEcuBinary::Read(uint8_t value) {
  if (value == kStx) {
    position_ = 0;
    buffer_[0] = kStx;
    inFrame_ = true;
    return;
  }
  if (++position_ >= kBufferSize) {
    inFrame_ = false;
    position_ = 0;
  }
  buffer_[static_cast<size_t>(position_)] = value;

  if (!inFrame_ || position_ < kFirstEndPosition || value != kLf ||
      buffer_[static_cast<size_t>(position_ - 1)] != kEcuCr ||
      buffer_[static_cast<size_t>(position_ - 2)] != kEtx)
    return;
  // For STX, A, B, ETX, CR, LF the LF lies at position 5, so the text is the 5 - 3 = 2 bytes after
  // STX.
  const QByteArray text(reinterpret_cast<const char*>(buffer_.data()) + 1, position_ - 3);
  inFrame_ = false;
  position_ = 0;
  emit GotMessage(
      Platform::CodePage::Decode(text, Platform::CodePage::SystemCodePage()));
}

}  // namespace OrvikClient2
