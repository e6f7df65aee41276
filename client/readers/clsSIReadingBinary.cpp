#include "client/readers/clsSIReadingBinary.h"

#include "client/readers/basSIFunction.h"

namespace OrvikClient2 {

namespace {
// STX, command, length, CRC high, CRC low, ETX around the data bytes.
constexpr int kFrameOverhead = 6;
}  // namespace

void clsSIReadingBinary::Read(uint8_t value) {
  ring_[writePosition_] = value;
  writePosition_ = (writePosition_ + 1) % kBufferSize;
  if (heldCount_ < kBufferSize) {
    ++heldCount_;
  } else if (resolvedCount_ > 0) {
    // The new byte took the oldest one's slot: that byte is gone.
    --resolvedCount_;
  }
  while (ScanOnce()) {
  }
}

uint8_t clsSIReadingBinary::HeldByte(int i) const {
  const int index =
      ((writePosition_ - heldCount_ + i - 1) % kBufferSize + kBufferSize) % kBufferSize;
  return ring_[index];
}

bool clsSIReadingBinary::ScanOnce() {
  for (int i = resolvedCount_ + 1; i <= heldCount_ - (kFrameOverhead - 1); ++i) {
    if (HeldByte(i) != basSIFunction::kStx) {
      resolvedCount_ = i;
      continue;
    }
    const int n = HeldByte(i + 2);
    const int e = i + n + kFrameOverhead - 1;
    // The frame that begins here is not complete yet: hold everything after it back.
    if (e > heldCount_) return false;
    resolvedCount_ = i;
    if (HeldByte(e) != basSIFunction::kEtx) continue;

    QByteArray frame(n + kFrameOverhead, Qt::Uninitialized);
    for (int k = 0; k < frame.size(); ++k) frame[k] = static_cast<char>(HeldByte(i + k));
    const uint16_t crc = basSIFunction::CalculateCRC(frame, 1, n + 2);
    if (static_cast<uint8_t>(frame[n + 3]) != (crc >> 8) ||
        static_cast<uint8_t>(frame[n + 4]) != (crc & 0xFF))
      continue;

    emit GotMessage(frame);
    // Everything up to the ETX is consumed, bytes before the STX with it.
    heldCount_ -= e;
    resolvedCount_ = 0;
    return true;
  }
  return false;
}

}  // namespace OrvikClient2
