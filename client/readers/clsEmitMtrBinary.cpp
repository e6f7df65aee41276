/*
 * Assembles whole messages from a byte stream and passes on those that hold. Read hands each byte
 * to Step, which slides it through a six-byte window until StartMessageIfPreamble finds a
 * beginning, then fills message_ with a running checksum. length_ switches between the two phases.
 * A failed message returns through pending_, so one call of Read may take many bytes and raise
 * several signals.
 */
#include "client/readers/clsEmitMtrBinary.h"

#include <algorithm>

namespace OrvikClient2 {

namespace {

constexpr uint8_t kPreambleByte = 0xFF;
constexpr uint8_t kDataType = 'M';
constexpr uint8_t kStatusType = 'S';
constexpr uint8_t kEndByte = 0x00;

}  // namespace

void clsEmitMtrBinary::Read(uint8_t value) {
  pending_.push_back(value);
  while (!pending_.empty()) {
    const uint8_t next = pending_.back();
    pending_.pop_back();
    if (Step(next)) continue;
    // Scan the failed message again from its second byte, ahead of the
    // bytes still pending.
    for (int position = static_cast<int>(message_.size()) - 1; position >= 1; --position)
      pending_.push_back(static_cast<uint8_t>(message_[position]));
    // The window still holds the tail of the failed message, and those bytes are about to pass
    // again; left in place they could count twice towards a preamble.
    ringCount_ = 0;
  }
}

bool clsEmitMtrBinary::Step(uint8_t value) {
  if (ringCount_ == kPreambleLength) {
    std::copy(ring_.begin() + 1, ring_.end(), ring_.begin());
    ring_[kPreambleLength - 1] = value;
  } else {
    ring_[ringCount_++] = value;
  }

  if (length_ == 0) {
    StartMessageIfPreamble();
    return true;
  }

  message_[fillPosition_] = static_cast<char>(value);
  // The checksum byte is subtracted and the others are added, so a sound message ends at 0 modulo
  // 256.
  if (fillPosition_ == length_ - 2)
    sum_ = static_cast<uint8_t>(sum_ - value);
  else
    sum_ = static_cast<uint8_t>(sum_ + value);
  ++fillPosition_;
  if (fillPosition_ < length_) return true;

  const int length = length_;
  length_ = 0;
  if (sum_ != 0 || value != kEndByte) return false;
  if (length == kDataLength)
    emit GotDataMessage(message_);
  else
    emit GotStatusMessage(message_);
  return true;
}

void clsEmitMtrBinary::StartMessageIfPreamble() {
  if (ringCount_ < kPreambleLength) return;
  for (int k = 0; k < 4; ++k)
    if (ring_[k] != kPreambleByte) return;
  const uint8_t lengthByte = ring_[4];
  const uint8_t type = ring_[5];
  // The length byte leaves out the four 0xFF: 230 for data, 55 for status.
  if (type == kDataType && lengthByte == kDataLength - 4)
    length_ = kDataLength;
  else if (type == kStatusType && lengthByte == kStatusLength - 4)
    length_ = kStatusLength;
  else
    return;
  message_ = QByteArray(length_, '\0');
  sum_ = 0;
  for (int k = 0; k < kPreambleLength; ++k) {
    message_[k] = static_cast<char>(ring_[k]);
    sum_ = static_cast<uint8_t>(sum_ + ring_[k]);
  }
  fillPosition_ = kPreambleLength;
}

}  // namespace OrvikClient2
