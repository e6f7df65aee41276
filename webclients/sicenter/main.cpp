#include <QApplication>
#include <QStringList>

#include "webclients/sicenter/basSICenterMain.h"
#include "webclients/sicenter/frmUpload.h"

// The SPORTident Center upload program; it ends with its window. A second
// start ends at once, silently.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (OrvikSICenter2::basSICenter2::Main(QApplication::arguments().mid(1)) == nullptr) return 0;
  return QApplication::exec();
}
