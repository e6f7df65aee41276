/*
 * Holds back Initialized until both the logo and the other components are done, in whichever order
 * they finish. Each of the two ends sets its flag and then lets RaiseWhenReady() decide.
 */
#include "client/system/LocalStartUp.h"

#include "client/system/ClientSystemWindows.h"

namespace OrvikClient2 {

void LocalStartUp::Init(QWidget* mainForm, bool showStartLogo) {
  if (!showStartLogo) {
    logoDone_ = true;
    RaiseWhenReady();
    return;
  }
  ClientSystemWindows::Current().ShowLoadingWindow(mainForm, *this);
  emit QueryInitialize();
}

void LocalStartUp::OtherComponentsInitialized() {
  othersDone_ = true;
  RaiseWhenReady();
}

void LocalStartUp::LocalLoadFinished() {
  ClientSystemWindows::Current().CloseLoadingWindow();
  logoDone_ = true;
  RaiseWhenReady();
}

void LocalStartUp::RaiseWhenReady() {
  if (raised_ || !logoDone_ || !othersDone_) return;
  // Set before the signal, so a slot that calls back into this object cannot raise it twice.
  raised_ = true;
  emit Initialized();
}

}  // namespace OrvikClient2
