#include "eventmanager/startup/basEventManager.h"

#include <QLockFile>

#include "client/system/FirstRunSetup.h"
#include "common/basCommonFunctionResources.h"
#include "common/basCommonFunctionSettings.h"
#include "eventmanager/startup/frmEventSelect.h"

namespace OrvikEventManager2::basEventManager {

std::unique_ptr<QLockFile> TakeSingleInstanceLock() {
  // The temporary folder of the program is the user's own, so the lock is per user.
  const QString folder = Common::basCommonFunction::GetAppTempFolder();
  if (folder.isEmpty()) return nullptr;
  auto lock = std::make_unique<QLockFile>(folder + QStringLiteral("/OrvikEventManager2.lock"));
  // Only a dead holder makes a lock stale, never its age.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) return nullptr;
  return lock;
}

QWidget* Main() {
  static std::unique_ptr<QLockFile> instanceLock;
  if (!instanceLock) instanceLock = TakeSingleInstanceLock();
  if (!instanceLock) return nullptr;
  OrvikClient2::FirstRunSetup::PrepareProgramStart();
  auto* window = new frmEventSelect;
  window->show();
  return window;
}

}  // namespace OrvikEventManager2::basEventManager
