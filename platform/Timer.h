#pragma once

#include <QObject>

#include "platform/Clock.h"

namespace Platform {

// A QObject timer driven by a Clock (the current clock unless one is given),
// used in place of QTimer so that tests control when it fires.
class Timer : public QObject {
  Q_OBJECT

 public:
  explicit Timer(QObject* parent = nullptr);
  Timer(Clock& clock, QObject* parent);
  ~Timer() override;

  qint64 interval() const { return interval_; }
  void setInterval(qint64 milliseconds);
  bool isSingleShot() const { return singleShot_; }
  void setSingleShot(bool singleShot) { singleShot_ = singleShot; }
  bool isActive() const { return active_; }

  // Starts (or restarts) the timer with its interval.
  void start();
  void start(qint64 milliseconds);
  void stop();

  // Calls `function` once after `milliseconds` unless `context` is destroyed first.
  static void singleShot(qint64 milliseconds, QObject* context, std::function<void()> function);

 signals:
  void timeout();

 private:
  void Fire();

  Clock& clock_;
  Clock::TimerId id_ = 0;
  qint64 interval_ = 0;
  bool singleShot_ = false;
  bool active_ = false;
};

}  // namespace Platform
