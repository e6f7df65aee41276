#pragma once

#include <QObject>
#include <functional>

#include "platform/TerminationSignals.h"

namespace Platform {

// Ends a program at a safe point when the operating system asks it to end
// (Ctrl-C, SIGTERM), whatever is on screen: the open modal windows and menus
// are dismissed, and `stop` runs once every handler that was waiting in them
// has returned to the program's own event loop, so nothing is freed under a
// running handler. `stop` runs once; a further request meanwhile dismisses
// what opened since. Every program with windows ends through one.
class SafeStop : public QObject {
  Q_OBJECT

 public:
  // The stop of most programs: every window closes the way its user closes
  // it, then the event loop ends.
  static void CloseWindowsAndQuit();

  explicit SafeStop(std::function<void()> stop = CloseWindowsAndQuit, QObject* parent = nullptr);

 private:
  void OnRequested();
  void StopWhenSafe();

  TerminationSignals termination_;
  std::function<void()> stop_;
  bool pending_ = false;
};

}  // namespace Platform
