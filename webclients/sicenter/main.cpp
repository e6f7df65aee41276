#include <QApplication>
#include <QStringList>

#include "webclients/sicenter/basSICenterMain.h"
#include "webclients/sicenter/frmUpload.h"

// The SPORTident Center upload program; it ends with its window. A second
// start ends at once, silently.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString commandLine = QApplication::arguments().mid(1).join(u' ');
  if (OrvikSICenter2::basSICenter2::Main(commandLine) == nullptr) return 0;
  return QApplication::exec();
}
