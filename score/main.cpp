#include <QApplication>

#include "platform/SafeStop.h"
#include "score/basScore.h"
#include "score/frmScoreMain.h"

// The score-orienteering desk; it ends with its main window. A second start
// ends at once, silently.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Ctrl-C and SIGTERM close the windows once every open notice is dismissed.
  const Platform::SafeStop stop;
  if (OrvikScore2::basScore::Main(QApplication::arguments().mid(1)) == nullptr) return 0;
  return QApplication::exec();
}
