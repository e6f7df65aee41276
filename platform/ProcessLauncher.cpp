/*
 * Hands out the one launcher in use: the installed pointer, or, while that is null, a system
 * launcher built on first need.
 */
#include "platform/ProcessLauncher.h"

#include "platform/SystemProcessLauncher.h"

namespace Platform {

namespace {
ProcessLauncher* installedLauncher = nullptr;
}  // namespace

ProcessLauncher& ProcessLauncher::Current() {
  if (installedLauncher) return *installedLauncher;
  static SystemProcessLauncher systemLauncher;
  return systemLauncher;
}

void ProcessLauncher::SetCurrent(ProcessLauncher* launcher) {
  installedLauncher = launcher;
}

}  // namespace Platform
