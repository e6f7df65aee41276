#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <array>
#include <cstdint>

namespace OrvikClient2 {

// Finds the card frames of an Emit reading unit in the bytes it sends, one
// byte at a time. The unit scrambles every byte with 0xDF and sends a card's
// 217-byte memory again and again while the card lies on it; a frame is
// reported when it passes its checks, and a card that stays on the unit is
// reported once: frames of the same card less than 10 seconds after the
// previous one are taken as repeats.
class clsEmitReadingBinary : public QObject {
  Q_OBJECT

 public:
  static constexpr int kFrameLength = 217;

  explicit clsEmitReadingBinary(QObject* parent = nullptr) : QObject(parent) {}

  // Takes one received byte; may raise ReadStart and ReadFinish.
  void Read(uint8_t value);

 signals:
  // A frame header for this card was accepted.
  void ReadStart(int32_t cardNumber);
  // A complete, checked frame: its 217 bytes unscrambled (element 0 is the
  // frame's first byte) and the time its header was accepted, or the time
  // now when no header of it was. Raised inside Read; handlers must not call Read.
  void ReadFinish(int32_t cardNumber, const QByteArray& frame, double readDate);

 private:
  static constexpr int kRingSize = 2 * kFrameLength;
  static constexpr int kHeaderLength = 10;
  static constexpr int kHeaderSumLength = 8;

  // The byte stored `back` places before the newest (1 is the newest).
  uint8_t Back(int back) const;
  // The card number of the header or frame whose first byte lies `back` places
  // back, when its fixed bytes and ranges hold; -1 otherwise.
  int32_t CardNumberAt(int back) const;
  void TestHeader(const QDateTime& now);
  void TestFrame(const QDateTime& now);

  std::array<uint8_t, kRingSize> ring_{};
  int writePosition_ = 0;
  int receivedCount_ = 0;
  uint8_t headerSum_ = 0;
  uint8_t frameSum_ = 0;
  int32_t currentCard_ = 0;
  QDateTime headerTime_;
  int32_t lastCard_ = 0;
  // Invalid until a frame passed its checks: long enough ago for any rule.
  QDateTime finishTime_;
};

}  // namespace OrvikClient2
