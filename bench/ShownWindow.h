#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWidget>
#include <QWindow>

namespace BenchSupport {

// Shows a window and waits until it is exposed: nothing is drawn before,
// so a measure of drawing taken earlier measures nothing.
inline void ShowExposed(QWidget& window) {
  window.show();
  const QDeadlineTimer deadline(10000);
  while (!window.windowHandle()->isExposed() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

}  // namespace BenchSupport
