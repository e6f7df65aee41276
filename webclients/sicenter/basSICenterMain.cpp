#include "webclients/sicenter/basSICenterMain.h"

#include <QCoreApplication>

#include "client/system/FirstRunSetup.h"
#include "platform/SingleInstanceLock.h"
#include "webclients/sicenter/frmUpload.h"

namespace OrvikSICenter2::basSICenter2 {

QPointer<frmUpload> Main(const QStringList& arguments) {
  if (!Platform::TakeSingleInstanceLock(QStringLiteral("OrvikSICenter2"))) return nullptr;
  OrvikClient2::FirstRunSetup::PrepareProgramStart();
  auto* window = new frmUpload(QCoreApplication::applicationDirPath());
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  QCoreApplication::processEvents();
  if (!window->Initialise(arguments)) return nullptr;
  return window;
}

}  // namespace OrvikSICenter2::basSICenter2
