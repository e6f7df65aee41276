#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTimer>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace TestSupport {

// Runs the event loop until `condition` holds or `timeoutMs` have passed;
// false when the condition did not come. Each look follows a round that
// handles whatever is ready (up to `roundMs` of it), so what an event sets
// off on this process's other nodes has run too. Between events the process
// sleeps instead of spinning, so a wait costs no processor time while other
// tests run; a short wake-up catches conditions that change without an event
// of this thread (another thread, a child process, a file).
inline bool RunEventsUntil(const std::function<bool()>& condition, int timeoutMs, int roundMs) {
  constexpr int kWakeMs = 2;
  const QDeadlineTimer deadline(timeoutMs);
  QTimer wake;
  wake.start(kWakeMs);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents(QEventLoop::AllEvents, roundMs);
  }
  return true;
}

// Runs the event loop until `condition` holds; false after `timeoutMs`.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000) {
  return RunEventsUntil(condition, timeoutMs, 20);
}

// Runs the event loop for `milliseconds`, for what must not happen.
inline void RunEventsFor(int milliseconds, int roundMs) {
  RunEventsUntil([] { return false; }, milliseconds, roundMs);
}

// A test-wide claim on `number` of the kind `folder` names (below /tmp, not
// TMPDIR: a test may point that at a folder of its own): an exclusive lock on
// a file named after it, shared by every test process of the machine. The
// descriptor that holds it, -1 when another holds it; the kernel drops the
// lock when the descriptor is closed or the process ends, however it ends.
inline int ClaimForTests(const QByteArray& folder, int number) {
  ::mkdir(folder.constData(), 0777);
  const QByteArray path = folder + "/" + QByteArray::number(number);
  const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Holds a test-wide claim on `port` for the rest of this process: the
// descriptor stays open on purpose.
inline bool ClaimPortForThisProcess(quint16 port) {
  return ClaimForTests("/tmp/orvik-test-ports", port) >= 0;
}

// A loopback port that was free a moment ago and that no other test process
// (nor this one) is handed until this process ends. Between the probe and the
// test's own listen, another test could otherwise pick the same port and the
// later listen fails. It is taken from below the kernel's ephemeral range: a
// port from inside it may meanwhile become the source port of some other
// test's outgoing connection.
inline qint32 FreeLoopbackPort() {
  int ephemeralLow = 32768;
  QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
  if (range.open(QIODevice::ReadOnly)) {
    const int low =
        QString::fromLatin1(range.readAll()).split(QLatin1Char('\t')).value(0).trimmed().toInt();
    if (low > 12000) ephemeralLow = low;
  }
  const int first = ephemeralLow - 10000;
  for (int attempt = 0; attempt < 200; ++attempt) {
    const auto port = static_cast<quint16>(first + QRandomGenerator::global()->bounded(10000));
    QTcpServer probe;
    if (probe.listen(QHostAddress::LocalHost, port) && ClaimPortForThisProcess(port)) return port;
  }
  QTcpServer server;
  server.listen(QHostAddress::LocalHost, 0);
  return server.serverPort();
}

}  // namespace TestSupport
