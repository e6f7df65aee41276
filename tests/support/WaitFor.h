#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <functional>

namespace TestSupport {

// Runs the event loop until the condition holds; false when it still does
// not after `timeoutMs`.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000) {
  const QDeadlineTimer deadline(timeoutMs);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

}  // namespace TestSupport
