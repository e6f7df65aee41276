#include <QApplication>
#include <QStringList>

#include "platform/SafeStop.h"
#include "timesync/frmNetworkTimeAdmin.h"
#include "timesync/frmNetworkTimeMain.h"

// The network time program: sets this computer's clock from a base computer
// of the event network; it ends with its window. A second start ends at
// once, silently.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Ctrl-C and SIGTERM close the windows once every open notice is dismissed.
  const Platform::SafeStop stop;
  // The whole command line is the connection expression.
  const QString commandLine = QApplication::arguments().mid(1).join(u' ');
  if (OrvikTimeSync2::frmNetworkTimeMain::Main(commandLine) == nullptr) return 0;
  return QApplication::exec();
}
