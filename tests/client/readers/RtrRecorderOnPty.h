#pragma once

#include <QByteArray>

#include "tests/client/readers/DeviceOnPty.h"
#include "tests/client/readers/EmitRadioTestSupport.h"

namespace OrvikClient2::EmitRadioTest {

// The fake radio recorder on a pseudo-terminal; the program's serial port
// number `portNumber` is the other end.
class RtrRecorderOnPty {
 public:
  explicit RtrRecorderOnPty(int portNumber)
      : device_(portNumber, [this](const QByteArray& heard) { return Answer(heard); }) {}

  // False when no pseudo-terminal could be had.
  bool Start() { return device_.Start(); }
  void Settle() { device_.Settle(); }

  FakeRtrRecorder recorder;

 private:
  // Commands end in CR; a part waits for the rest.
  QByteArray Answer(const QByteArray& bytes) {
    pending_ += bytes;
    const qsizetype end = pending_.lastIndexOf('\r');
    if (end < 0) return {};
    const QByteArray answer = recorder.Answer(pending_.left(end + 1));
    pending_.remove(0, end + 1);
    return answer;
  }

  QByteArray pending_;
  Testing::DeviceOnPty device_;
};

}  // namespace OrvikClient2::EmitRadioTest
