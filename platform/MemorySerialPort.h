#pragma once

#include <QByteArray>
#include <QStringList>
#include <functional>

#include "platform/SerialPort.h"

namespace Platform {

// A serial port held in memory for tests: what the program writes goes to a
// device function, whose answer waits in the input until the next poll.
class MemorySerialPort : public SerialPort {
 public:
  // Takes the bytes written and returns the device's answer (may be empty).
  using Device = std::function<QByteArray(const QByteArray& written)>;

  explicit MemorySerialPort(Device device = nullptr) : device_(std::move(device)) {}

  bool Open(int portNumber, const QString& settings) override;
  void Close() override;
  bool IsOpen() const override { return open_; }
  QString Settings() const override { return settings_; }
  qint64 BytesWaiting() override;
  QByteArray ReadAll() override;
  bool Write(const QByteArray& bytes) override;

  // Bytes the device sends on its own.
  void Feed(const QByteArray& bytes) { input_ += bytes; }

  bool failOpen = false;
  bool failRead = false;
  // "open <port> <settings>" and "close" in order.
  QStringList openings;

 private:
  Device device_;
  QString settings_;
  QByteArray input_;
  bool open_ = false;
};

}  // namespace Platform
