#pragma once

#include <QElapsedTimer>
#include <QSerialPort>
#include <QStandardPaths>
#include <functional>
#include <optional>

#include "support/PseudoTerminalPair.h"

namespace OrvikClient2::Testing {

// A pseudo-terminal pair made by socat, with a scripted device on one end
// (`answer` takes what it heard and returns its reply); the program's serial
// port number `portNumber` is the other end.
class DeviceOnPty {
 public:
  using Answer = std::function<QByteArray(const QByteArray& heard)>;
  DeviceOnPty(int portNumber, Answer answer)
      : variable_("ORVIK_SERIAL_PORT_" + QByteArray::number(portNumber)), answer_(std::move(answer)) {}
  ~DeviceOnPty() {
    devicePort_.close();
    pair_.reset();
    qunsetenv(variable_.constData());
  }

  // False when socat is missing or the pair did not come up.
  bool Start() {
    if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty()) return false;
    pair_.emplace();
    if (!pair_->IsReady()) return false;
    const QString readerPath = pair_->DevicePath();
    const QString devicePath = pair_->PeerPath();
    qputenv(variable_.constData(), readerPath.toLocal8Bit());
    devicePort_.setPortName(devicePath);
    if (!devicePort_.open(QIODevice::ReadWrite)) return false;
    QObject::connect(&devicePort_, &QSerialPort::readyRead, [this] {
      const QByteArray bytes = devicePort_.readAll();
      received_ += bytes.size();
      const QByteArray answer = answer_(bytes);
      if (!answer.isEmpty()) devicePort_.write(answer);
    });
    return true;
  }

  // The cable is pulled: the device's end closes and the program's end hangs
  // up. Start() plugs a device in again.
  void Unplug() {
    devicePort_.close();
    QObject::disconnect(&devicePort_, &QSerialPort::readyRead, nullptr, nullptr);
    pair_.reset();
  }

  // The device sends on its own.
  void Send(const QByteArray& bytes) { devicePort_.write(bytes); }

  // Lets bytes on their way arrive: runs the event loop until nothing more
  // reached the device for a short while and its answers are written.
  void Settle() {
    QElapsedTimer quiet;
    quiet.start();
    QElapsedTimer total;
    total.start();
    qint64 seen = received_;
    while (total.elapsed() < 3000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      if (received_ != seen || devicePort_.bytesToWrite() > 0) {
        seen = received_;
        quiet.restart();
      } else if (quiet.elapsed() >= 30) {
        return;
      }
    }
  }

  DeviceOnPty(const DeviceOnPty&) = delete;
  DeviceOnPty& operator=(const DeviceOnPty&) = delete;

 private:
  QByteArray variable_;
  Answer answer_;
  std::optional<TestSupport::PseudoTerminalPair> pair_;
  QSerialPort devicePort_;
  qint64 received_ = 0;
};

}  // namespace OrvikClient2::Testing
