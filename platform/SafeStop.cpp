#include "platform/SafeStop.h"

#include <QApplication>
#include <QDialog>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace Platform {

namespace {

// A window that will not go is left after a few tries rather than looped on.
constexpr int kDismissTries = 32;
// How often a stop waiting for a handler looks again.
constexpr int kRecheckMilliseconds = 10;

void DismissModalWindows() {
  for (int tries = 0; tries < kDismissTries; ++tries) {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      popup->close();
      continue;
    }
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
    else
      modal->close();
  }
}

// Inside the program's own loop, with no handler waiting in a nested one.
bool AtTopLevel() {
  return QThread::currentThread()->loopLevel() <= 1 && QApplication::activeModalWidget() == nullptr;
}

}  // namespace

void SafeStop::CloseWindowsAndQuit() {
  QApplication::closeAllWindows();
  QApplication::quit();
}

SafeStop::SafeStop(std::function<void()> stop, QObject* parent)
    : QObject(parent), stop_(std::move(stop)) {
  connect(&termination_, &TerminationSignals::TerminationRequested, this, &SafeStop::OnRequested);
}

void SafeStop::OnRequested() {
  DismissModalWindows();
  if (pending_) return;
  pending_ = true;
  QTimer::singleShot(0, this, &SafeStop::StopWhenSafe);
}

void SafeStop::StopWhenSafe() {
  if (!AtTopLevel()) {
    DismissModalWindows();
    QTimer::singleShot(kRecheckMilliseconds, this, &SafeStop::StopWhenSafe);
    return;
  }
  if (!stop_) return;
  const std::function<void()> stop = std::exchange(stop_, nullptr);
  // A stop that fails still ends the program, with a failure status.
  try {
    stop();
  } catch (...) {
    QCoreApplication::exit(1);
  }
}

}  // namespace Platform
