#include <gtest/gtest.h>

#include <QtGlobal>

#include "platform/SerialPortDevices.h"

namespace Platform::SerialPortDevices {
namespace {

// The port chooser lists every number at once; each entry must be the device
// a reader opening that number would get, whichever way the number is mapped.
TEST(SerialPortDevices, AllNumbersAtOnceAgreeWithEachNumber) {
  SetDevicePath(2, QStringLiteral("/tmp/reader-two"));
  qputenv("ORVIK_SERIAL_PORT_4", "/tmp/reader-four");
  qputenv("ORVIK_SERIAL_PORT_5", "");
  const QStringList paths = DevicePaths(16);
  QStringList oneByOne;
  for (int number = 1; number <= 16; ++number) oneByOne << DevicePath(number);
  SetDevicePath(2, QString());
  qunsetenv("ORVIK_SERIAL_PORT_4");
  qunsetenv("ORVIK_SERIAL_PORT_5");

  EXPECT_EQ(paths, oneByOne);
  ASSERT_EQ(paths.size(), 16);
  EXPECT_EQ(paths[1], QStringLiteral("/tmp/reader-two"));
  EXPECT_EQ(paths[3], QStringLiteral("/tmp/reader-four"));
  EXPECT_EQ(paths[4], QString());
  EXPECT_TRUE(DevicePaths(0).isEmpty());
}

}  // namespace
}  // namespace Platform::SerialPortDevices
