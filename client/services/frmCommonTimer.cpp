/*
 * Relays the timeout of a platform timer as the Timer signal; both setters pass each call straight
 * through, so no on or off state is kept here.
 */
#include "client/services/frmCommonTimer.h"

namespace OrvikClient2 {

namespace {
constexpr int16_t kDesignIntervalMs = 3000;
}  // namespace

frmCommonTimer::frmCommonTimer(QObject* parent) : QObject(parent) {
  timer_.setInterval(kDesignIntervalMs);
  connect(&timer_, &Platform::Timer::timeout, this, &frmCommonTimer::Timer);
}

void frmCommonTimer::setTimerEnabled(bool enabled) {
  if (enabled)
    timer_.start();
  else
    timer_.stop();
}

void frmCommonTimer::setTimerInterval(int16_t milliseconds) {
  timer_.setInterval(milliseconds);
}

}  // namespace OrvikClient2
