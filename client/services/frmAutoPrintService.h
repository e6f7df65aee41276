#pragma once

#include <QObject>

#include "client/services/frmCommonTimer.h"

namespace OrvikClient2 {

// The hidden timer of the automatic print services: one tick every 1.5 s
// while on. Switching on a running timer keeps its count, so a job that
// arrives between two ticks does not push the next tick back.
class frmAutoPrintService : public QObject {
  Q_OBJECT

 public:
  static constexpr int16_t kIntervalMs = 1500;

  explicit frmAutoPrintService(QObject* parent = nullptr);

  // Changes the timer only when the value differs from the present one.
  void setTimerEnabled(bool enabled);
  bool TimerEnabled() const { return enabled_; }

 signals:
  void Timer();

 private:
  frmCommonTimer timer_;
  bool enabled_ = false;
};

}  // namespace OrvikClient2
