#include <QApplication>
#include <QPointer>

#include "launcher/LauncherEntry.h"
#include "launcher/frmServer.h"
#include "platform/TerminationSignals.h"

// The launcher: one process, one mode window; the process ends with its
// last window. Ctrl-C and SIGTERM close the server console the way its
// window closes (a normal disconnect), without asking.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Platform::TerminationSignals termination;
  QPointer<QWidget> window = OrvikMenu2::OpenModeWindow(QApplication::arguments().mid(1),
                                                        QApplication::applicationDirPath());
  QObject::connect(&termination, &Platform::TerminationSignals::TerminationRequested, &app, [&] {
    if (auto* console = qobject_cast<OrvikMenu2::frmServer*>(window.data())) console->Terminate();
    QApplication::closeAllWindows();
    QApplication::quit();
  });
  return QApplication::exec();
}
