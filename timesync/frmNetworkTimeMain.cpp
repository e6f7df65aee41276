/*
 * Starts the window in a fixed order: the lock first, so that a second start leaves before
 * anything is prepared or built.
 */
#include "timesync/frmNetworkTimeMain.h"

#include <QCoreApplication>

#include "client/system/FirstRunSetup.h"
#include "platform/SingleInstanceLock.h"
#include "timesync/frmNetworkTimeAdmin.h"

namespace OrvikTimeSync2::frmNetworkTimeMain {

QPointer<frmNetworkTimeAdmin> Main(const QString& commandLine) {
  if (!Platform::TakeSingleInstanceLock(QStringLiteral("OrvikTimeSync2"))) return nullptr;
  OrvikClient2::FirstRunSetup::PrepareProgramStart();
  auto* window = new frmNetworkTimeAdmin(commandLine);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  // Lets the window appear before Init starts the client system.
  QCoreApplication::processEvents();
  window->Init();
  return window;
}

}  // namespace OrvikTimeSync2::frmNetworkTimeMain
