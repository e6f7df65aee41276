#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

namespace OrvikClient2 {

// Finds the text lines of an Emit ECU in the bytes it sends, one byte at a
// time: STX, the text, ETX, CR, LF. A new STX discards what came before it;
// a line longer than the buffer is dropped.
class clsEmitEcuBinary : public QObject {
  Q_OBJECT

 public:
  static constexpr int kBufferSize = 10240;

  explicit clsEmitEcuBinary(QObject* parent = nullptr) : QObject(parent) {}

  // Takes one received byte; may raise GotMessage.
  void Read(uint8_t value);

 signals:
  // The text between STX and ETX, each byte one character of the system's
  // code page; never empty. Raised inside Read; handlers must not call Read.
  void GotMessage(const QString& message);

 private:
  std::array<uint8_t, kBufferSize> buffer_{};
  int position_ = 0;
  bool inFrame_ = false;
};

}  // namespace OrvikClient2
