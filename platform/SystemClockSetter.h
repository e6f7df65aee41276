#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

namespace Platform {

// Sets the computer's clock. The program never runs with the rights to do so
// itself: the real setter asks the system's time service, a privileged helper
// that decides by its own policy whether this user may set the clock. Tests
// install a recording setter instead.
class SystemClockSetter {
 public:
  // Called once with the outcome; `error` describes a failure.
  using Done = std::function<void(bool succeeded, const QString& error)>;

  virtual ~SystemClockSetter() = default;

  // Asks to set the clock to `dateTime` (a full date and time). The outcome
  // may come later, from the event loop.
  virtual void SetSystemDateTime(const QDateTime& dateTime, Done done) = 0;

  // The setter of the program: the system time service unless a test installed another.
  static SystemClockSetter& Current();
  // Installs `setter` (nullptr: back to the system's). The caller keeps ownership.
  static void SetCurrent(SystemClockSetter* setter);
};

}  // namespace Platform
