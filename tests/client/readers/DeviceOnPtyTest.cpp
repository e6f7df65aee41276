#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSerialPort>

#include "tests/client/readers/DeviceOnPty.h"

namespace OrvikClient2::Testing {
namespace {

// A program end on a busy machine: each command takes it a while before its
// reply goes out, longer than any quiet spell a fake could wait for.
class SlowProgramEnd {
 public:
  explicit SlowProgramEnd(int portNumber) {
    port_.setPortName(
        QString::fromLocal8Bit(qgetenv("ORVIK_SERIAL_PORT_" + QByteArray::number(portNumber))));
    QObject::connect(&port_, &QSerialPort::readyRead, [this] {
      const QByteArray heard = port_.readAll();
      QElapsedTimer busy;
      busy.start();
      while (busy.elapsed() < 80) {
      }
      port_.write("re:" + heard);
    });
  }
  bool Open() { return port_.open(QIODevice::ReadWrite); }

 private:
  QSerialPort port_;
};

TEST(DeviceOnPtyTest, SettleEndsOnlyOnceTheProgramsLateReplyHasArrived) {
  QByteArrayList heard;
  DeviceOnPty device(5, [&heard](const QByteArray& bytes) {
    heard << bytes;
    return QByteArray();
  });
  ASSERT_TRUE(device.Start());
  SlowProgramEnd program(5);
  ASSERT_TRUE(program.Open());

  for (const QByteArray command : {"one", "two", "three"}) {
    heard.clear();
    device.Send(command);
    device.Settle();
    EXPECT_EQ(heard.join(), "re:" + command);
  }
}

}  // namespace
}  // namespace OrvikClient2::Testing
