#pragma once

#include <QObject>
#include <cstdint>

#include "platform/Timer.h"

namespace OrvikClient2 {

// A hidden timer on the injectable clock that a service paces itself with.
// It starts switched off with an interval of 3000 ms, which every user
// replaces before switching it on.
class frmCommonTimer : public QObject {
  Q_OBJECT

 public:
  explicit frmCommonTimer(QObject* parent = nullptr);

  // Sets the timer on or off every time it is written.
  void setTimerEnabled(bool enabled);
  void setTimerInterval(int16_t milliseconds);

 signals:
  void Timer();

 private:
  Platform::Timer timer_;
};

}  // namespace OrvikClient2
