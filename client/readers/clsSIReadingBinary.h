#pragma once

#include <QByteArray>
#include <QObject>
#include <array>
#include <cstdint>

namespace OrvikClient2 {

// Finds complete SPORTident reply frames with a valid CRC in the bytes read
// from a master station, one byte at a time. Bytes are held in a ring of
// kBufferSize; when more arrive without a frame the oldest are dropped, so a
// scan never meets a slot that newer bytes have overwritten.
class clsSIReadingBinary : public QObject {
  Q_OBJECT

 public:
  static constexpr int kBufferSize = 1000;

  explicit clsSIReadingBinary(QObject* parent = nullptr) : QObject(parent) {}

  // Takes one received byte; may raise GotMessage zero or more times.
  void Read(uint8_t value);
  // Bytes received and not yet consumed by a frame.
  int HeldCount() const { return heldCount_; }

 signals:
  // One frame, element 0 the STX. Raised inside Read; handlers must not call Read.
  void GotMessage(const QByteArray& message);

 private:
  uint8_t HeldByte(int i) const;  // i-th oldest held byte, counted from 1
  bool ScanOnce();                // true when a frame was raised and consumed

  std::array<uint8_t, kBufferSize> ring_{};
  int writePosition_ = 0;
  int heldCount_ = 0;
  // Held bytes from the oldest up to here begin no frame: their candidates
  // failed on complete bytes, which later bytes can't change.
  int resolvedCount_ = 0;
};

}  // namespace OrvikClient2
