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
  auto* timer = new QTimer;
  timer->setTimerType(Qt::PreciseTimer);
  timer->setSingleShot(!repeating);
  timer->setInterval(std::chrono::milliseconds(qMax<qint64>(0, intervalMs)));
  TimerId id = 0;
  {
    QMutexLocker lock(&mutex_);
    id = nextId_++;
    timers_.insert(id, timer);
  }
  QObject::connect(timer, &QTimer::timeout, timer, [this, id, repeating, callback] {
    if (repeating) {
      // Stopped from another thread while this timeout was on its way.
      QMutexLocker lock(&mutex_);
      if (!timers_.contains(id)) return;
    } else {
      // A single-shot timer is finished before its callback runs, so the
      // callback may start a new one or stop this id harmlessly.
      QTimer* self = Take(id);
      if (!self) return;
      self->deleteLater();
    }
    callback();
  });
  timer->start();
  return id;
}

void RealClock::StopTimer(TimerId id) {
  QTimer* timer = Take(id);
  if (!timer) return;
  // A timer belongs to its own thread: only that thread may stop it, and
  // any thread may have it deleted there (which stops it). It may also be
  // the one whose timeout is running right now.
  if (timer->thread() == QThread::currentThread()) timer->stop();
  timer->deleteLater();
}

QTimer* RealClock::Take(TimerId id) {
  QMutexLocker lock(&mutex_);
  return timers_.take(id);
}

}  // namespace Platform
