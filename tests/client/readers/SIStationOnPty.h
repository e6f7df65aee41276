#pragma once

#include "tests/client/readers/DeviceOnPty.h"
#include "tests/client/readers/FakeSIStation.h"

namespace OrvikClient2::SITest {

// The scripted station on a pseudo-terminal: the program's serial port
// number `portNumber`.
class SIStationOnPty : public Testing::DeviceOnPty {
 public:
  explicit SIStationOnPty(int portNumber)
      : DeviceOnPty(portNumber, [this](const QByteArray& heard) { return station.Answer(heard); }) {}

  FakeSIStation station;
};

}  // namespace OrvikClient2::SITest
