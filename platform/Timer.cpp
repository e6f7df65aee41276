/*
 * Adapts a Clock's callback timers to Qt signals, keeping at most one clock timer per object. The
 * clock is fixed at construction, and each start replaces the clock timer that is running.
 */
#include "platform/Timer.h"

namespace Platform {

Timer::Timer(QObject* parent) : Timer(Clock::Current(), parent) {}

Timer::Timer(Clock& clock, QObject* parent) : QObject(parent), clock_(clock) {}

// The clock's callback holds `this`, so it must not outlive the object.
Timer::~Timer() {
  stop();
}

// A running timer starts over: one that is 900 ms into a 1000 ms interval and is set to 500 fires
// 500 ms from now.
void Timer::setInterval(qint64 milliseconds) {
  interval_ = milliseconds;
  if (active_) start();
}

void Timer::start() {
  stop();
  active_ = true;
  id_ = clock_.StartTimer(interval_, !singleShot_, [this] { Fire(); });
}

void Timer::start(qint64 milliseconds) {
  interval_ = milliseconds;
  start();
}

void Timer::stop() {
  if (!active_) return;
  active_ = false;
  clock_.StopTimer(id_);
}

void Timer::Fire() {
  // Cleared before the signal, so that a slot which starts the timer again leaves it active.
  if (singleShot_) active_ = false;
  emit timeout();
}

void Timer::singleShot(qint64 milliseconds, QObject* context, std::function<void()> function) {
  // A child of the context, so destroying the context stops it.
  auto* timer = new Timer(context);
  timer->setSingleShot(true);
  connect(timer, &Timer::timeout, timer, [timer, function = std::move(function)] {
    function();
    timer->deleteLater();
  });
  timer->start(milliseconds);
}

}  // namespace Platform
