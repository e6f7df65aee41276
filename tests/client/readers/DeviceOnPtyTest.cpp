#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSerialPort>
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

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

// What another test program leaves for a moment when its fake device went
// before its port: the port has let go of its terminal, whose number the
// kernel hands out again at once, but not yet of the lock that the serial
// port keeps, machine-wide, under the terminal's name.
class LockOfAFreedTerminal {
 public:
  bool Take() {
    int master = -1;
    int slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return false;
    port_.setPortName(QString::fromLocal8Bit(::ttyname(slave)));
    const bool locked = port_.open(QIODevice::WriteOnly);
    // The port's descriptor becomes /dev/null: the terminal is free, the lock stays.
    const int nothing = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (locked) ::dup2(nothing, static_cast<int>(port_.handle()));
    for (int fd : {nothing, slave, master}) ::close(fd);
    return locked;
  }

 private:
  QSerialPort port_;
};

TEST(DeviceOnPtyTest, ATerminalWhoseNameAnotherPortStillHoldsLockedIsNotTheProgramsPort) {
  LockOfAFreedTerminal other;
  ASSERT_TRUE(other.Take());
  DeviceOnPty device(5, [](const QByteArray&) { return QByteArray(); });
  ASSERT_TRUE(device.Start());
  QSerialPort program(QString::fromLocal8Bit(qgetenv("ORVIK_SERIAL_PORT_5")));
  EXPECT_TRUE(program.open(QIODevice::ReadWrite)) << program.errorString().toStdString();
}

}  // namespace
}  // namespace OrvikClient2::Testing
