#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>
#include <functional>

namespace TestSupport {

// Runs the event loop until `condition` holds; false after `timeoutMs`.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// A loopback port that was free a moment ago. It is taken from below the
// kernel's ephemeral range: a port from inside it may meanwhile become the
// source port of some other test's outgoing connection, and the listen that
// follows then fails when many tests run at once.
inline qint32 FreeLoopbackPort() {
  int ephemeralLow = 32768;
  QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
  if (range.open(QIODevice::ReadOnly)) {
    const int low =
        QString::fromLatin1(range.readAll()).split(QLatin1Char('\t')).value(0).trimmed().toInt();
    if (low > 12000) ephemeralLow = low;
  }
  const int first = ephemeralLow - 10000;
  for (int attempt = 0; attempt < 50; ++attempt) {
    QTcpServer probe;
    const auto port = static_cast<quint16>(first + QRandomGenerator::global()->bounded(10000));
    if (probe.listen(QHostAddress::LocalHost, port)) return port;
  }
  QTcpServer server;
  server.listen(QHostAddress::LocalHost, 0);
  return server.serverPort();
}

}  // namespace TestSupport
