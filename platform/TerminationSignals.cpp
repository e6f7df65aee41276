/*
 * Carries SIGINT and SIGTERM out of the signal handler into the Qt event loop through a socket
 * pair. The handler writes a byte to one end; a notifier on the other reads it and emits the Qt
 * signal, whose slots may then run ordinary code.
 */
#include "platform/TerminationSignals.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#endif

namespace Platform {

#ifdef Q_OS_UNIX
namespace {

// The handler may only write a byte; the event loop reads it.
int signalPipe[2] = {-1, -1};

extern "C" void OnTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

}  // namespace
#endif

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
#ifdef Q_OS_UNIX
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
  notifier_ = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char byte = 0;
    // Takes one byte per activation: if the handler ran twice meanwhile, the second byte wakes the
    // notifier again and the signal is emitted twice.
    [[maybe_unused]] const ssize_t read = ::read(signalPipe[1], &byte, 1);
    emit TerminationRequested();
  });
  struct sigaction action = {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
#endif
}

TerminationSignals::~TerminationSignals() {
#ifdef Q_OS_UNIX
  if (notifier_ == nullptr) return;
  // The handlers go first, since one still installed would write to a descriptor that is closed
  // below.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  delete notifier_;
  ::close(signalPipe[0]);
  ::close(signalPipe[1]);
  signalPipe[0] = signalPipe[1] = -1;
#endif
}

}  // namespace Platform
