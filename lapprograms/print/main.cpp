#include <QApplication>

#include "lapprograms/print/basTelvanePrint.h"

// TelvanePrint [/a | /l | /s] LAPFILE: the print dialog on that lap file; an
// empty command line or a file that does not load ends at once.
int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QStringList arguments = QCoreApplication::arguments();
  arguments.removeFirst();
  if (!TelvanePrint::basTelvanePrint::Main(arguments)) return 0;
  return application.exec();
}
