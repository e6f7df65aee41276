#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QStandardPaths>
#include <optional>

#include "support/PseudoTerminalPair.h"
#include "tests/client/readers/EmitRadioTestSupport.h"

namespace OrvikClient2::EmitRadioTest {

// A pseudo-terminal pair made by socat with the fake radio recorder on one
// end; the program's serial port number `portNumber` is the other end.
class RtrRecorderOnPty {
 public:
  explicit RtrRecorderOnPty(int portNumber)
      : variable_("ORVIK_SERIAL_PORT_" + QByteArray::number(portNumber)) {}
  ~RtrRecorderOnPty() {
    recorderPort_.close();
    pair_.reset();
    qunsetenv(variable_.constData());
  }

  // False when socat is missing or the pair did not come up.
  bool Start() {
    if (QStandardPaths::findExecutable(QStringLiteral("socat")).isEmpty()) return false;
    pair_.emplace();
    if (!pair_->IsReady()) return false;
    qputenv(variable_.constData(), pair_->DevicePath().toLocal8Bit());
    recorderPort_.setPortName(pair_->PeerPath());
    if (!recorderPort_.open(QIODevice::ReadWrite)) return false;
    QObject::connect(&recorderPort_, &QSerialPort::readyRead, [this] {
      // Commands end in CR; a part waits for the rest.
      pending_ += recorderPort_.readAll();
      const qsizetype end = pending_.lastIndexOf('\r');
      if (end < 0) return;
      const QByteArray answer = recorder.Answer(pending_.left(end + 1));
      pending_.remove(0, end + 1);
      if (!answer.isEmpty()) recorderPort_.write(answer);
    });
    return true;
  }

  // Runs the event loop a moment so that bytes on their way arrive.
  void Settle() {
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 2) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
  }

  FakeRtrRecorder recorder;

 private:
  QByteArray variable_;
  std::optional<TestSupport::PseudoTerminalPair> pair_;
  QSerialPort recorderPort_;
  QByteArray pending_;
};

}  // namespace OrvikClient2::EmitRadioTest
