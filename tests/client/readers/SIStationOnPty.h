#pragma once

#include <QElapsedTimer>
#include <QSerialPort>
#include <QStandardPaths>
#include <optional>

#include "support/PseudoTerminalPair.h"
#include "tests/client/readers/FakeSIStation.h"

namespace OrvikClient2::SITest {

// A pseudo-terminal pair made by socat, with the scripted station on one
// end; the program's serial port number `portNumber` is the other end.
class SIStationOnPty {
 public:
  explicit SIStationOnPty(int portNumber) : variable_("ORVIK_SERIAL_PORT_" + QByteArray::number(portNumber)) {}
  ~SIStationOnPty() {
    stationPort_.close();
    pair_.reset();
    qunsetenv(variable_.constData());
  }

  // False when socat is missing or the pair did not come up.
  bool Start() {
    if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty()) return false;
    pair_.emplace();
    if (!pair_->IsReady()) return false;
    const QString readerPath = pair_->DevicePath();
    const QString stationPath = pair_->PeerPath();
    qputenv(variable_.constData(), readerPath.toLocal8Bit());
    stationPort_.setPortName(stationPath);
    if (!stationPort_.open(QIODevice::ReadWrite)) return false;
    QObject::connect(&stationPort_, &QSerialPort::readyRead, [this] {
      const QByteArray bytes = stationPort_.readAll();
      received_ += bytes.size();
      const QByteArray answer = station.Answer(bytes);
      if (!answer.isEmpty()) stationPort_.write(answer);
    });
    return true;
  }

  // The station sends on its own.
  void Send(const QByteArray& bytes) { stationPort_.write(bytes); }

  // Lets bytes on their way arrive: runs the event loop until nothing more
  // reached the station for a short while and its answers are written.
  void Settle() {
    QElapsedTimer quiet;
    quiet.start();
    QElapsedTimer total;
    total.start();
    qint64 seen = received_;
    while (total.elapsed() < 3000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
      if (received_ != seen || stationPort_.bytesToWrite() > 0) {
        seen = received_;
        quiet.restart();
      } else if (quiet.elapsed() >= 30) {
        return;
      }
    }
  }

  FakeSIStation station;

 private:
  QByteArray variable_;
  std::optional<TestSupport::PseudoTerminalPair> pair_;
  QSerialPort stationPort_;
  qint64 received_ = 0;
};

}  // namespace OrvikClient2::SITest
