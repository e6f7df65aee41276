#pragma once

#include "platform/MemorySerialPort.h"
#include "platform/TestClock.h"
#include "tests/client/readers/FakeSIStation.h"

namespace OrvikClient2::SITest {

// A test clock and a scripted station behind an in-memory port; every port
// made while the rig lives is connected to that station.
struct MemoryStationRig {
  MemoryStationRig() {
    Platform::SerialPort::SetFactory([this] {
      auto made = std::make_unique<Platform::MemorySerialPort>(
          [this](const QByteArray& written) { return station.Answer(written); });
      port = made.get();
      return made;
    });
  }
  ~MemoryStationRig() { Platform::SerialPort::SetFactory(nullptr); }

  // The station sends `bytes` on its own (a card put in, a radio record).
  void Send(const QByteArray& bytes) { port->Feed(bytes); }
  // Lets the reader poll for `milliseconds`.
  void Run(qint64 milliseconds) { clock.Advance(milliseconds); }

  Platform::TestClock clock;
  Platform::ScopedClock scopedClock{clock};
  FakeSIStation station;
  Platform::MemorySerialPort* port = nullptr;
};

}  // namespace OrvikClient2::SITest
