#include "platform/RealClock.h"

#include <QElapsedTimer>
#include <QThread>

namespace Platform {

RealClock::~RealClock() {
  qDeleteAll(timers_);
}

QDateTime RealClock::CurrentDateTime() const {
  return QDateTime::currentDateTime();
}

qint64 RealClock::TickCount() const {
  static QElapsedTimer sinceStart = [] {
    QElapsedTimer timer;
    timer.start();
    return timer;
  }();
  return sinceStart.elapsed();
}

void RealClock::Sleep(qint64 milliseconds) {
  if (milliseconds > 0) QThread::msleep(static_cast<unsigned long>(milliseconds));
}

Clock::TimerId RealClock::StartTimer(qint64 intervalMs, bool repeating, Callback callback) {
  const TimerId id = nextId_++;
  auto* timer = new QTimer;
  timer->setTimerType(Qt::PreciseTimer);
  timer->setSingleShot(!repeating);
  timer->setInterval(std::chrono::milliseconds(qMax<qint64>(0, intervalMs)));
  QObject::connect(timer, &QTimer::timeout, timer, [this, id, repeating, callback] {
    // A single-shot timer is finished before its callback runs, so the
    // callback may start a new one or stop this id harmlessly.
    if (!repeating) StopTimer(id);
    callback();
  });
  timers_.insert(id, timer);
  timer->start();
  return id;
}

void RealClock::StopTimer(TimerId id) {
  QTimer* timer = timers_.take(id);
  if (!timer) return;
  timer->stop();
  // The timer may be the one whose timeout is running right now.
  timer->deleteLater();
}

}  // namespace Platform
