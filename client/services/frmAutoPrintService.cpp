/*
 * Forwards the ticks of the frmCommonTimer it holds as its own signal; the constructor sets the
 * interval before setTimerEnabled can start it.
 */
#include "client/services/frmAutoPrintService.h"

namespace OrvikClient2 {

frmAutoPrintService::frmAutoPrintService(QObject* parent) : QObject(parent) {
  timer_.setTimerInterval(kIntervalMs);
  connect(&timer_, &frmCommonTimer::Timer, this, &frmAutoPrintService::Timer);
}

void frmAutoPrintService::setTimerEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  timer_.setTimerEnabled(enabled);
}

}  // namespace OrvikClient2
