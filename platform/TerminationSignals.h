#pragma once

#include <QObject>

class QSocketNotifier;

namespace Platform {

// Turns the operating system's requests to end the program (Ctrl-C in a
// terminal, SIGINT; a polite kill, SIGTERM) into a signal on the event loop,
// so a program can take the same closing path as its window. One object at
// a time; the handlers are put back when it goes.
class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;

 signals:
  void TerminationRequested();

 private:
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace Platform
