#include <QApplication>

#include "forkrelay/basForkRelay.h"
#include "forkrelay/frmForkRelayMain.h"
#include "platform/SafeStop.h"

// The forked-relay viewer; it ends with its main window. A second start
// ends at once, silently.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Ctrl-C and SIGTERM close the windows once every open notice is dismissed.
  const Platform::SafeStop stop;
  if (OrvikForkRelay2::basForkRelay::Main(QApplication::arguments().mid(1)) == nullptr) return 0;
  return QApplication::exec();
}
