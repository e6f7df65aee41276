#pragma once

#include <QByteArray>
#include <QSocketNotifier>
#include <QString>
#include <QStringList>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace OrvikClient2::ServicesTest {

// An LED result board at the far end of a pseudo-terminal: it takes the
// commands ended by a carriage return and, while it answers, replies "Ok."
// with CR LF to each.
class FakeLedBoard {
 public:
  explicit FakeLedBoard(const QString& peerPath)
      : fd_(::open(peerPath.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK)) {
    if (fd_ < 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { Read(); });
  }
  ~FakeLedBoard() {
    notifier_.reset();
    if (fd_ >= 0) ::close(fd_);
  }

  bool IsOpen() const { return fd_ >= 0; }
  bool answers = true;
  // Every command received, without its carriage return.
  QStringList commands;

 private:
  void Read() {
    char chunk[512];
    ssize_t count;
    while ((count = ::read(fd_, chunk, sizeof chunk)) > 0) pending_.append(chunk, count);
    qsizetype end;
    while ((end = pending_.indexOf('\r')) >= 0) {
      commands << QString::fromLatin1(pending_.left(end));
      pending_.remove(0, end + 1);
      if (answers) {
        const ssize_t written = ::write(fd_, "Ok.\r\n", 5);
        static_cast<void>(written);
      }
    }
  }

  int fd_;
  std::unique_ptr<QSocketNotifier> notifier_;
  QByteArray pending_;
};

}  // namespace OrvikClient2::ServicesTest
