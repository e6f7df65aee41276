#include "client/system/LocalStartUp.h"

#include "client/system/ClientSystemWindows.h"

namespace OrvikClient2 {

namespace {
constexpr qint64 kLogoMinimumMs = 1000;
}  // namespace

LocalStartUp::LocalStartUp(QObject* parent) : QObject(parent), logoTimer_(this) {
  logoTimer_.setSingleShot(true);
  logoTimer_.setInterval(kLogoMinimumMs);
  // QueryInitialize has always been raised by the first tick, which comes from
  // the message loop after Init.
  connect(&logoTimer_, &Platform::Timer::timeout, this, &LocalStartUp::LocalLoadFinished);
}

void LocalStartUp::Init(QWidget* mainForm, bool showStartLogo) {
  if (!showStartLogo) {
    logoDone_ = true;
    RaiseWhenReady();
    return;
  }
  ClientSystemWindows::Current().ShowLoadingWindow(mainForm);
  logoTimer_.start();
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
  raised_ = true;
  emit Initialized();
}

}  // namespace OrvikClient2
