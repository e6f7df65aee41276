#pragma once

#include <QByteArray>
#include <QObject>
#include <array>
#include <cstdint>
#include <vector>

namespace OrvikClient2 {

// Finds the messages of an Emit MTR in the bytes it sends, one byte at a
// time: data messages ("M", 234 bytes, one stored card reading each) and
// status messages ("S", 59 bytes). A message begins with four 0xFF bytes, a
// length byte and its type letter, and ends with a checksum byte and 0x00.
//
// A message being filled takes every byte, four 0xFF in a row included (card
// data may hold them); the preamble is looked for only between messages. When
// a message fails its checks, its bytes after the first are scanned again, so
// a message that began inside a broken one (bytes lost on the line) is still
// found.
class clsEmitMtrBinary : public QObject {
  Q_OBJECT

 public:
  static constexpr int kDataLength = 234;
  static constexpr int kStatusLength = 59;

  explicit clsEmitMtrBinary(QObject* parent = nullptr) : QObject(parent) {}

  // Takes one received byte; may raise GotDataMessage or GotStatusMessage.
  void Read(uint8_t value);

 signals:
  // The whole message, element 0 its first 0xFF. Raised inside Read;
  // handlers must not call Read.
  void GotDataMessage(const QByteArray& message);
  void GotStatusMessage(const QByteArray& message);

 private:
  static constexpr int kPreambleLength = 6;

  // Takes one byte of the stream; false when it ended a message that failed
  // its checks.
  bool Step(uint8_t value);
  void StartMessageIfPreamble();

  std::array<uint8_t, kPreambleLength> ring_{};
  int ringCount_ = 0;
  QByteArray message_;
  int length_ = 0;  // of the message being filled; 0 between messages
  int fillPosition_ = 0;
  uint8_t sum_ = 0;
  // Bytes still to be taken, the next one last.
  std::vector<uint8_t> pending_;
};

}  // namespace OrvikClient2
