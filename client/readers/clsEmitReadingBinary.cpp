/*
 * Recognises card headers and whole frames in an endless byte stream without waiting for a start
 * mark. Read stores each unscrambled byte in a ring and keeps two sliding sums; when one reaches
 * 0, TestHeader or TestFrame examines the bytes that end at the newest. The two tests share
 * currentCard_, lastCard_ and the two times, which decide whether a card is new or a repeat.
 */
#include "client/readers/clsEmitReadingBinary.h"

#include "platform/Clock.h"
#include "platform/DateSerial.h"

namespace OrvikClient2 {

namespace {

constexpr uint8_t kScramble = 0xDF;
constexpr uint8_t kFrameStart = 0xFF;
constexpr int kLastProductionWeek = 53;
constexpr int32_t kLastCardNumber = 999999;
// A card seen again within this time is the same reading.
constexpr qint64 kRepeatMilliSec = 10000;

// True when at least the repeat time has passed since `since` (always true
// before the first time was taken).
bool RepeatTimePassed(const QDateTime& since, const QDateTime& now) {
  return !since.isValid() || since.msecsTo(now) >= kRepeatMilliSec;
}

}  // namespace

void clsEmitReadingBinary::Read(uint8_t value) {
  // A received 0x20 becomes 0xFF here; ring, sums and delivered frame hold only unscrambled bytes.
  const uint8_t stored = value ^ kScramble;
  ring_[writePosition_] = stored;
  writePosition_ = (writePosition_ + 1) % kRingSize;
  if (receivedCount_ < kRingSize) ++receivedCount_;

  headerSum_ = static_cast<uint8_t>(headerSum_ + stored);
  // The byte that has just left the window is taken out again, so the sum covers the newest 8
  // bytes: numbers 3 to 10 of a header, without its two 0xFF.
  if (receivedCount_ > kHeaderSumLength)
    headerSum_ = static_cast<uint8_t>(headerSum_ - Back(kHeaderSumLength + 1));
  frameSum_ = static_cast<uint8_t>(frameSum_ + stored);
  if (receivedCount_ > kFrameLength)
    frameSum_ = static_cast<uint8_t>(frameSum_ - Back(kFrameLength + 1));

  // A zero sum often comes by chance, so it only opens the closer tests. The clock is read just
  // then, and both tests get the same time.
  if ((receivedCount_ >= kHeaderLength && headerSum_ == 0) ||
      (receivedCount_ >= kFrameLength && frameSum_ == 0)) {
    const QDateTime now = Platform::Clock::Current().CurrentDateTime();
    if (receivedCount_ >= kHeaderLength && headerSum_ == 0) TestHeader(now);
    if (receivedCount_ >= kFrameLength && frameSum_ == 0) TestFrame(now);
  }
}

uint8_t clsEmitReadingBinary::Back(int back) const {
  return ring_[static_cast<size_t>((writePosition_ - back + kRingSize) % kRingSize)];
}

int32_t clsEmitReadingBinary::CardNumberAt(int back) const {
  // Byte k of the header or frame (from 1) lies back - k + 1 places back.
  auto byte = [this, back](int k) { return Back(back - k + 1); };
  if (byte(1) != kFrameStart || byte(2) != kFrameStart) return -1;
  if (byte(7) > kLastProductionWeek) return -1;
  // The low byte comes first: 64, 13, 3 give 64 + 3328 + 196608 = 200000.
  const int32_t number = byte(3) + 256 * byte(4) + 65536 * byte(5);
  return number <= kLastCardNumber ? number : -1;
}

void clsEmitReadingBinary::TestHeader(const QDateTime& now) {
  const int32_t number = CardNumberAt(kHeaderLength);
  if (number < 0) return;
  if (number == currentCard_) {
    if (!RepeatTimePassed(headerTime_, now)) return;
  } else if (number == lastCard_) {
    // The card was just delivered, so the wait runs from its last complete frame, not from its
    // header.
    if (!RepeatTimePassed(finishTime_, now)) return;
    currentCard_ = number;
  } else {
    currentCard_ = number;
  }
  headerTime_ = now;
  emit ReadStart(number);
}

void clsEmitReadingBinary::TestFrame(const QDateTime& now) {
  const int32_t number = CardNumberAt(kFrameLength);
  if (number < 0) return;
  uint8_t headerGroupSum = 0;
  for (int k = 3; k <= kHeaderLength; ++k)
    headerGroupSum = static_cast<uint8_t>(headerGroupSum + Back(kFrameLength - k + 1));
  // The frame sum alone could be 0 by chance; the header group must also sum to 0 at its place
  // inside the frame.
  if (headerGroupSum != 0) return;

  const bool isCurrent = number == currentCard_;
  // The last delivered card counts as new only when TestHeader has accepted it afresh and the
  // repeat time has passed. This and readDate must be worked out before finishTime_ and
  // currentCard_ change below.
  const bool deliver = number != lastCard_ || (isCurrent && RepeatTimePassed(finishTime_, now));
  const bool headerSeen = isCurrent && headerTime_.isValid();
  const double readDate = Platform::DateSerial::FromQDateTime(headerSeen ? headerTime_ : now);
  // Set for repeats too, so the wait starts over with each frame: frames at 0, 4, 8 and 12 seconds
  // are one reading.
  finishTime_ = now;
  currentCard_ = 0;
  if (!deliver) return;
  lastCard_ = number;
  QByteArray frame(kFrameLength, Qt::Uninitialized);
  for (int k = 1; k <= kFrameLength; ++k)
    frame[k - 1] = static_cast<char>(Back(kFrameLength - k + 1));
  emit ReadFinish(number, frame, readDate);
}

}  // namespace OrvikClient2
