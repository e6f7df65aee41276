#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QSocketNotifier>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace OrvikClient2::Testing {

// A scripted device on a pseudo-terminal of this process (`answer` takes what
// it heard and returns its reply). The program opens the terminal's far end
// by path as its serial port number `portNumber`, through its own serial port
// code; the device reads and writes the near end itself, so that Settle()
// knows when every byte has arrived instead of waiting for a quiet spell.
class DeviceOnPty {
 public:
  using Answer = std::function<QByteArray(const QByteArray& heard)>;
  DeviceOnPty(int portNumber, Answer answer)
      : variable_("ORVIK_SERIAL_PORT_" + QByteArray::number(portNumber)), answer_(std::move(answer)) {}
  ~DeviceOnPty() {
    Unplug();
    qunsetenv(variable_.constData());
  }

  // False when no pseudo-terminal could be had.
  bool Start() {
    Unplug();
    // A terminal refused stays open while the next is taken, so that the
    // kernel hands out another number.
    std::vector<std::pair<int, int>> refused;
    for (int attempt = 0; attempt < kAttempts && near_ < 0; ++attempt) {
      int near = -1;
      int far = -1;
      if (::openpty(&near, &far, nullptr, nullptr, nullptr) != 0) break;
      if (ProgramMayOpen(far)) {
        near_ = near;
        far_ = far;
      } else {
        refused.emplace_back(near, far);
      }
    }
    for (const auto& [near, far] : refused) {
      ::close(near);
      ::close(far);
    }
    if (near_ < 0) return false;
    termios raw{};
    ::tcgetattr(far_, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(far_, TCSANOW, &raw);
    for (int fd : {near_, far_}) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    ::fcntl(near_, F_SETFL, ::fcntl(near_, F_GETFL) | O_NONBLOCK);
    qputenv(variable_.constData(), QByteArray(::ttyname(far_)));
    notifier_ = std::make_unique<QSocketNotifier>(near_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Hear(); });
    return true;
  }

  // The cable is pulled: the device's end closes and the program's end hangs
  // up. Start() plugs a device in again.
  void Unplug() {
    notifier_.reset();
    for (int* fd : {&near_, &far_}) {
      if (*fd >= 0) ::close(*fd);
      *fd = -1;
    }
  }

  // The device sends on its own.
  void Send(const QByteArray& bytes) { Write(bytes); }

  // Lets bytes on their way arrive: runs the event loop until a few passes
  // in a row moved no byte either way, the device's answers written and read.
  // A pass is one round of the program's handlers, so the count does not
  // depend on the machine's speed; the time bound only ends a test that hangs.
  void Settle() {
    QElapsedTimer total;
    total.start();
    int quietPasses = 0;
    int waiting = Waiting();
    while (quietPasses < kQuietPasses && total.elapsed() < kHangMs) {
      const qint64 moved = heard_ + sent_;
      QCoreApplication::processEvents(QEventLoop::AllEvents);
      Hear();
      const int nowWaiting = Waiting();
      quietPasses = heard_ + sent_ != moved || nowWaiting != waiting ? 0 : quietPasses + 1;
      waiting = nowWaiting;
    }
  }

  DeviceOnPty(const DeviceOnPty&) = delete;
  DeviceOnPty& operator=(const DeviceOnPty&) = delete;

 private:
  // Passes without a moved byte that end Settle(): a read, the program's
  // answer and its write each take one.
  static constexpr int kQuietPasses = 4;
  static constexpr int kHangMs = 10000;
  // Terminals tried in one Start(): a refusal is another port in the middle
  // of letting go, so several in a row come only in a storm of them.
  static constexpr int kAttempts = 32;

  // The serial port locks a device under its name, machine-wide. Another
  // process's port that has just let go of its terminal may not have let go
  // of the lock yet, while the kernel already hands the terminal's number
  // out again: the program would be refused this one. Once the device holds
  // the terminal, nobody else can come to lock its name.
  static bool ProgramMayOpen(int far) {
    QSerialPort port(QString::fromLocal8Bit(::ttyname(far)));
    return port.open(QIODevice::ReadWrite);
  }

  // Reads what the program wrote and answers it. A read of this end takes in
  // whatever the kernel still holds on the way, so "nothing to read" is sure.
  void Hear() {
    char buffer[4096];
    ssize_t count;
    while (near_ >= 0 && (count = ::read(near_, buffer, sizeof buffer)) > 0) {
      heard_ += count;
      Write(answer_(QByteArray(buffer, count)));
    }
  }

  // Writes to the program. The kernel hands the bytes to the program's end a
  // moment later, but a poll of that end (the program's event loop polls)
  // takes them in first, so the program never misses them.
  void Write(const QByteArray& bytes) {
    for (qsizetype done = 0; near_ >= 0 && done < bytes.size();) {
      const ssize_t count = ::write(near_, bytes.constData() + done, bytes.size() - done);
      if (count > 0) {
        done += count;
        sent_ += count;
      } else if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
        pollfd writable{near_, POLLOUT, 0};
        ::poll(&writable, 1, 100);
      } else {
        return;
      }
    }
  }

  // Bytes at the program's end that it has not read yet (the poll takes in
  // those on the way).
  int Waiting() const {
    if (far_ < 0) return 0;
    pollfd readable{far_, POLLIN, 0};
    ::poll(&readable, 1, 0);
    int count = 0;
    ::ioctl(far_, FIONREAD, &count);
    return count;
  }

  QByteArray variable_;
  Answer answer_;
  int near_ = -1;  // the device's end
  int far_ = -1;   // the program's end, held open so that the queue can be read
  std::unique_ptr<QSocketNotifier> notifier_;
  qint64 heard_ = 0;
  qint64 sent_ = 0;
};

}  // namespace OrvikClient2::Testing
