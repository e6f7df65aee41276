#include <QApplication>
#include <QPointer>

#include "client/browserprint/frmCommonBrowser.h"
#include "client/system/clsClientSystem.h"
#include "launcher/LauncherEntry.h"
#include "launcher/frmMain.h"
#include "launcher/frmOptionInstall.h"
#include "launcher/frmServer.h"
#include "platform/SafeStop.h"

#if defined(__SANITIZE_ADDRESS__)
// The web engine's own libraries are not built with the sanitizer and free
// some of their objects with a sized delete of another size; that check is
// off in the sanitizer build (every other check stays on).
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
#endif

// The launcher: one process, one mode window; the process ends with its
// last window. Ctrl-C and SIGTERM, once every open notice is dismissed and
// its handler has returned, close the server console the way its window
// closes (a normal disconnect), without asking; they close the operator main
// window through its shutdown, and the process ends with it. A console whose
// last attempt to open its folder or join its host failed ends with status 1,
// and so does an installation of a package given that could not be installed.
int main(int argc, char** argv) {
  // The web engine of the browser print window shares GL contexts, set
  // before the application exists.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  OrvikClient2::frmCommonBrowser::InstallForStyles();
  QPointer<QWidget> window;
  const Platform::SafeStop stop([&] {
    if (auto* operatorWindow = qobject_cast<OrvikMenu2::frmMain*>(window.data())) {
      const OrvikClient2::clsClientSystem* clientSystem = operatorWindow->ClientSystemObject();
      if (clientSystem != nullptr && clientSystem->IsInitialized()) {
        operatorWindow->close();
        return;
      }
    }
    if (auto* console = qobject_cast<OrvikMenu2::frmServer*>(window.data())) console->Terminate();
    QApplication::closeAllWindows();
    QApplication::quit();
  });
  window = OrvikMenu2::OpenModeWindow(QApplication::arguments().mid(1),
                                      QApplication::applicationDirPath());
  int exitStatus = 0;
  if (auto* console = qobject_cast<OrvikMenu2::frmServer*>(window.data()))
    QObject::connect(console, &OrvikMenu2::frmServer::Ended,
                     [&exitStatus](int status) { exitStatus = status; });
  if (auto* installer = qobject_cast<OrvikMenu2::frmOptionInstall*>(window.data()))
    QObject::connect(installer, &OrvikMenu2::frmOptionInstall::Ended,
                     [&exitStatus](int status) { exitStatus = status; });
  const int loopStatus = QApplication::exec();
  return loopStatus != 0 ? loopStatus : exitStatus;
}
